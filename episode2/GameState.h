#pragma once
// The program-wide variables of Episode 2, under the names the game uses.
// Which picture is shown on a scene or in the case is the picture's own
// visibility; nothing here mirrors it.

#include "scene/ActionPanel.h"

#include <cstdint>

namespace ep2 {

// Action modes, both episodes' own; 5..23 are items in the hand (ItemCode).
using lim::ModeLook;
using lim::ModeTake;
using lim::ModeTalk;
using lim::ModeWalk;

enum ItemCode : std::uint8_t {
    ItemKnife = 5,
    ItemBoot = 6,
    ItemRope = 7,
    ItemMagnet = 8,
    ItemScrew = 9,
    ItemPodvalKey = 10,
    ItemSack = 11,
    ItemBeer = 12,
    ItemCork = 13,
    ItemBeaker = 14,
    ItemLeaves = 15,
    ItemCoconut = 16,
    ItemScrewdriver = 17,
    ItemTubing = 18,
    ItemAnchor = 19,
    ItemCan = 20,
    ItemBoatKey = 21,
    ItemRopMagnet = 22,
    ItemHoleCoconut = 23,
};

// Scene numbers, as `CurrentScreen` holds them.
enum Screen : std::uint8_t {
    ScreenSea = 0,
    ScreenPalm = 1,
    ScreenIllWormHouse = 2,
    ScreenTrash = 3,
    ScreenDedHouse = 4,
    ScreenLily = 5,
    ScreenGrass = 6,
    ScreenIllWorm = 7,
    ScreenDed = 8,
    ScreenPodval = 9,
    ScreenLabTree = 10,
    ScreenLab = 11,
};
constexpr int SceneCount = 12;

// Pointer numbers registered by the main window: the actions' and the left
// exit's are both episodes' own, the right exit's and the items' (itemPointer)
// this one's.
using lim::PointerEye;
using lim::PointerGo;
using lim::PointerLeft;
using lim::PointerTake;
using lim::PointerTalk;
enum OwnPointer {
    PointerRight = 10,
};

struct GameState {
    std::uint8_t CursorMode = ModeWalk;
    std::uint8_t SoundOn = 1;
    std::uint8_t MusicOn = 1;
    std::int32_t Speed = 300;
    std::uint8_t CurrentScreen = ScreenPalm;
    std::uint8_t WalkDirection = 0;
    std::int32_t WalkTargetX = 0;

    // Puzzle flags, named after their saved-game labels.
    std::uint8_t key_rusty = 1;
    std::uint8_t bk_milk = 0;
    std::uint8_t bk_leaves = 0;
    std::uint8_t bk_powder = 0;
    std::uint8_t boot_cut = 0;
    std::uint8_t boot_taken = 0;
    std::uint8_t podval_closed = 1;
    std::uint8_t get_irons = 0;
    std::uint8_t drunkenworm_talked = 0;
    std::uint8_t illworm_talked = 0;
    std::uint8_t boot_thrown = 0;
    std::uint8_t leaves_taken = 0;
    std::uint8_t tubing_taken = 0;
    std::int32_t cooler_x = 1;
    std::uint8_t have_petrol = 0;
    std::uint8_t ded_talked = 0;
    std::uint8_t onboard = 0;
    std::uint8_t petrol_loaded = 0;
};

// The pointer that shows an item in the hand.
int itemPointer(int itemCode);

} // namespace ep2
