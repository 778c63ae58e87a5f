/*
 * Sets up the outside of a brick house, where the one special action is walking in through the
 * door. A walk click on the door passes `enter_ded_home` to the walk, and arrived() turns that
 * flag into a passage to the room inside.
 */
#include "DedHouseUnit.h"

#include "AnimUnit.h"

namespace ep2::dedHouseScene {

const lim::HotspotAnswers background = {
    "DedHouseScreen",
    "Ты находишься рядом с основательно выстроенным кирпичным домиком",
    "Ты громко кричишь. А зачем?",
    "Не трогай зря",
};

const lim::HotspotAnswers house = {
    "House",
    "Это дом. Построен на совесть (ты обожаешь это слово!)",
    "- Разрешите войти! - кричишь внутрь дома ты\n- Заходите! - отвечает бодрый голос изнутри",
    "Руки на стену должен класть не ты",
    nullptr, // walks up to the house
};

// Its rectangle lies within the house's, 192 to 273 across inside 84 to 433, so it must come after
// the house in the back-to-front table to stay on top of it.
const lim::HotspotAnswers door = {
    "door",
    "Это дверной проём - место, где проимели стену, чтобы вставить дверь",
    "- Милиция, откройте! - кричишь внутрь дома ты\n- Заходите, открыто! - отвечает бодрый голос изнутри",
    "Дверь открыта - стучать незачем",
    nullptr, // walks in
    {{{ItemSack}, "Сначала войди внутрь"}},
};

// Back to front; the house is drawn when it is first seen.
// clang-format off
const lim::SceneComponent components[] = {
    lim::background(background, "dedhouse", lim::WhenSeen),
    lim::hotspot(skyAnswers, {1, 2, 509, 106}),
    lim::hotspot(house, {84, 13, 349, 308}),
    lim::hotspot(door, {192, 192, 81, 129}, nullptr, lim::Door),
    lim::hero({132, 203}, "stand"),
};
// clang-format on

} // namespace ep2::dedHouseScene

namespace ep2 {

TDedHouseForm::TDedHouseForm(Game &g, QWidget *parent)
    : TSceneForm(g, ScreenDedHouse, QStringLiteral("У домика"), dedHouseScene::components, parent)
{
    act(QStringLiteral("House"), ModeWalk, [this] { walkTo(196); });
    // Unlike the walk to the house, this one carries a flag.
    act(QStringLiteral("door"), ModeWalk, [this] { walkTo(132, &enter_ded_home); });
}

void TDedHouseForm::arrived()
{
    if (!enter_ded_home) return;
    // Cleared before leaving, so the flag is not still up when the hero comes back to this scene.
    enter_ded_home = false;
    game.takePassage(ScreenDed);
}

void TDedHouseForm::clearPending()
{
    enter_ded_home = false;
}

} // namespace ep2
