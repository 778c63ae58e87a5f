/*
 * Answers a click from a map of actions keyed by hotspot name and mode, or else from the text in
 * the hotspot's row. Where a hotspot has two rows, current() picks one by asking a condition
 * stored under the first row's name.
 */
#include "scene/SceneDispatcher.h"

#include "scene/ActionPanel.h"

namespace lim {

void SceneDispatcher::act(const QString &hotspot, int mode, std::function<void()> action)
{
    // A second action for the same hotspot and mode replaces the first.
    m_actions[{hotspot, mode}] = std::move(action);
}

bool SceneDispatcher::runAction(const QString &hotspot, int mode) const
{
    const auto it = m_actions.find({hotspot, mode});
    if (it == m_actions.end()) return false;
    it->second();
    return true;
}

void SceneDispatcher::answer(const HotspotAnswers &row, int mode) const
{
    if (const char *text = answerFor(row, mode, m_rules.itemMatch)) {
        m_rules.say(QString::fromUtf8(text));
        return;
    }
    // Whatever is not one of these four modes is an item code; the four stay silent when the row
    // has no text.
    const bool item = mode != ModeLook && mode != ModeTalk && mode != ModeTake && mode != ModeWalk;
    if (item && m_rules.unlistedItem) m_rules.unlistedItem();
}

void SceneDispatcher::changesWhen(const QString &hotspot, std::function<bool()> changed)
{
    m_changed[hotspot] = std::move(changed);
}

const HotspotAnswers &SceneDispatcher::current(const HotspotAnswers &first, const HotspotAnswers *later) const
{
    if (!later) return first;
    const auto it = m_changed.find(QString::fromLatin1(first.name));
    if (it == m_changed.end()) qFatal("hotspot %s has later answers but nothing that says when", first.name);
    return it->second() ? *later : first;
}

} // namespace lim
