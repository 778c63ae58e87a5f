#pragma once
// What a player can click on a scene, in reading order: the left exit, the
// hotspots row by row from the top, each row from the left, then the right
// exit. Hidden or disabled hotspots, and hotspots wholly covered by others,
// give nothing. Both scene episodes build the list from their component
// tables, so the features that go from hotspot to hotspot (the keyboard and
// gamepad highlight, the hotspots shown on request, the hints' glow) read
// one list.

#include "scene/SceneComponents.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace lim {

class ImageComponent;
class SceneCanvas;

enum class TargetKind : std::uint8_t {
    Hotspot,   // answers in the mode or with the item in the hand
    ExitLeft,  // a walk off the left edge into the next scene
    ExitRight, // a walk off the right edge
    Door,      // a hotspot the hero walks through into another scene
};

struct SceneTarget {
    QString name; // the component's name; "left edge" or "right edge" for an exit
    QRect rect;   // where it lies, in the canvas's coordinates
    TargetKind kind;
    // A point in the canvas's coordinates where a press reaches it (the hit
    // test gives this component there): `canvas.press(press)` is the player's click.
    QPoint press;
    // An exit leaves only in walk mode; a door leads through in walk mode
    // and answers like any hotspot in the other modes.
    bool walks() const { return kind != TargetKind::Hotspot; }
};

// Where a walk click leaves a scene: the bands of the canvas at its edges,
// and the component such a click must reach (the scene picture).
struct SceneEdges {
    const ImageComponent *ground = nullptr;
    std::optional<QRect> left, right;
};

// The targets of the canvas now, from its table (`rows`, back to front).
std::vector<SceneTarget> sceneTargets(const SceneCanvas &canvas, std::span<const SceneComponent> rows,
                                      const SceneEdges &edges);

// A point of `area` where a press reaches `c`, the middle first; none when
// others cover all of it.
std::optional<QPoint> pressPoint(const SceneCanvas &canvas, const ImageComponent *c, const QRect &area);

} // namespace lim
