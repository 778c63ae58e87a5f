#include "IllWormHouseUnit.h"

#include "AnimUnit.h"
#include "IllWormHomeUnit.h"

namespace ep2::illHouseScene {

const lim::HotspotAnswers background = {
    "IllWormHouseScreen",
    "Ты находишься рядом с домом",
    "Ты громко кричишь. А зачем?",
    "Не трогай зря",
};

constexpr const char *bomb = "Мешок с табаком - метательная бомба! Но ты милиционер, а не террорист";

// A call into the house, at its wall or at its door; who answers depends on the sick worm.
constexpr const char *call = "- Разрешите войти! - кричишь внутрь дома ты\n";
constexpr const char *answered = "- Заходите, - отвечает слабый голос изнутри";
constexpr const char *unanswered = "Никто не отвечает. Наверное, хозяин ушёл гулять";

const lim::HotspotAnswers house = {
    "House",
    "Это дом. Или сарай? Нет, всё-таки, дом",
    nullptr, // the same call as at the door
    "Руки на стену должен класть не ты",
    nullptr, // walks up to the house
    {
        {{ItemSack}, bomb},
        {{ItemAnchor}, "Ты запросто заберёшься на крышу, но милицию, кажется, не обучают ниндзюцу. Может, попытаться просто войти?"},
    },
    nullptr, // any other item: a random refusal
    {{"call", call}, {"answered", answered}, {"unanswered", unanswered}},
};

const lim::HotspotAnswers door = {
    "door",
    "Это дверной проём - место, где проимели стену, чтобы вставить дверь",
    nullptr, // who answers depends on the sick worm
    "Дверь открыта - стучать незачем",
    nullptr, // walks in
    {{{ItemSack}, bomb}},
    nullptr, // any other item: a random refusal
    {{"call", call}, {"answered", answered}, {"unanswered", unanswered}},
};

// Back to front. An edge arrow never stays over the house.
// clang-format off
const lim::SceneComponent components[] = {
    lim::background(background, "illwormhouse", lim::WhenSeen),
    lim::hotspot(skyAnswers, {1, 2, 509, 106}),
    lim::hotspot(house, {256, 8, 234, 321}, nullptr, lim::WalkPointer),
    lim::hotspot(door, {280, 199, 89, 133}, nullptr, lim::WalkPointer | lim::Door),
    lim::hero({228, 211}, "stand"),
};
// clang-format on

} // namespace ep2::illHouseScene

namespace ep2 {

TIllWormHouseForm::TIllWormHouseForm(Game &g, QWidget *parent)
    : TSceneForm(g, ScreenIllWormHouse, QStringLiteral("У домика"), illHouseScene::components, parent)
{
    act(QStringLiteral("House"), ModeTalk, [this] { callInside(illHouseScene::house); });
    act(QStringLiteral("door"), ModeTalk, [this] { callInside(illHouseScene::door); });
    act(QStringLiteral("House"), ModeWalk, [this] { walkTo(340); });
    act(QStringLiteral("door"), ModeWalk, [this] { walkTo(228, &enter_ill_home); });
}

void TIllWormHouseForm::callInside(const lim::HotspotAnswers &row)
{
    const bool cured = game.sceneAs<TIllWormHomeForm>(ScreenIllWorm)->emptybed->isVisible();
    say(lim::line(row, "call") + lim::line(row, cured ? "unanswered" : "answered"));
}

void TIllWormHouseForm::arrived()
{
    if (!enter_ill_home) return;
    // Lowered before the passage, so that a later arrival in this scene does not lead inside
    // again.
    enter_ill_home = false;
    game.takePassage(ScreenIllWorm);
}

void TIllWormHouseForm::clearPending()
{
    // Left raised, the flag would turn the end of some later walk, such as one to the wall, into
    // an entry.
    enter_ill_home = false;
}

} // namespace ep2
