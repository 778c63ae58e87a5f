#pragma once
// From a left click to its answer, the same on every scene of both scene
// episodes: the scene's action for the hotspot in that mode (an action or an
// item code) runs if it has one; otherwise the hotspot's row answers with its
// text; an item the row neither lists nor answers gets the episode's answer
// to an item that does not fit. The episodes differ only in their rules.

#include "scene/HotspotAnswers.h"

#include <QString>
#include <functional>
#include <map>
#include <utility>

namespace lim {

class SceneDispatcher {
public:
    struct Rules {
        ItemMatch itemMatch;
        std::function<void(const QString &)> say;
        // An item in the hand that the row has no answer to; empty: no answer at all.
        std::function<void()> unlistedItem;
    };
    explicit SceneDispatcher(Rules rules) : m_rules(std::move(rules)) {}

    // Code for one hotspot in one mode; it takes the place of the row's answer there.
    void act(const QString &hotspot, int mode, std::function<void()> action);
    // Runs the scene's action for the hotspot and mode; false when it has none.
    bool runAction(const QString &hotspot, int mode) const;
    // The row's own answer, without the scene's actions.
    void answer(const HotspotAnswers &row, int mode) const;
    // A left click: the action, else the row's answer.
    void click(const HotspotAnswers &row, int mode) const
    {
        if (!runAction(QString::fromLatin1(row.name), mode)) answer(row, mode);
    }

    // A hotspot whose answers change with the puzzle (the doors shut, then
    // open): it answers from its later row while `changed` holds.
    void changesWhen(const QString &hotspot, std::function<bool()> changed);
    const HotspotAnswers &current(const HotspotAnswers &first, const HotspotAnswers *later) const;

private:
    Rules m_rules;
    std::map<std::pair<QString, int>, std::function<void()>> m_actions;
    std::map<QString, std::function<bool()>> m_changed;
};

} // namespace lim
