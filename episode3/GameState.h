#pragma once
// The program-wide variables of Episode 3, under the names the game uses.
// The chase keeps its own values (gauges, phases, flags) in its window, as the
// chase is the only one that reads them.

#include <cstdint>

namespace ep3 {

// Screen cursors the chase window registers.
enum Pointer {
    PointerUp = 5,
    PointerDown = 6,
    PointerDir = 7
};

struct GameState {
    std::uint8_t SoundOn = 1;
    std::uint8_t MusicOn = 1;
    std::uint8_t Paused = 0;
};

} // namespace ep3
