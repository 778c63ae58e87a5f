#include "DogUnit.h"

#include "AnimUnit.h"

namespace ep1::dogScene {

// clang-format off
const lim::HotspotAnswers yardWithDogAsleep = {
    "DogScreen",
    "Ты находишься рядом с конурой. Злобный червепёс спит так крепко, что сейчас он безопасен",
    "Ты громко кричишь. Даже эхо не отвечает",
    "Не трогай зря", nullptr, {}, "Это тебе ничем не поможет",
};
// clang-format on

const lim::HotspotAnswers blockRow = {
    "block",
    "Ты находишься рядом с конурой. Злобный червепёс преграждает путь и как-то жадно на тебя смотрит",
    "Ты громко кричишь. Даже эхо не отвечает",
    "Не трогай зря",
    "Мимо червепса живым не пройдешь",
    {},
    "Это тебе ничем не поможет",
    {{"in the way", "Червепёс преграждает путь и почему-то облизывается"}},
};

const lim::HotspotAnswers dogRow = {
    "dog",
    "Червепёс зол настолько, что не кусается, а сразу сжирает",
    "- Хороший пёсик...\n- Рррр. Хавчик пришел! Гав! Гав!",
    "Этого пёсика гладить не стоит. Нет, он не кусается - он просто сжирает",
    "Лучше держаться подальше",
    {{{ItemTablets}, "Червепёс не настолько глуп, чтобы просто так сожрать снотворное на посту"},
     {{ItemPole}, "Сначала червепёс перегрызёт твою железную дубинку, а потом тебя самого"},
     {{ItemShovel}, "Червепёс только так схавает лопату и тебя вместе с ней и сыт не будет"}},
    // the dog food: refused, or eaten when the tablets are in it
    nullptr,
    {
        {"refused", "Такого злого пса едой не приручишь"},
        {"eaten", "Ты даёшь псу жрачку с сюрпризом. Он проглатывает всё, вместе с банкой..."},
        {"asleep", "...и сладко и крепко засыпает - путь открыт!"},
    },
};

const lim::HotspotAnswers asleepRow = {
    "asleep",
    "Червепёс будет очень долго спать очень крепко",
    "Не ори ему на ухо - всё равно он ещё долго не проснётся",
    "Спит так, что не растолкаешь",
    "Не надо на него наступать",
    {{{ItemPole, ItemShovel}, "Втихаря убить? А что он тебе сделал? Пусть себе спит - он и так тебе уже не мешает"}},
    nullptr, // the tablets and the dog food: no answer
};

// Searched or walked into, the doghouse answers by the dog.
const char *const stayAlive = "Нет! Ты должен оставаться в живых!";
const char *const dogEatsYou = "Червепёс тебя сожрёт!";
const char *const noRoom = "Не поместишься";

const lim::HotspotAnswers doghouseWithPiece = {
    "doghouse",
    "Ты видишь что-то на полу собачьей будки",
    "Никого нет дома! Хозяин на улице!",
    nullptr, // searched while the dog sleeps
    nullptr, // the dog, or the size of the doghouse
    {},
    "Это тебе не поможет",
    {
        {"found", "Обшарив собачью будку, ты находишь нижнюю треть карты"},
        {"stay alive", stayAlive},
        {"dog awake", dogEatsYou},
        {"dog asleep", noRoom},
    },
};

const lim::HotspotAnswers doghouseEmpty = {
    "doghouse",
    "Конура как конура",
    "Никого нет дома! Хозяин на улице!",
    nullptr,
    nullptr,
    {},
    "Это тебе не поможет",
    {
        {"searched", "Тебе больше незачем рыться в собачьей будке"},
        {"stay alive", stayAlive},
        {"dog awake", dogEatsYou},
        {"dog asleep", noRoom},
    },
};

// Back to front. Whether the dog sleeps is the visibility of `asleep`, `dog` and `block`.
// clang-format off
const lim::SceneComponent components[] = {
    lim::hotspot(skyAnswers, {48, 0, 513, 113}),
    lim::sprite("star", {392, 307, 11, 11}, "star", lim::Transparent | lim::Hidden),
    lim::hotspot(asleepRow, {363, 234, 128, 113}, "asleep", lim::Hidden),
    // Two pixels wider than drawn at first: to the scene picture's right edge,
    // so no ground behind the dog can be clicked.
    lim::hotspot(blockRow, {376, 104, 182, 257}),
    lim::hotspot(dogRow, {376, 296, 81, 65}),
    lim::hotspot(doghouseWithPiece, doghouseEmpty, {456, 224, 73, 105}, nullptr, lim::WalkPointer),
    // What the look into the doghouse sees; only drawn, so a click reaches the doghouse.
    lim::sprite("kennelMap", {481, 308, 24, 12}, "kennelMap", lim::Transparent | lim::NoClicks),
    lim::hero({192, 216}, "upright"),
};

const SceneData scene = {
    ScreenDog,
    "Лимбасто - [У собачьей будки]",
    "doghouse",
    SceneExit{ScreenBuilding, 376, 216, "upleft"},
    SceneExit{ScreenKipaut, 72, 216, "upright"},
    {"DogScreen",
     "Ты находишься рядом с конурой. Злобный червепёс преграждает путь и как-то жадно на тебя смотрит",
     "Ты громко кричишь. Даже эхо не отвечает",
     "Не трогай зря", nullptr, {}, "Это тебе ничем не поможет"},
    components,
    true,
    &yardWithDogAsleep,
};
// clang-format on

} // namespace ep1::dogScene

