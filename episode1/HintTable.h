#pragma once
// Episode 1's hints: one row per step of the solution, in its order.

#include "scene/Hints.h"

#include <span>
#include <vector>

namespace ep1 {

class Game;

std::vector<lim::HintRow> hintRows(Game &game);
std::span<const lim::HintPassage> hintPassages();
// The step a game loaded from elsewhere can no longer do, so that its end is
// out of reach; -1 when there is none.
int lostStep(Game &game);
// Such a game tells the player so, in a box of its own: true when it did.
bool sayIfLost(Game &game);

} // namespace ep1
