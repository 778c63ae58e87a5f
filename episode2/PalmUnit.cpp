/*
 * Builds the palm scene out of answer tables and two actions, and animates three termites on it.
 * The tables give the spoken replies; where a table holds null for taking the coconut or walking
 * to the palm, an action registered through `act` does the work instead. The termites' positions
 * live in `termites` and advance one pixel per timer tick, drawn straight into small transparent
 * pictures. The timer runs between `onEnter` and `onLeave`.
 */
#include "PalmUnit.h"

#include "AnimUnit.h"

namespace ep2 {

namespace {

const HotspotAnswers background = {
    "PalmScreen",
    "Ты находишься рядом с пальмой",
    "Ты громко кричишь, но твоей звуковой волны недостаточно, чтобы сбить кокосы",
    "Не трогай зря",
};

const HotspotAnswers sky = {
    "sky",
    "Ни облачка!",
    "Боги не слышат и людей, что уж говорить про червяков!",
    "Не достанешь",
    "А не рано еще на небо отправляться? Молодой, вроде",
};

const HotspotAnswers palm = {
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

const HotspotAnswers coconutAnswers = {
    "coconut",
    "Это орех. Похоже, кокосовый",
    "К сожалению, орех - неработающая версия собеседника",
    nullptr, // picked up
    "Не стоит залезать на орех",
    {},
    "Может, лучше сначала подобрать кокос?",
};

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Green = 0xFF00FF00; // the sprites' transparent colour

} // namespace

TPalmForm::TPalmForm(Game &g, QWidget *parent)
    : TSceneForm(g, ScreenPalm, QStringLiteral("Под пальмой"), parent), termitsTimer(g.platform.timers->create(30))
{
    addBackground(QStringLiteral("PalmScreen"), QStringLiteral("palm"), background);
    addHero(200, 203);
    addHotspot(QRect(1, 2, 509, 106), sky);
    auto &incor = add(QStringLiteral("incor"), QRect(104, 136, 23, 22));
    incor.hide(); // an invisible button that only carries `incorClick`

    // Termite boxes: all transparent green; the termites are single white pixels.
    const QPoint boxes[3] = {{340, 74}, {335, 95}, {320, 81}};
    QImage box(23, 25, QImage::Format_RGB32);
    box.fill(Green);
    for (int i = 0; i < 3; ++i) {
        termit[i] = &add(QStringLiteral("termit%1").arg(i + 1), QRect(boxes[i], QSize(23, 25)));
        termit[i]->setPicture(box);
        termit[i]->setTransparent(true);
    }
    addHotspot(QRect(240, 32, 209, 297), palm);
    coconut = &addHotspot(QRect(264, 311, 49, 42), coconutAnswers);
    coconut->setPicture(game.Animation->picture(QStringLiteral("coconut")));
    coconut->setDraw(lim::ImageComponent::Draw::Centered);
    coconut->setTransparent(true);

    // The walk stops at the first step that reaches or passes 268, not exactly on it. From 200 the
    // hero goes 230, 260, 290; from 348 he goes 318, 288, 258. No flag is passed, so nothing is
    // queued for his arrival.
    act(QStringLiteral("Palm"), ModeWalk, [this] { walkTo(268); });
    act(QStringLiteral("coconut"), ModeTake, [this] {
        handItem(*coconut, QStringLiteral("Подумав, что кокос может пригодиться, ты подбираешь его"),
                 QStringLiteral("picCoconut"), ItemCoconut);
    });

    termitsTimer->onTick = [this] { termitsTimerTimer(); };
}

void TPalmForm::termitsTimerTimer()
{
    // Each termite is drawn at its current place, its last pixel is wiped with the transparent
    // green, and only then does it turn and step. Turning before the wipe would make `t.x - t.dx`
    // point at the wrong pixel and leave a white trail.
    for (int i = 0; i < 3; ++i) {
        Termite &t = termites[i];
        termit[i]->setPixel(t.x, t.y, White);
        termit[i]->setPixel(t.x - t.dx, t.y - t.dy, Green);
        // Steps of one pixel hit the limits exactly, so equality is enough, provided a termite
        // starts within 3..20 by 3..22. The first one reaches (20, 20), turns in x, passes (19,
        // 21) to (18, 22), then turns in y as well.
        if (t.x == 20 || t.x == 3) t.dx = -t.dx;
        if (t.y == 22 || t.y == 3) t.dy = -t.dy;
        t.x += t.dx;
        t.y += t.dy;
    }
}

void TPalmForm::onEnter()
{
    // The positions are not reset here, so the termites go on from where `onLeave` stopped them.
    termitsTimer->start();
}

void TPalmForm::onLeave()
{
    termitsTimer->stop();
}

} // namespace ep2