namespace ep1 {

TDogForm::TDogForm(Game &g)
    : TSceneWindow(g, dogScene::scene), starTimer(g.platform.timers->create(6000)), blinkTimer(g.platform.timers->create(800))
{
    starTimer->onTick = [this] { starTimerTimer(); };
    blinkTimer->onTick = [this] { blinkTimerTimer(); };

    sky = part("sky");
    star = part("star");
    asleep = part("asleep");
    block = part("block");
    dog = part("dog");
    doghouse = part("doghouse");
    kennelMap = part("kennelMap");

    changesWhen(QStringLiteral("DogScreen"), [this] { return asleep->isVisible(); });
    changesWhen(QStringLiteral("doghouse"), [this] { return bottomPieceFound(); });
    act(QStringLiteral("dog"), ItemDogFood, [this] {
        if (state.surprize) feed();
        else say(lim::line(dogScene::dogRow, "refused"));
    });
    act(QStringLiteral("doghouse"), ModeTake, [this] { doghouseTake(); });
    act(QStringLiteral("doghouse"), ModeWalk, [this] { doghouseWalk(); });
}

TDogForm::~TDogForm() = default;

void TDogForm::feed()
{
    say(lim::line(dogScene::dogRow, "eaten"));
    dog->hide();
    block->hide();
    asleep->show();
    successSignal(lim::line(dogScene::dogRow, "asleep"));
    game.Chumodan->item(QStringLiteral("PicDogfood")).hide(); // eaten, tin and all
    // Walk with nothing in the hand; the icons stay as they were.
    setPointer(PointerGo);
    state.CursorMode = ModeWalk;
    starTimer->stop();
    blinkTimer->stop();
    star->hide(); // a glint lit at this moment would stay on the sleeping dog
}

bool TDogForm::bottomPieceFound() const
{
    return game.Chumodan->item(QStringLiteral("mapd")).isEnabled();
}

void TDogForm::doghouseTake()
{
    const bool sleeping = asleep->isVisible();
    if (bottomPieceFound()) {
        say(lim::line(dogScene::doghouseEmpty, "searched"));
        if (!sleeping) say(lim::line(dogScene::doghouseEmpty, "stay alive"));
        return;
    }
    if (!sleeping) {
        say(lim::line(dogScene::doghouseWithPiece, "stay alive"));
        return;
    }
    successSignal(lim::line(dogScene::doghouseWithPiece, "found"));
    lim::ImageComponent &mapd = game.Chumodan->item(QStringLiteral("mapd"));
    mapd.show();
    mapd.setEnabled(true);
    kennelMap->hide();
    updateMapCounter();
    game.Chumodan->mapperClick();
}

void TDogForm::doghouseWalk()
{
    const lim::HotspotAnswers &row = bottomPieceFound() ? dogScene::doghouseEmpty : dogScene::doghouseWithPiece;
    say(lim::line(row, block->isVisible() ? "dog awake" : "dog asleep"));
}

void TDogForm::stepRight()
{
    worm->setPicture(game.Animation->picture(StepPhase ? QStringLiteral("upright") : QStringLiteral("downright")));
    // The chain reaches this far: the awake dog lets nobody past. Awake is
    // the sleeping dog not shown: a saved game may lack the block that
    // goes with it, and the hero must not tread on the spot for ever.
    // One mark for the step and the stop: with two, a hero a file left at 184
    // would neither step nor be stopped.
    const bool awake = !asleep->isVisible();
    constexpr int ChainReach = 185;
    if (!awake || worm->left() < ChainReach) worm->moveTo(worm->left() + 30, worm->top());
    StepPhase = !StepPhase;
    if (worm->left() >= ChainReach && awake) say(lim::line(dogScene::blockRow, "in the way"));
    if (worm->left() < WalkTargetX && worm->left() + 190 <= 558) return;
    stopWalk();
}

void TDogForm::walkSelected()
{
    // Follows the case, also after a saved game has been restored.
    kennelMap->setVisible(!bottomPieceFound());
}

// ---- the glint ----

void TDogForm::startAnimations()
{
    // A sleeping dog means no glint, so both timers stop. Otherwise a pause already running is
    // left alone, and repeated calls do not lengthen it.
    if (asleep->isVisible()) {
        starTimer->stop();
        blinkTimer->stop();
    } else if (!starTimer->isActive()) {
        starTimer->start();
        blinkTimer->stop();
    }
}

void TDogForm::settleGlint()
{
    // With the dog asleep the star and timers are put out even if the window is hidden; with it
    // awake, the timers are started only for a visible window.
    if (asleep->isVisible()) star->hide();
    if (asleep->isVisible() || isVisible()) startAnimations();
}

void TDogForm::starTimerTimer()
{
    // The pause fires once and hands over to the blink timer, so the two take turns.
    blinkTimer->start();
    starTimer->stop();
}

void TDogForm::blinkTimerTimer()
{
    // The first tick lights the star and returns; the second, 800 ms later, puts it out and starts
    // the pause again. One round takes 6000 + 800 + 800 = 7600 ms, with the star lit for 800 of
    // them.
    star->setVisible(!star->isVisible());
    if (star->isVisible()) return;
    starTimer->start();
    blinkTimer->stop();
}

} // namespace ep1
