#pragma once
// Which scene lies beyond each edge of a walking scene, and where the hero
// appears there.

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

} // namespace ep2
