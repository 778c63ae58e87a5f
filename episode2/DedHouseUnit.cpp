/*
 * Shows the outside of the old worm's house and lets the hero walk in. Clicks on the house or the
 * door start walks; the door's walk also passes enter_ded_home, and arrived() then takes the
 * passage to ScreenDed.
 */
#include "DedHouseUnit.h"

#include "AnimUnit.h"

namespace ep2 {

namespace {

const HotspotAnswers background = {
    "DedHouseScreen",
    "Ты находишься рядом с основательно выстроенным кирпичным домиком",
    "Ты громко кричишь. А зачем?",
    "Не трогай зря",
};

const HotspotAnswers sky = {
    "sky",
    "Ни облачка!",
    "Боги не слышат и людей, что уж говорить про червяков!",
    "Не достанешь",
    "А не рано еще на небо отправляться? Молодой, вроде",
};

// The walking answer is null because the constructor registers a walk to 196 that ends outside.
const HotspotAnswers house = {
    "House",
    "Это дом. Построен на совесть (ты обожаешь это слово!)",
    "- Разрешите войти! - кричишь внутрь дома ты\n- Заходите! - отвечает бодрый голос изнутри",
    "Руки на стену должен класть не ты",
    nullptr, // walks up to the house
};

const HotspotAnswers door = {
    "door",
    "Это дверной проём - место, где проимели стену, чтобы вставить дверь",
    "- Милиция, откройте! - кричишь внутрь дома ты\n- Заходите, открыто! - отвечает бодрый голос изнутри",
    "Дверь открыта - стучать незачем",
    nullptr, // walks in
    {{{ItemSack}, "Сначала войди внутрь"}},
};

} // namespace

TDedHouseForm::TDedHouseForm(Game &g, QWidget *parent)
    : TSceneForm(g, ScreenDedHouse, QStringLiteral("У домика"), parent)
{
    m_screen = &addBackground(QStringLiteral("DedHouseScreen"), QString(), background);
    addHotspot(QRect(1, 2, 509, 106), sky);
    addHotspot(QRect(84, 13, 349, 308), house);
    // This area lies wholly inside the house's: 192 to 272 across against 84 to 432, with the same
    // bottom edge. It is added after the house.
    addHotspot(QRect(192, 192, 81, 129), door);
    addHero(132, 203);

    act(QStringLiteral("House"), ModeWalk, [this] { walkTo(196); });
    act(QStringLiteral("door"), ModeWalk, [this] { walkTo(132, &enter_ded_home); });
}

void TDedHouseForm::arrived()
{
    // Other walks end here too, such as the one to the house wall, and must not lead inside.
    if (!enter_ded_home) return;
    // Cleared before the scene changes, so that coming back and walking elsewhere does not lead in
    // again.
    enter_ded_home = false;
    game.takePassage(ScreenDed);
}

void TDedHouseForm::clearPending()
{
    enter_ded_home = false;
}

void TDedHouseForm::showEvent(QShowEvent *e)
{
    // The house is drawn when it is first seen, not while the game loads.
    if (m_screen->picture().isNull()) m_screen->setPicture(game.Animation->picture(QStringLiteral("dedhouse")));
    TSceneForm::showEvent(e);
}

} // namespace ep2
