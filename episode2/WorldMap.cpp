#include "WorldMap.h"

#include "GameState.h"

#include <array>

namespace ep2 {

namespace {

// Indexed by scene number. The outdoor scenes form one chain from the sea to
// the laboratory tree; homes, cellar and laboratory are left by their left edge.
const std::array<MapRow, SceneCount> map = {{
    /* 0 sea            */ {std::nullopt, EdgeExit{ScreenPalm, 36, 203, "upright"}},
    /* 1 palm           */ {EdgeExit{ScreenSea, 308, 187, "upleft"}, EdgeExit{ScreenIllWormHouse, 36, 219, "upright"}},
    /* 2 sick's house   */ {EdgeExit{ScreenPalm, 332, 203, "upleft"}, EdgeExit{ScreenTrash, 72, 216, "upright"}},
    /* 3 trash can      */ {EdgeExit{ScreenIllWormHouse, 332, 211, "upleft"}, EdgeExit{ScreenDedHouse, 36, 219, "upright"}},
    /* 4 old's house    */ {EdgeExit{ScreenTrash, 332, 216, "upleft"}, EdgeExit{ScreenLily, 72, 216, "upright"}},
    /* 5 lily           */ {EdgeExit{ScreenDedHouse, 332, 219, "upleft"}, EdgeExit{ScreenGrass, 72, 216, "upright"}},
    /* 6 high grass     */ {EdgeExit{ScreenLily, 324, 216, "upleft"}, EdgeExit{ScreenLabTree, 20, 219, "upright"}},
    /* 7 sick's home    */ {EdgeExit{ScreenIllWormHouse, 228, 219, "upleft"}, std::nullopt},
    /* 8 old's home     */ {EdgeExit{ScreenDedHouse, 132, 203, "upleft"}, std::nullopt},
    /* 9 cellar         */ {std::nullopt, std::nullopt},
    /* 10 lab tree      */ {EdgeExit{ScreenGrass, 336, 216, "upleft"}, std::nullopt},
    /* 11 laboratory    */ {EdgeExit{ScreenLabTree, 332, 219, "upleft"}, std::nullopt},
}};

const Passage passages[] = {
    {ScreenDedHouse, ScreenDed, QPoint(20, 219), "upright"},         // the old worm's door
    {ScreenIllWormHouse, ScreenIllWorm, QPoint(20, 219), "upright"}, // the sick worm's door
    {ScreenLily, ScreenPodval, std::nullopt, "upright"},             // through the broken lid
    {ScreenPodval, ScreenLily, QPoint(60, 219), "upright"},          // up the cellar ladder
    {ScreenLabTree, ScreenLab, QPoint(20, 231), "upright"},          // into the laboratory
};

} // namespace

const Passage *passage(int from, int to)
{
    for (const Passage &p : passages)
        if (p.from == from && p.to == to) return &p;
    return nullptr;
}

const MapRow &worldMap(int screen)
{
    static const MapRow none;
    return screen >= 0 && screen < SceneCount ? map[screen] : none;
}

} // namespace ep2
