/*
 * Translates key events into play keys and moves a highlight through a list of targets. For the
 * case, caseKey gathers the targets afresh on each key it handles, then either steps the highlight
 * and brings the pointer to it, or clicks what is highlighted. Highlight keeps the target's name
 * and last place between keys, so it can carry on when the list has changed.
 */
#include "scene/PlayKeys.h"

#include "scene/ActionPanel.h"
#include "scene/IconButton.h"
#include "scene/SceneCanvas.h"

#include <QCursor>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace lim {

PlayKey playKey(const QKeyEvent &e)
{
    // Shift is not tested here because Shift+Tab, which may arrive as Tab or as Backtab, steps
    // back.
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return PlayKey::None;
    switch (e.key()) {
    case Qt::Key_Right:
    case Qt::Key_Down: return PlayKey::Next;
    case Qt::Key_Tab: return (e.modifiers() & Qt::ShiftModifier) ? PlayKey::Previous : PlayKey::Next;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Backtab: return PlayKey::Previous;
    case Qt::Key_Return:
    case Qt::Key_Enter: return PlayKey::Click;
    case Qt::Key_1: return PlayKey::Walk;
    case Qt::Key_2: return PlayKey::Look;
    case Qt::Key_3: return PlayKey::Take;
    case Qt::Key_4: return PlayKey::Talk;
    // The key, not the letter: on a Russian layout the same key types "С".
    case Qt::Key_C:
    case 0x0421: return PlayKey::Case;
    default: break;
    }
    // Qt reports some layouts' letters in lower case.
    if (e.key() == 0x0441) return PlayKey::Case;
    return PlayKey::None;
}

int playKeyMode(PlayKey k)
{
    switch (k) {
    case PlayKey::Walk: return ModeWalk;
    case PlayKey::Look: return ModeLook;
    case PlayKey::Take: return ModeTake;
    case PlayKey::Talk: return ModeTalk;
    default: return -1;
    }
}

std::optional<SceneTarget> Highlight::step(const std::vector<SceneTarget> &targets, int by)
{
    if (targets.empty()) {
        clear();
        return std::nullopt;
    }
    const int n = int(targets.size());
    auto it = std::find_if(targets.begin(), targets.end(), [this](const SceneTarget &t) { return t.name == m_name; });
    int from;
    // With nothing highlighted, a step on starts at the first target and a step back at the last.
    // If C at place 2 of A to E has gone, four remain: a step on gives 1 + 1 = 2, now D, and a
    // step back gives 2 - 1 = 1, B. The empty name is tested as well as the index because clear()
    // leaves the index as it was.
    if (it != targets.end()) from = int(it - targets.begin());
    else if (m_name.isEmpty() || m_index < 0) from = by > 0 ? -1 : 0;
    // Gone: the one now at its place is the next one on.
    else from = by > 0 ? std::min(m_index, n) - 1 : std::min(m_index, n);
    // The remainder of a negative number is negative in C++, so n is added: from 0 back among 4
    // gives -1, then 3.
    m_index = ((from + by) % n + n) % n;
    m_name = targets[std::size_t(m_index)].name;
    return targets[std::size_t(m_index)];
}

std::optional<SceneTarget> Highlight::current(const std::vector<SceneTarget> &targets) const
{
    if (m_name.isEmpty()) return std::nullopt;
    for (const SceneTarget &t : targets)
        if (t.name == m_name) return t;
    return std::nullopt;
}

void pointTo(const QWidget &widget, QPoint point)
{
    QCursor::setPos(widget.mapToGlobal(point));
}

std::vector<SceneTarget> caseTargets(const QWidget &caseWindow, const SceneCanvas &items,
                                     std::initializer_list<IconButton *> icons)
{
    std::vector<SceneTarget> out;
    for (const auto &c : items.components()) {
        // Only components that would react to a press become targets, and one without a point to
        // press is dropped below.
        if (!c->isVisible() || !c->isEnabled() || !c->onMouseDown) continue;
        const std::optional<QPoint> at = pressPoint(items, c.get(), c->rect());
        if (!at) continue;
        const QRect rect(items.mapTo(&caseWindow, c->rect().topLeft()), c->rect().size());
        out.push_back({c->name(), rect, TargetKind::Hotspot, items.mapTo(&caseWindow, *at)});
    }
    // The case's items lie in a grid: rows from the top, each from the left.
    std::stable_sort(out.begin(), out.end(), [](const SceneTarget &a, const SceneTarget &b) {
        return std::pair(a.rect.top(), a.rect.left()) < std::pair(b.rect.top(), b.rect.left());
    });
    // Added after the sort, so the icons follow the items in the order the caller lists them.
    for (IconButton *icon : icons) {
        if (!icon || !icon->isVisibleTo(&caseWindow)) continue;
        const QRect rect(icon->mapTo(&caseWindow, QPoint(0, 0)), icon->size());
        out.push_back({icon->objectName(), rect, TargetKind::Hotspot, rect.center()});
    }
    return out;
}

bool caseKey(const QKeyEvent &e, QWidget &caseWindow, const SceneCanvas &items, std::initializer_list<IconButton *> icons,
             Highlight &highlight)
{
    const PlayKey k = playKey(e);
    if (k != PlayKey::Next && k != PlayKey::Previous && k != PlayKey::Click) return false;
    const std::vector<SceneTarget> targets = caseTargets(caseWindow, items, icons);
    if (k != PlayKey::Click) {
        // The key counts as handled even when there is no target to step to.
        if (const auto t = highlight.step(targets, k == PlayKey::Next ? 1 : -1)) pointTo(caseWindow, t->press);
        return true;
    }
    const auto t = highlight.current(targets);
    // Enter with nothing highlighted, or with its target gone, is used up without a click.
    if (!t) return true;
    // Icons are looked up by name before the items, so an item sharing an icon's name would click
    // the icon.
    for (IconButton *icon : icons)
        if (icon && icon->objectName() == t->name) {
            icon->click();
            return true;
        }
    // The press point is in the case window's coordinates and must be turned back into the
    // canvas's own.
    const_cast<SceneCanvas &>(items).press(items.mapFrom(&caseWindow, t->press));
    return true;
}

} // namespace lim
