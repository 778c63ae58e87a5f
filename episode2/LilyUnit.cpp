/*
 * Runs the lily scene: its spoken answers, the pollen, the cellar door and the crawling termites.
 * The answer tables feed the components table, which the constructor hands to the base form; it
 * then registers with act() the replies that depend on the game state. Those handlers read the
 * state to pick a line and hand the larger steps to collectPollen() and openDoor(). Entering the
 * cellar takes two stages: a walk click passes a flag to walkTo(), and arrived() takes the passage
 * if that flag is set. The termite timer runs only between onEnter() and onLeave().
 */
#include "LilyUnit.h"

#include "AnimUnit.h"
#include "MainUnit.h"

#include <QFrame>

namespace ep2::lilyScene {

const lim::HotspotAnswers background = {
    "LilyScreen",
    "Ты находишься рядом со входом в подвал",
    "Не ори",
    "Не трогай зря",
};

const lim::HotspotAnswers lily = {
    "Lily",
    "Белая лилия",
    "Ей что ни скажи - она всё кивает. Но от ветра",
    "Ты дёргаешь стебель лилии, в ответ на что пыльца с неё сыпется на землю",
    nullptr, // walks to the lily
    {
        {{ItemKnife, ItemScrewdriver, ItemCan}, "Интересно, а экологическая милиция может арестовывать обычную?"},
        {{ItemBeer}, "\"Поливание растений пивом приводит к окосению их стеблей!\""},
    },
    nullptr, // the cup catches the pollen
    {
        {"pollen", "Ты подставил стакан под тычинки лилии и встряхнул её. Теперь в твоём стакане есть пыльца лилии"},
        {"pollen taken", "Ты уже взял от лилии всё, что тебе нужно"},
    },
};

const lim::HotspotAnswers bugs = {
    "Bugs",
    "Да это ж, блин, самый настоящий термитник!",
    "Термиты так заняты своими делами, что не обращают внимания на твою рафинированную речь",
    "Засунешь руку - высунешь полруки",
    "Не лезь к ним. Не надо. Лучше живи дальше",
};

// The names in the last list are lookup keys: the handlers fetch a line with lim::line() and the
// same string, so a key renamed here has to be renamed there too.
const lim::HotspotAnswers doorAnswers = {
    "door",
    "Это дверь, ведущая в подвал",
    "\"Милиция, откройте!..\"\nНе открывают",
    nullptr, // locked or open
    nullptr, // walks to the door, and in when it is open
    {},
    nullptr, // the knife, the screwdriver and the key act in code
    {
        {"locked", "Закрыто на замок!"},
        {"open", "Заходи!"},
        {"forced", "Тщетные попытки взломать замок к успеху не приводят, недаром они тщетные"},
        {"key rusty", "Ключ слишком ржавый, поэтому он не может открыть замок"},
        {"key turns", "Ты вставляешь ключ в замочную скважину, поворачиваешь его, и..."},
        {"half falls", "...полдвери, отламываясь, летят вниз и с грохотом приземляются на дно подвала!"},
        {"half hangs", "...а оставшиеся полдвери повисают на петлях.\n(и на хрена был нужен ключ?)"},
        {"key again", "Теперь-то зачем ?"},
    },
};

// Back to front; the pictures come when the scene is first shown. The
// termites are white dots the scene paints on lime that is not drawn.
// clang-format off
const lim::SceneComponent components[] = {
    lim::background(background, "lilyScreen", lim::WhenSeen),
    lim::hotspot(skyAnswers, {1, 2, 509, 106}),
    lim::hotspot(lily, {368, 152, 105, 177}),
    lim::hotspot(doorAnswers, {24, 288, 240, 63}, TLilyForm::DoorLocked, lim::Centered | lim::Transparent | lim::WhenSeen | lim::Door),
    lim::hotspot(bugs, {256, 152, 47, 40}, nullptr, lim::Transparent),
    lim::hero({284, 203}, "stand"),
};
// clang-format on

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Lime = 0xFF00FF00; // the termite layer's transparent colour

// The box the termites keep to inside their 47 x 40 layer.
constexpr int BoxLeft = 3, BoxRight = 44, BoxTop = 3, BoxBottom = 37;

} // namespace ep2::lilyScene

