#pragma once
// Episode 2's hints: one row per step of the solution, in its order.

#include "scene/Hints.h"

#include <span>
#include <vector>

namespace ep2 {

class Game;

// The island has no scene number; the hints give it this one.
constexpr int HintIsle = 12;
// The scene the hints stand on now: the one in front, the island included.
int hintScene(const Game &game);

std::vector<lim::HintRow> hintRows(Game &game);
std::span<const lim::HintPassage> hintPassages();
// The step a game loaded from elsewhere can no longer do, so that its end is
// out of reach; -1 when there is none.
int lostStep(Game &game);
// Such a game tells the player so, in a box of its own: true when it did.
bool sayIfLost(Game &game);

} // namespace ep2
