/*
 * Shows the outside of the house and turns clicks on its wall and door into a walk, a shout or an
 * entry. A walk click on the door hands enter_ill_home to the walk; arrived() uses that flag to
 * tell this walk from one to the wall, and passes on to ScreenIllWorm. The reply to a shout is
 * read from the home scene at that moment, so that scene must already exist.
 */
#include "IllWormHouseUnit.h"

#include "AnimUnit.h"
#include "IllWormHomeUnit.h"

namespace ep2 {

namespace {

const HotspotAnswers background = {
    "IllWormHouseScreen",
    "Ты находишься рядом с домом",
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

constexpr const char *bomb = "Мешок с табаком - метательная бомба! Но ты милиционер, а не террорист";

const HotspotAnswers house = {
    "House",
    "Это дом. Или сарай? Нет, всё-таки, дом",
    nullptr, // the same call as at the door
    "Руки на стену должен класть не ты",
    nullptr, // walks up to the house
    {
        {{ItemSack}, bomb},
        {{ItemAnchor}, "Ты запросто заберёшься на крышу, но милицию, кажется, не обучают ниндзюцу. Может, попытаться просто войти?"},
    },
};

const HotspotAnswers door = {
    "door",
    "Это дверной проём - место, где проимели стену, чтобы вставить дверь",
    nullptr, // who answers depends on the sick worm
    "Дверь открыта - стучать незачем",
    nullptr, // walks in
    {{{ItemSack}, bomb}},
};

} // namespace

TIllWormHouseForm::TIllWormHouseForm(Game &g, QWidget *parent)
    : TSceneForm(g, ScreenIllWormHouse, QStringLiteral("У домика"), parent)
{
    m_screen = &addBackground(QStringLiteral("IllWormHouseScreen"), QString(), background);
    addHotspot(QRect(1, 2, 509, 106), sky);
    auto &houseSpot = addHotspot(QRect(256, 8, 234, 321), house);
    auto &doorSpot = addHotspot(QRect(280, 199, 89, 133), door);
    addHero(228, 211);

    // An edge arrow never stays over the house.
    for (auto *c : {&houseSpot, &doorSpot})
        c->onMouseMove = [this](QPoint) {
            if (state.CursorMode == ModeWalk) setPointer(PointerGo);
        };

    act(QStringLiteral("House"), ModeTalk, [this] { callInside(); });
    act(QStringLiteral("door"), ModeTalk, [this] { callInside(); });
    // The wall target is 340 and carries no flag, so this walk ends outside. The door target is
    // 228, the same number addHero() gets.
    act(QStringLiteral("House"), ModeWalk, [this] { walkTo(340); });
    act(QStringLiteral("door"), ModeWalk, [this] { walkTo(228, &enter_ill_home); });
}

void TIllWormHouseForm::callInside()
{
    // The home scene's emptybed picture is the record of the cure: when it shows, nobody answers;
    // otherwise the weak voice does.
    const bool cured = game.sceneAs<TIllWormHomeForm>(ScreenIllWorm)->emptybed->isVisible();
    say(QStringLiteral("- Разрешите войти! - кричишь внутрь дома ты\n")
        + (cured ? QStringLiteral("Никто не отвечает. Наверное, хозяин ушёл гулять")
                 : QStringLiteral("- Заходите, - отвечает слабый голос изнутри")));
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

void TIllWormHouseForm::showEvent(QShowEvent *e)
{
    // Drawn when first seen, not while the game loads.
    if (m_screen->picture().isNull()) m_screen->setPicture(game.Animation->picture(QStringLiteral("illwormhouse")));
    TSceneForm::showEvent(e);
}

} // namespace ep2
