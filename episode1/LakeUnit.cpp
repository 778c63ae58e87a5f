/*
 * Runs the lake shore: the boulder puzzle, the flickering waves, the walk that ends at the water
 * and the pointers used by the scenes. The pole on the boulder goes to liftBoulder, which gives
 * out a third of the map and sets boulderup. From then on that flag selects the second table of
 * boulder answers. A timer drives the waves between startAnimations and FormHide. Leaving the
 * newspaper and minimising the program also pass through this window, as calls on to the newspaper
 * and the sound panel.
 */
#include "LakeUnit.h"

#include "AnimUnit.h"
#include "NewsUnit.h"
#include "SndPUnit.h"

#include "scene/HotspotAnswers.h"
#include "scene/LampPanel.h"

namespace ep1::lakeScene {

// The hotspots' answers. The pole on the boulder lifts it until it is up.
const char *const BoulderTalk = "Ты повествуешь камню о своей нелегкой жизни. Ни разу не перебив тебя, он выслушивает до конца и сочувственно молчит в ответ... (02 или уже 03?)";
// The boulder's constants are shared by boulderDown and boulderUp, so an answer that does not
// depend on the lift is worded once for both states.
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
    {{"lift", "Используя столб как рычаг, ты приподнимаешь булыжник и быстро выхватываешь из-под него верхнюю треть карты\n"
              "После этого камень грузно падает на свое место, не прищемив (что удивительно!) тебя"}},
};
// Unlike boulderDown, this table has a text for the pole. The handler bound to the pole in the
// constructor looks it up, since that handler is called both before and after the lift.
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

