#pragma once
// Which scene lies beyond each edge of a walking scene, and where the hero
// appears there.

#include <QPoint>
#include <optional>

namespace ep2 {

struct EdgeExit {
    int target;
    int left, top;
    const char *picture;
};

struct MapRow {
    std::optional<EdgeExit> left, right;
};

const MapRow &worldMap(int screen);

// Doors and other passages between scenes that are not edges. The timers each
// one starts or stops are the entering and leaving rules of the two scenes.
struct Passage {
    int from, to;
    // Where the hero appears; none where the scene placed him before (the lily
    // puts the cellar's hero up in the hatch, and the fall brings him down).
    std::optional<QPoint> hero;
    const char *picture;
};

// The passage from one scene into another, or nullptr when there is none.
const Passage *passage(int from, int to);

} // namespace ep2
