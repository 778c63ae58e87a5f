#pragma once
// Clicks on a scene's hotspots as a player makes them: on a point of the
// hotspot that nothing in front of it covers, in the mode or with the item
// the player chose.

#include "ZariFixture.h"

#include "scene/IconButton.h"

namespace ep1test {

// Where a click reaches the named component: its middle if that is free,
// else the first free point of its rectangle.
inline QPoint pointOn(const ep1::TSceneWindow &s, const QString &name)
{
    lim::ImageComponent *c = s.canvas->component(name);
    Q_ASSERT_X(c, "pointOn", qPrintable(name));
    if (s.canvas->hitTest(c->center()) == c) return c->center();
    const QRect r = c->rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (s.canvas->hitTest({x, y}) == c) return {x, y};
    qFatal("%s is covered everywhere", qPrintable(name));
}

inline void clickOn(ep1::TSceneWindow &s, const QString &name, Qt::MouseButton b = Qt::LeftButton)
{
    s.canvas->press(pointOn(s, name), b);
}

// The pointer of an item in the hand.
inline int itemPointer(int item)
{
    return item - ep1::ItemTablets + ep1::PointerTablet;
}

// Chooses an action on the scene's panel, or takes an item into the hand as
// the case hands it out.
inline void choose(Zari &z, ep1::TSceneWindow &s, int mode)
{
    switch (mode) {
    case ep1::ModeLook: s.LookClick(); break;
    case ep1::ModeTalk: s.TalkClick(); break;
    case ep1::ModeTake: s.TakeClick(); break;
    case ep1::ModeWalk: s.NormlClick(); break;
    default:
        z.state().CursorMode = std::uint8_t(mode);
        s.setPointer(itemPointer(mode));
    }
}

// A name for a mode in row titles.
inline const char *modeName(int mode)
{
    static const char *const names[] = {"look", "talk", "take", "-", "walk", "tablets", "pole", "shovel", "dog food"};
    return names[mode];
}

} // namespace ep1test
