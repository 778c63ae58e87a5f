/*
 * Sets up the palm scene from tables of answers and a back-to-front list of components, and adds
 * the two clicks that need more than a message: walking to the palm and picking up the coconut. A
 * timer that onEnter starts and onLeave stops moves three termites one pixel per tick, each inside
 * its own small picture.
 */
#include "PalmUnit.h"

#include "AnimUnit.h"

namespace ep2::palmScene {

const lim::HotspotAnswers background = {
    "PalmScreen",
    "Ты находишься рядом с пальмой",
    "Ты громко кричишь, но твоей звуковой волны недостаточно, чтобы сбить кокосы",
    "Не трогай зря",
};

const lim::HotspotAnswers palm = {
    "Palm",
    "Это пальма. Похоже, кокосовая. Термиты безуспешно пытаются проникнуть внутрь орехов",
    "К сожалению, пальма тебя не слышит",
    "Ну ты же не обезьянка! А кто? Удав? Всё равно нечего лезть на пальму",
    nullptr, // walks to the palm
    {
        {{ItemKnife, ItemScrewdriver, ItemCan}, "Не губи деревья понапрасну!"},
        {{ItemRope}, "По такой верёвочке ты на пальму не заберёшься. Да и на фига это тебе?"},
        {{ItemBeer}, "Что будет внутри кокосов, если поливать кокосовую пальму пивом?"},
        {{ItemCoconut, ItemHoleCoconut}, "Ты хочешь повесить кокос на место? Уже не выйдет"},
        {{ItemAnchor}, "По такой верёвке ты заберёшься на пальму в два счёта. Но на фига это тебе?"},
    },
};

const lim::HotspotAnswers coconut = {
    "coconut",
    "Это орех. Похоже, кокосовый",
    "К сожалению, орех - неработающая версия собеседника",
    nullptr, // picked up
    "Не стоит залезать на орех",
    {},
    "Может, лучше сначала подобрать кокос?",
    {{"picked up", "Подумав, что кокос может пригодиться, ты подбираешь его"}},
};

// Back to front. The termites are single white pixels the scene paints into
// boxes of transparent green.
// clang-format off
const lim::SceneComponent components[] = {
    lim::background(background, "palm"),
    lim::hero({200, 203}, "stand"),
    lim::hotspot(skyAnswers, {1, 2, 509, 106}),
    lim::sprite("incor", {104, 136, 23, 22}, nullptr, lim::Hidden), // an invisible button that only carries `incorClick`
    lim::sprite("termit1", {340, 74, 23, 25}, nullptr, lim::Transparent),
    lim::sprite("termit2", {335, 95, 23, 25}, nullptr, lim::Transparent),
    lim::sprite("termit3", {320, 81, 23, 25}, nullptr, lim::Transparent),
    lim::hotspot(palm, {240, 32, 209, 297}),
    lim::hotspot(coconut, {264, 311, 49, 42}, "coconut", lim::Centered | lim::Transparent),
};
// clang-format on

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Green = 0xFF00FF00; // the sprites' transparent colour

} // namespace ep2::palmScene

namespace ep2 {

TPalmForm::TPalmForm(Game &g, QWidget *parent)
    : TSceneForm(g, ScreenPalm, QStringLiteral("Под пальмой"), palmScene::components, parent),
      termitsTimer(g.platform.timers->create(30))
{
    // The base constructor has already built the components, so they can be looked up by name
    // here. The box has the size of the termit sprites in the table and must hold the whole track,
    // x 3 to 20 and y 3 to 22.
    QImage box(23, 25, QImage::Format_RGB32);
    box.fill(palmScene::Green);
    for (int i = 0; i < 3; ++i) {
        termit[i] = &(*this)[QStringLiteral("termit%1").arg(i + 1)];
        termit[i]->setPicture(box);
    }
    coconut = part("coconut");

    act(QStringLiteral("Palm"), ModeWalk, [this] { walkTo(268); });
    act(QStringLiteral("coconut"), ModeTake, [this] {
        handItem(*coconut, lim::line(palmScene::coconut, "picked up"), QStringLiteral("picCoconut"), ItemCoconut);
    });

    termitsTimer->onTick = [this] { termitsTimerTimer(); };
}

void TPalmForm::termitsTimerTimer()
{
    for (int i = 0; i < 3; ++i) {
        Termite &t = termites[i];
        termit[i]->setPixel(t.x, t.y, palmScene::White);
        // The step still holds the move that led here, so this wipes the pixel of the previous
        // tick; it has to run before the step is reversed.
        termit[i]->setPixel(t.x - t.dx, t.y - t.dy, palmScene::Green);
        // At x = 20 going right, 19 has just been wiped; the step turns to -1, x becomes 19, and
        // the next tick wipes 20. Testing for equality is enough because the steps are one pixel
        // long and the starting points lie inside the limits.
        if (t.x == 20 || t.x == 3) t.dx = -t.dx;
        if (t.y == 22 || t.y == 3) t.dy = -t.dy;
        t.x += t.dx;
        t.y += t.dy;
    }
}

void TPalmForm::onEnter()
{
    termitsTimer->start();
}

void TPalmForm::onLeave()
{
    termitsTimer->stop();
}

} // namespace ep2
