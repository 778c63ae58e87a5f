#pragma once
// The program-wide variables of Episode 1, under the names the game uses.
// Which picture is shown on a scene or in the case is the picture's own
// visibility; nothing here mirrors it. The walk of each scene belongs to its
// window.

#include "scene/ActionPanel.h"

#include <QString>
#include <cstdint>

namespace ep1 {

using lim::ModeLook;
using lim::ModeTalk;
using lim::ModeTake;
using lim::ModeWalk;

// Items in the hand, as `CursorMode` holds them.
enum ItemCode : std::uint8_t {
    ItemTablets = 5,
    ItemPole = 6,
    ItemShovel = 7,
    ItemDogFood = 8
};

// Scene numbers, as `CurrentScreen` holds them.
enum Screen : std::uint8_t {
    ScreenLake = 0,
    ScreenBuilding = 1,
    ScreenInside = 2,
    ScreenDog = 3,
    ScreenKipaut = 4
};
constexpr int SceneCount = 5;

// Pointer numbers registered by the lake window: the actions' and the left
// exit's are both episodes' own, the items' and the right exit's this one's.
using lim::PointerEye;
using lim::PointerGo;
using lim::PointerLeft;
using lim::PointerTake;
using lim::PointerTalk;
enum OwnPointer {
    PointerTablet = 10,
    PointerPole = 11,
    PointerShovel = 12,
    PointerDogFood = 13,
    PointerRight = 14,
};

struct GameState {
    std::uint8_t CursorMode = ModeWalk;
    std::uint8_t CurrentScreen = ScreenLake;
    std::int32_t Speed = 300;
    std::uint8_t SoundOn = 1;
    std::uint8_t MusicOn = 1;

    // Puzzle flags, named after their saved-game labels.
    std::uint8_t boulderup = 0;
    std::uint8_t loadopendoor = 0;
    std::uint8_t GetdogFood = 0;
    std::uint8_t surprize = 0;

    // True while the newspaper's page, tune, buttons and panels still exist.
    bool newspaperPending = true;
    // The last percentage the map counter showed ("33 %", "67 %", "100%").
    QString mapCounter;
};

} // namespace ep1
