#include "LakeUnit.h"

#include "AnimUnit.h"
#include "NewsUnit.h"
#include "SndPUnit.h"

#include "scene/HotspotAnswers.h"
#include "scene/LampPanel.h"

namespace ep1 {

namespace {
// clang-format off
const SceneData lakeScene = {
    ScreenLake,
    "Лимбасто - [У озера]",
    "lake",
    {376, 152},
    "upleft",
    std::nullopt,
    SceneExit{ScreenBuilding, 72, 216, "upright"},
    {"LakeScreen",
     "Ты находишься на берегу небольшого тихого озера. Рядом лежит большой камень. Из-под камня что-то торчит, но трудно понять что.",
     "Ты громко кричишь, распугивая всех летучих крокодилов, как и предлагал товарищ из буйного отделения",
     "Не трогай зря", nullptr, {}, "Это тебе ничем не поможет"},
    false,
};
// clang-format on

// The hotspots' answers. The pole on the boulder lifts it until it is up.
const char *const BoulderTalk = "Ты повествуешь камню о своей нелегкой жизни. Ни разу не перебив тебя, он выслушивает до конца и сочувственно молчит в ответ... (02 или уже 03?)";
const char *const BoulderTake = "Тяжелый, б-блин, - вру-ч-ч-ную не п-п-поднимешь";
const char *const BoulderWalk = "Тебе в лом лезть на такую высоту - ты милиционер, а не какой-нибудь там альпинист";
const char *const BoulderShovel = "И лезвие погнётся, и ручка поломается";
const char *const BoulderItem = "Это тебе не поможет";

// clang-format off
const lim::HotspotAnswers boulderDown = {
    "boulder",
    "Булыжник как булыжник. Лежит, никого не трогает. И ты его не стронешь. Хотя под ним что-то есть",
    BoulderTalk, BoulderTake, BoulderWalk,
    {{{ItemShovel}, BoulderShovel}},
    BoulderItem,
};
const lim::HotspotAnswers boulderUp = {
    "boulder",
    "Булыжник как булыжник. Лежит, никого не трогает. Но теперь под ним ничего нет. Поэтому он тебе больше не нужен",
    BoulderTalk, BoulderTake, BoulderWalk,
    {{{ItemPole}, "На фига теперь поднимать такую тяжесть"}, {{ItemShovel}, BoulderShovel}},
    BoulderItem,
};
// clang-format on
const lim::HotspotAnswers water = {
    "lake",
    "Спокойная вода. Желтый песок. Скоро отпуск... Но сейчас - РАБОТАТЬ! (Если это можно так назвать)",
    "Вода понимающе плещет",
    "Оставь воду в озере - не таскай её с собой",
    "Ты занят. Тебе некогда купаться",
    {{{ItemPole}, "Глубина прибрежной зоны 0.51824765 столба"},
     {{ItemShovel}, "Милиция не занимается рытьём каналов, а следит за порядком (по крайней мере, должна)"}},
    "Не загрязняй воду! (Дальше некуда)",
};
const char *const LiftText = "Используя столб как рычаг, ты приподнимаешь булыжник и быстро выхватываешь из-под него верхнюю треть карты\n"
                             "После этого камень грузно падает на свое место, не прищемив (что удивительно!) тебя";

// The wave sprites in the order they lie, lowest first.
// clang-format off
const struct { int number, left, top; } waves[] = {
    {27, 56, 176}, {1, 56, 208}, {2, 56, 240}, {3, 80, 200}, {4, 80, 264}, {5, 88, 232}, {6, 120, 216},
    {7, 112, 288}, {8, 120, 240}, {9, 152, 240}, {10, 112, 264}, {11, 144, 264}, {12, 80, 296},
    {13, 160, 280}, {14, 56, 272}, {15, 184, 256}, {16, 184, 304}, {17, 152, 312}, {18, 120, 312},
    {19, 192, 280}, {20, 200, 328}, {21, 168, 328}, {22, 136, 336}, {23, 88, 328}, {24, 56, 328},
    {25, 104, 344}, {26, 176, 352},
};
// clang-format on
} // namespace

TLakeForm::TLakeForm(Game &g) : TSceneWindow(g, lakeScene)
{
    // The first scene made registers the pointers of all five.
    lim::registerActionPointers(game.cursors, QStringLiteral(":/ep1/cursors"), PointerRight);
    // clang-format off
    static const struct { int number; const char *name; int x, y; } items[] = {
        {PointerTablet, "TABLET", 15, 15}, {PointerPole, "POLE", 4, 4},
        {PointerShovel, "SHOVEL", 5, 5}, {PointerDogFood, "DOGFOOD", 15, 15},
    };
    // clang-format on
    for (const auto &p : items)
        game.cursors.add(p.number, QStringLiteral(":/ep1/cursors/%1.svg").arg(QLatin1String(p.name)), {p.x, p.y});
    setPointer(PointerGo);
    state.CursorMode = ModeWalk;

    auto hotspot = [this](const char *name, QRect r, void (TLakeForm::*down)(Qt::MouseButton)) {
        lim::ImageComponent &c = canvas->add(QLatin1String(name), r);
        c.setTransparent(true);
        c.onMouseDown = [this, down](Qt::MouseButton b, QPoint) { (this->*down)(b); };
        return &c;
    };
    boulder = hotspot("boulder", {368, 152, 169, 137}, &TLakeForm::boulderMouseDown);
    sky = hotspot("sky", {48, 0, 513, 113}, &TLakeForm::skyMouseDown);
    mappiece = &canvas->add(QStringLiteral("mappiece"), {368, 256, 33, 33});
    mappiece->setPicture(game.Animation->picture(QStringLiteral("mappiece")));
    mappiece->setTransparent(true);
    mappiece->setEnabled(false); // a click on the corner lifts nothing: it reaches the boulder

    addHero();

    const QImage &wave = game.Animation->picture(QStringLiteral("wave"));
    for (const auto &w : waves) {
        lim::ImageComponent &c = canvas->add(QStringLiteral("Wave%1").arg(w.number), {w.left, w.top, 10, 10});
        c.setPicture(wave);
        c.setTransparent(true);
        Wave[w.number] = &c;
    }
    // The water lies above the waves, so a click on a wave is a click on the lake.
    lake = hotspot("lake", {47, 109, 194, 254}, &TLakeForm::lakeMouseDown);

    WavesTimer = game.platform.timers->create(90);
    WavesTimer->onTick = [this] { WavesTimerTimer(); };
}

void TLakeForm::stepLeft()
{
    worm->setPicture(game.Animation->picture(StepPhase ? QStringLiteral("upleft") : QStringLiteral("downleft")));
    if (worm->left() > 240) worm->moveTo(worm->left() - 30, worm->top());
    StepPhase = !StepPhase;
    if (worm->left() > WalkTargetX && worm->left() >= 240) return;
    stopWalk();
}

void TLakeForm::walkSelected()
{
    if (state.newspaperPending) game.Form1->releaseContents();
}

void TLakeForm::startAnimations()
{
    WavesTimer->setEnabled(true);
}

void TLakeForm::FormHide()
{
    WavesTimer->stop();
}

void TLakeForm::WavesTimerTimer()
{
    lim::Random &random = *game.platform.random;
    for (int draw = 0; draw < 27; ++draw) {
        lim::ImageComponent &w = *Wave[1 + random.below(27)];
        w.setVisible(!w.isVisible());
        if (random.below(2) != 0) continue;
        // Each wave rocks between its place and 4 px left of it.
        w.moveTo(w.left() + (w.tag == 0 ? -4 : 4), w.top());
        w.tag = w.tag == 0 ? 1 : 0;
    }
}

void TLakeForm::boulderMouseDown(Qt::MouseButton button)
{
    if (otherButton(button)) return;
    if (state.CursorMode == ItemPole && !state.boulderup) {
        liftBoulder();
        return;
    }
    say(QString::fromUtf8(lim::answerFor(state.boulderup ? boulderUp : boulderDown, state.CursorMode)));
}

void TLakeForm::liftBoulder()
{
    lim::ImageComponent &piece = game.Chumodan->item(QStringLiteral("mapu"));
    piece.show();
    piece.setEnabled(true);
    game.playSuccessSound();
    Lamp->show();
    say(QString::fromUtf8(LiftText));
    mappiece->hide();
    Lamp->hide();
    updateMapCounter();
    game.Chumodan->mapperClick();
    state.boulderup = 1;
}

void TLakeForm::lakeMouseDown(Qt::MouseButton button)
{
    if (otherButton(button)) return;
    say(QString::fromUtf8(lim::answerFor(water, state.CursorMode)));
}

void TLakeForm::skyMouseDown(Qt::MouseButton button)
{
    if (otherButton(button)) return;
    say(QString::fromUtf8(lim::answerFor(skyAnswers, state.CursorMode)));
}

void TLakeForm::ApplicationEvents1Minimize()
{
    if (state.MusicOn) game.soundpanel->bluesplayer->stop();
}

} // namespace ep1
