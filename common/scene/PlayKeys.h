#pragma once
// Playing without a mouse: the keys of a scene and of the case, and the
// highlight that the keys and the d-pad move from target to target. Both
// scene episodes and their cases read the same keys here; a highlighted
// target is clicked as a left click of the mouse there would be.

#include "scene/SceneTargets.h"

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace lim {

class IconButton;
class SceneCanvas;

enum class PlayKey : std::uint8_t {
    None,
    Next,     // right, down, Tab
    Previous, // left, up, Shift+Tab
    Click,    // Enter
    Walk,     // 1 .. 4: the panel's actions
    Look,
    Take,
    Talk,
    Case, // C, also where a Russian layout types "С"
};

// What a key asks of a scene or the case; None for any other key, and for a
// key pressed with Ctrl or Alt (the menus' and the developers' shortcuts).
PlayKey playKey(const QKeyEvent &e);

// The action a digit chooses (walk, look, take, talk as `ActionMode`), or -1.
int playKeyMode(PlayKey k);

class Highlight {
public:
    // The target `by` places on (1) or back (-1) from the highlighted one,
    // round the end; from a highlighted target that has gone, the one that
    // took its place. Highlights it. None when there is nothing to click.
    std::optional<SceneTarget> step(const std::vector<SceneTarget> &targets, int by);
    // The highlighted target, if it is still on the list.
    std::optional<SceneTarget> current(const std::vector<SceneTarget> &targets) const;
    const QString &name() const { return m_name; }
    void clear() { m_name.clear(); }

private:
    QString m_name;
    int m_index = -1;
};

// Puts the pointer at `point` of `widget`, so the player sees what would be clicked.
void pointTo(const QWidget &widget, QPoint point);

// The case by keyboard: the arrows go through the items lying in it (reading
// order) and then its icons, Enter clicks the highlighted one as the mouse
// would. True when the key was one of these. Points are the case's own.
bool caseKey(const QKeyEvent &e, QWidget &caseWindow, const SceneCanvas &items, std::initializer_list<IconButton *> icons,
             Highlight &highlight);

// The case's targets as `caseKey` goes through them, in the case's coordinates.
std::vector<SceneTarget> caseTargets(const QWidget &caseWindow, const SceneCanvas &items,
                                     std::initializer_list<IconButton *> icons);

} // namespace lim