// Back to front. The wave sprites lie in the order they have, lowest first;
// the water lies above them, so a click on a wave is a click on the lake.
// clang-format off
const lim::SceneComponent components[] = {
    lim::hotspot(boulderDown, boulderUp, {368, 152, 169, 137}, nullptr, lim::Transparent),
    lim::hotspot(skyAnswers, {48, 0, 513, 113}, nullptr, lim::Transparent),
    // the corner of the map under the boulder: a click on it lifts nothing, it reaches the boulder
    lim::sprite("mappiece", {368, 256, 33, 33}, "mappiece", lim::Transparent | lim::NoClicks),
    lim::hero({376, 152}, "upleft"),
    lim::sprite("Wave27", {56, 176, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave1", {56, 208, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave2", {56, 240, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave3", {80, 200, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave4", {80, 264, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave5", {88, 232, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave6", {120, 216, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave7", {112, 288, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave8", {120, 240, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave9", {152, 240, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave10", {112, 264, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave11", {144, 264, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave12", {80, 296, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave13", {160, 280, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave14", {56, 272, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave15", {184, 256, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave16", {184, 304, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave17", {152, 312, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave18", {120, 312, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave19", {192, 280, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave20", {200, 328, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave21", {168, 328, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave22", {136, 336, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave23", {88, 328, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave24", {56, 328, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave25", {104, 344, 10, 10}, "wave", lim::Transparent),
    lim::sprite("Wave26", {176, 352, 10, 10}, "wave", lim::Transparent),
    lim::hotspot(water, {47, 109, 194, 254}, nullptr, lim::Transparent),
};

// The first exit, the left one, is empty because the water lies there; stepLeft stops the hero
// accordingly.
const SceneData scene = {
    ScreenLake,
    "Лимбасто - [У озера]",
    "lake",
    std::nullopt,
    SceneExit{ScreenBuilding, 72, 216, "upright"},
    {"LakeScreen",
     "Ты находишься на берегу небольшого тихого озера. Рядом лежит большой камень. Из-под камня что-то торчит, но трудно понять что.",
     "Ты громко кричишь, распугивая всех летучих крокодилов, как и предлагал товарищ из буйного отделения",
     "Не трогай зря", nullptr, {}, "Это тебе ничем не поможет"},
    components,
    false,
};
// clang-format on

} // namespace ep1::lakeScene

namespace ep1 {

TLakeForm::TLakeForm(Game &g) : TSceneWindow(g, lakeScene::scene)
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
    // Pointer and mode are set together, so that the picture the player sees matches the action a
    // click performs. The pointer has to be registered above before it can be set.
    setPointer(PointerGo);
    state.CursorMode = ModeWalk;

    boulder = part("boulder");
    sky = part("sky");
    mappiece = part("mappiece");
    lake = part("lake");
    // Waves are numbered from 1 to match their component names, so Wave[0] stays null and must not
    // be used.
    for (int i = 1; i <= 27; ++i) Wave[i] = &(*canvas)[QStringLiteral("Wave%1").arg(i)];

    // The condition is evaluated against the live flag, so the boulder's answers follow boulderup
    // without any call from liftBoulder.
    changesWhen(QStringLiteral("boulder"), [this] { return state.boulderup != 0; });
    act(QStringLiteral("boulder"), ItemPole, [this] {
        if (state.boulderup) say(QString::fromUtf8(lim::answerFor(lakeScene::boulderUp, ItemPole)));
        else liftBoulder();
    });

    WavesTimer = game.platform.timers->create(90);
    WavesTimer->onTick = [this] { WavesTimerTimer(); };
}

// The stop is tested after the move, unlike in TKipautForm::stepRight. With a target of 300, a
// hero at 316 goes to 286 and stops in the same call. With a target in the water, 256 becomes 226,
// which is below 240, and the walk ends there.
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
    // The flag is true only while the newspaper's contents exist, so choosing to walk later does
    // not ask for their release again.
    if (state.newspaperPending) game.Form1->releaseContents();
}

void TLakeForm::startAnimations()
{
    WavesTimer->setEnabled(true);
}

void TLakeForm::FormHide()
{
    // The waves keep their places, visibility and tags, so the flicker carries on from the same
    // picture.
    WavesTimer->stop();
}

void TLakeForm::WavesTimerTimer()
{
    lim::Random &random = *game.platform.random;
    // The 27 draws are made with replacement: a wave may be drawn twice in a tick, which restores
    // its visibility, while others are left alone.
    for (int draw = 0; draw < 27; ++draw) {
        // Adding 1 to a draw from 0 to 26 gives 1 to 27 and skips the null entry at 0.
        lim::ImageComponent &w = *Wave[1 + random.below(27)];
        w.setVisible(!w.isVisible());
        // About half of the draws end here, having changed only the visibility.
        if (random.below(2) != 0) continue;
        // Each wave rocks between its place and 4 px left of it.
        w.moveTo(w.left() + (w.tag == 0 ? -4 : 4), w.top());
        // The tag must change with every move. Wave1 goes from 56 to 52 with tag 1, then back to
        // 56 with tag 0; without the switch it would drift away to the left.
        w.tag = w.tag == 0 ? 1 : 0;
    }
}

// The map third is shown and enabled first, so the counter and the case, updated further down,
// find it already in place. The corner under the boulder is hidden only after the message has been
// given.
void TLakeForm::liftBoulder()
{
    lim::ImageComponent &piece = game.Chumodan->item(QStringLiteral("mapu"));
    piece.show();
    piece.setEnabled(true);
    game.playSuccessSound();
    // The lamp is lit just for the say() call and put out soon after it returns.
    Lamp->show();
    say(lim::line(lakeScene::boulderDown, "lift"));
    mappiece->hide();
    Lamp->hide();
    updateMapCounter();
    game.Chumodan->mapperClick();
    // Set last, so the boulder keeps its first answers until the lift is complete. The hint row
    // also accepts an enabled "mapu", so it counts the step as done even before this line.
    state.boulderup = 1;
}

void TLakeForm::ApplicationEvents1Minimize()
{
    // MusicOn itself is left as it is, so the player's choice is not lost by minimising.
    if (state.MusicOn) game.soundpanel->bluesplayer->stop();
}

} // namespace ep1
