#pragma once
// A scene's components as a table, back to front: the scene picture, the
// hotspots with their rows of answers, the sprites and the hero, each with its
// place, its picture and how it is drawn. Both scene episodes build their
// scenes from such tables; what a hotspot answers stands in its row.

#include "scene/HotspotAnswers.h"

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <span>

namespace lim {

class ImageComponent;
class PictureStore;
class SceneCanvas;

enum class ComponentKind : std::uint8_t {
    Background, // the scene picture: it takes what no hotspot takes
    Hotspot,    // answers a click from its row
    Sprite,     // only drawn, or moved and painted by the scene's code
    Hero,       // the worm: never takes a click, it reaches what lies beneath
};

// How a component is drawn and met; or-ed together.
enum ComponentStyle : unsigned {
    Transparent = 1,
    Centered = 2,
    Hidden = 4,       // hidden at start
    NoClicks = 8,     // a click reaches what lies beneath
    WhenSeen = 16,    // the picture comes when the scene is first shown, not while the game loads
    WalkPointer = 32, // in walk mode it shows the plain walk pointer, never an edge arrow
    Door = 64,        // a walk there leads into another scene
};

struct SceneComponent {
    ComponentKind kind;
    const char *name;
    QRect rect;
    const char *picture = nullptr; // from the picture store; none: painted by the scene, or not drawn
    unsigned style = 0;
    const HotspotAnswers *answers = nullptr;
    const HotspotAnswers *later = nullptr; // its answers once the scene says it has changed
};

// The hero's size on every scene.
constexpr QSize HeroSize(160, 139);

constexpr SceneComponent background(const HotspotAnswers &answers, const char *picture, unsigned style = 0,
                                    QRect rect = QRect(0, 0, 510, 360))
{
    return {ComponentKind::Background, answers.name, rect, picture, style, &answers};
}
constexpr SceneComponent hotspot(const HotspotAnswers &answers, QRect rect, const char *picture = nullptr, unsigned style = 0)
{
    return {ComponentKind::Hotspot, answers.name, rect, picture, style, &answers};
}
// A hotspot that answers from `first` until the scene says it has changed, from `later` then.
constexpr SceneComponent hotspot(const HotspotAnswers &first, const HotspotAnswers &later, QRect rect,
                                 const char *picture = nullptr, unsigned style = 0)
{
    return {ComponentKind::Hotspot, first.name, rect, picture, style, &first, &later};
}
constexpr SceneComponent sprite(const char *name, QRect rect, const char *picture = nullptr, unsigned style = 0)
{
    return {ComponentKind::Sprite, name, rect, picture, style};
}
constexpr SceneComponent hero(QPoint at, const char *picture, unsigned style = 0)
{
    return {ComponentKind::Hero, "worm", QRect(at, HeroSize), picture, style | Transparent | NoClicks};
}

// Appends the component in front of those on the canvas, with its picture
// unless that comes when the scene is seen. Its mouse handlers are the
// episode's to give.
ImageComponent &addComponent(SceneCanvas &canvas, const PictureStore &store, const SceneComponent &row);

// The scene is seen for the first time: the components drawn from then on get
// their pictures, unless they have one already (a restored game gives some).
void dressWhenSeen(const SceneCanvas &canvas, const PictureStore &store, std::span<const SceneComponent> rows);

} // namespace lim
