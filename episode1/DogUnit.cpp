/*
 * Runs the scene where a dog bars the way until it is fed the mixed dog food, after which the
 * doghouse can be searched for the bottom third of the map. Whether the dog sleeps is read from
 * the visibility of `asleep`, and whether the third is found from the case, so neither has a flag
 * of its own here. Plain replies come from the answer tables, and the handlers set with act()
 * cover the clicks that depend on this state. Two timers make a star glint while the dog is awake.
 */
#include "DogUnit.h"

#include "AnimUnit.h"

namespace ep1 {

namespace {

// clang-format off
const SceneData dogYard = {
    ScreenDog,
    "Лимбасто - [У собачьей будки]",
    "doghouse",
    {192, 216},
    "upright",
    SceneExit{ScreenBuilding, 376, 216, "upleft"},
    SceneExit{ScreenKipaut, 72, 216, "upright"},
    {"DogScreen",
     "Ты находишься рядом с конурой. Злобный червепёс преграждает путь и как-то жадно на тебя смотрит",
     "Ты громко кричишь. Даже эхо не отвечает",
     "Не трогай зря", nullptr, {}, "Это тебе ничем не поможет"},
};
// clang-format on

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

const lim::HotspotAnswers doghouseWithPiece = {
    "doghouse",
    "Ты видишь что-то на полу собачьей будки",
    "Никого нет дома! Хозяин на улице!",
    nullptr, // searched while the dog sleeps
    nullptr, // the dog, or the size of the doghouse
    {},
    "Это тебе не поможет",
};

// Differs from the row before it only in the look text. The null take and walk texts in both rows
// are answered by doghouseTake() and doghouseWalk().
const lim::HotspotAnswers doghouseEmpty = {
    "doghouse",
    "Конура как конура",
    "Никого нет дома! Хозяин на улице!",
    nullptr,
    nullptr,
    {},
    "Это тебе не поможет",
};

const char *const stayAlive = "Нет! Ты должен оставаться в живых!";

} // namespace

TDogForm::TDogForm(Game &g)
    : TSceneWindow(g, dogYard), starTimer(g.platform.timers->create(6000)), blinkTimer(g.platform.timers->create(800))
{
    starTimer->onTick = [this] { starTimerTimer(); };
    blinkTimer->onTick = [this] { blinkTimerTimer(); };

    sky = &addHotspot({48, 0, 513, 113}, skyAnswers);
    star = &canvas->add(QStringLiteral("star"), {392, 307, 11, 11});
    star->setPicture(game.Animation->picture(QStringLiteral("star")));
    star->setTransparent(true);
    star->hide();
    asleep = &addHotspot({363, 234, 128, 113}, asleepRow);
    asleep->setPicture(game.Animation->picture(QStringLiteral("asleep")));
    asleep->hide();
    // Two pixels wider than drawn at first: to the scene picture's right edge,
    // so no ground behind the dog can be clicked.
    block = &addHotspot({376, 104, 182, 257}, blockRow);
    // The dog and the doghouse both lie within the rectangle of `block` (x 376 to 558, y 104 to
    // 361), so the three overlap for as long as the dog is awake.
    dog = &addHotspot({376, 296, 81, 65}, dogRow);
    doghouse = &addHotspot({456, 224, 73, 105}, doghouseWithPiece, doghouseEmpty, [this] { return bottomPieceFound(); });
    walkPointerOver(*doghouse);
    // What the look into the doghouse sees; only drawn, so a click reaches the doghouse.
    kennelMap = &canvas->add(QStringLiteral("kennelMap"), {481, 308, 24, 12});
    kennelMap->setPicture(game.Animation->picture(QStringLiteral("kennelMap")));
    kennelMap->setTransparent(true);
    kennelMap->setEnabled(false);
    addHero();

    // `surprize` is set when the tablets are mixed into the food in the case; without it the dog
    // refuses the food and the item stays in the hand.
    act(QStringLiteral("dog"), ItemDogFood, [this] {
        if (state.surprize) feed();
        else say(QStringLiteral("Такого злого пса едой не приручишь"));
    });
    act(QStringLiteral("doghouse"), ModeTake, [this] { doghouseTake(); });
    act(QStringLiteral("doghouse"), ModeWalk, [this] { doghouseWalk(); });
}

TDogForm::~TDogForm() = default;

// Chosen anew at each call, so the general replies change as soon as feed() shows `asleep`.
const lim::HotspotAnswers &TDogForm::screenAnswers() const
{
    return asleep->isVisible() ? yardWithDogAsleep : TSceneWindow::screenAnswers();
}

void TDogForm::feed()
{
    say(QStringLiteral("Ты даёшь псу жрачку с сюрпризом. Он проглатывает всё, вместе с банкой..."));
    dog->hide();
    block->hide();
    asleep->show();
    successSignal(QStringLiteral("...и сладко и крепко засыпает - путь открыт!"));
    game.Chumodan->item(QStringLiteral("PicDogfood")).hide(); // eaten, tin and all
    // Walk with nothing in the hand; the icons stay as they were.
    setPointer(PointerGo);
    // The hand still held the dog food, which is no longer in the case, so the mode must change
    // along with the pointer.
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
    // Four cases: with the third found there is one reply, plus a warning if the dog is awake;
    // with it not found, an awake dog gives only the warning, and a sleeping one lets the search
    // succeed.
    const bool sleeping = asleep->isVisible();
    if (bottomPieceFound()) {
        say(QStringLiteral("Тебе больше незачем рыться в собачьей будке"));
        if (!sleeping) say(QString::fromUtf8(stayAlive));
        return;
    }
    if (!sleeping) {
        say(QString::fromUtf8(stayAlive));
        return;
    }
    successSignal(QStringLiteral("Обшарив собачью будку, ты находишь нижнюю треть карты"));
    lim::ImageComponent &mapd = game.Chumodan->item(QStringLiteral("mapd"));
    mapd.show();
    // Enabling is what counts as found; show() only makes the third visible. It must come before
    // mapperClick(), which returns unless three are enabled: with two found earlier, this one
    // makes three and the congratulation opens.
    mapd.setEnabled(true);
    kennelMap->hide();
    updateMapCounter();
    game.Chumodan->mapperClick();
}

void TDogForm::doghouseWalk()
{
    say(block->isVisible() ? QStringLiteral("Червепёс тебя сожрёт!") : QStringLiteral("Не поместишься"));
}

void TDogForm::stepRight()
{
    // The picture and StepPhase alternate on each call, even when the dog keeps the hero from
    // moving.
    worm->setPicture(game.Animation->picture(StepPhase ? QStringLiteral("upright") : QStringLiteral("downright")));
    // The chain reaches this far: the awake dog lets nobody past.
    if (asleep->isVisible() || worm->left() < 184) worm->moveTo(worm->left() + 30, worm->top());
    StepPhase = !StepPhase;
    if (worm->left() >= 185 && block->isVisible()) say(QStringLiteral("Червепёс преграждает путь и почему-то облизывается"));
    // The walk goes on while the target is still ahead and the hero's right edge, left plus 190,
    // is within 558. With the dog asleep, steps of 30 from 192 reach 342 (edge 532) and then 372
    // (edge 562), where the walk stops even if the target is farther.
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