namespace ep2 {

TLilyForm::TLilyForm(Game &g, QWidget *parent)
    : TSceneForm(g, ScreenLily, QStringLiteral("У белой лилии"), lilyScene::components, parent),
      BugTimer(g.platform.timers->create(30))
{
    Lily = part("Lily");
    door = part("door");
    Bugs = part("Bugs");
    // All lime: only the white termites show over the mound painted beneath.
    QImage layer(47, 40, QImage::Format_RGB32);
    // The layer has the 47 x 40 size of the Bugs hotspot, so termite coordinates count from that
    // hotspot's top left corner.
    layer.fill(lilyScene::Lime);
    Bugs->setPicture(layer);

    auto &random = *g.platform.random;
    // Draws again until the step is -1 or +1. With both steps zero a termite would wipe the very
    // dot it had just drawn.
    auto direction = [&random] {
        int d = 0;
        while (d == 0) d = random.below(3) - 1;
        return d;
    };
    // The spans are the box's width and height counting both edges: 44 - 3 + 1 = 42 columns and 37
    // - 3 + 1 = 35 rows. Starting inside matters, because the turn at an edge tests for equality.
    for (Termite &t : termites) {
        t.x = lilyScene::BoxLeft + random.below(42);
        t.y = lilyScene::BoxTop + random.below(35);
        t.dx = direction();
        t.dy = direction();
    }
    BugTimer->onTick = [this] { BugTimerTimer(); };

    act(QStringLiteral("Lily"), ModeWalk, [this] { walkTo(284); });
    act(QStringLiteral("Lily"), ItemBeaker, [this] {
        if (state.bk_powder) say(lim::line(lilyScene::lily, "pollen taken"));
        else collectPollen();
    });

    act(QStringLiteral("door"), ModeTake, [this] {
        say(lim::line(lilyScene::doorAnswers, state.podval_closed ? "locked" : "open"));
    });
    act(QStringLiteral("door"), ModeWalk, [this] {
        // The flag is handed over only while the door is open; with nullptr the hero just walks to
        // the door and arrived() does nothing.
        walkTo(52, state.podval_closed ? nullptr : &enter_cellar);
        // The cellar's hero waits up under the lid for the fall.
        game.scene(ScreenPodval)->worm->moveTo(172, -17);
    });
    const auto force = [this] {
        if (state.podval_closed) say(lim::line(lilyScene::doorAnswers, "forced"));
        else incorClick();
    };
    act(QStringLiteral("door"), ItemKnife, force);
    act(QStringLiteral("door"), ItemScrewdriver, force);
    // Rust is tested first, so a rusty key gets its own line whatever the door's state. A clean
    // key opens a closed door, and after that only gets the "key again" line.
    act(QStringLiteral("door"), ItemPodvalKey, [this] {
        if (state.key_rusty) say(lim::line(lilyScene::doorAnswers, "key rusty"));
        else if (state.podval_closed) openDoor();
        else say(lim::line(lilyScene::doorAnswers, "key again"));
    });
}

void TLilyForm::collectPollen()
{
    game.MainForm->idea->show();
    game.playCorrectSound();
    say(lim::line(lilyScene::lily, "pollen"));
    state.bk_powder = 1;
    game.MainForm->idea->hide();
}

// Each picture is set before the line that tells of it, so the door on screen matches the words.
// The lamp is lit for the whole sequence and goes out once the state says open.
void TLilyForm::openDoor()
{
    const TAnimation &art = *game.Animation;
    game.MainForm->idea->show();
    game.playCorrectSound();
    say(lim::line(lilyScene::doorAnswers, "key turns"));
    door->setPicture(art.picture(QString::fromUtf8(DoorHalfBroken)));
    say(lim::line(lilyScene::doorAnswers, "half falls"));
    door->setPicture(art.picture(QString::fromUtf8(DoorBroken)));
    say(lim::line(lilyScene::doorAnswers, "half hangs"));
    state.podval_closed = 0;
    game.MainForm->idea->hide();
}

void TLilyForm::arrived()
{
    if (!enter_cellar) return;
    // Cleared before the passage is taken, so a later arrival in this scene does not lead into the
    // cellar again.
    enter_cellar = false;
    game.takePassage(ScreenPodval);
}

void TLilyForm::clearPending()
{
    enter_cellar = false;
}

void TLilyForm::BugTimerTimer()
{
    // Only the first few move each tick, so the low-numbered termites are the busiest.
    const int moving = 4 + game.platform.random->below(17);
    // The count runs from 4 to 4 + 16 = 20, which is just the size of the array; a larger range
    // would read past its end.
    for (int i = 0; i < moving; ++i) {
        Termite &t = termites[i];
        // Draws the dot where the termite is now and wipes the one a step behind. At x = 10 with
        // dx = +1, pixel 10 turns white and pixel 9 lime.
        Bugs->setPixel(t.x, t.y, lilyScene::White);
        Bugs->setPixel(t.x - t.dx, t.y - t.dy, lilyScene::Lime);
        // Turning comes after the wipe, which needs the old direction. At x = 44 with dx = +1,
        // pixel 43 is wiped, dx becomes -1 and x becomes 43; the next move then wipes 44. Wiping
        // reaches at most one pixel outside the box, still within the layer.
        if (t.x == lilyScene::BoxLeft) t.dx = +1;
        if (t.x == lilyScene::BoxRight) t.dx = -1;
        if (t.y == lilyScene::BoxTop) t.dy = +1;
        if (t.y == lilyScene::BoxBottom) t.dy = -1;
        t.x += t.dx;
        t.y += t.dy;
    }
}

void TLilyForm::onEnter()
{
    BugTimer->setEnabled(true);
}

void TLilyForm::onLeave()
{
    // The positions stay in the array, so the termites crawl on from the same places at the next
    // visit.
    BugTimer->stop();
}

} // namespace ep2
