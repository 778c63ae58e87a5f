/*
 * Builds the scene by the cellar door and answers what the player does there. The constructor
 * places the hotspots and ties modes and items to handlers, while the pictures wait for the first
 * showing. `state.podval_closed` decides how the door answers and which picture it starts with;
 * `openDoor` clears it. A walk to the open door goes through `enter_cellar`, which `arrived` turns
 * into the passage and `clearPending` cancels. The termites are single pixels in one small image,
 * redrawn by `BugTimer` between `onEnter` and `onLeave`.
 */
#include "LilyUnit.h"

#include "AnimUnit.h"
#include "MainUnit.h"

#include <QFrame>

namespace ep2 {

namespace {

const HotspotAnswers background = {
    "LilyScreen",
    "Ты находишься рядом со входом в подвал",
    "Не ори",
    "Не трогай зря",
};

const HotspotAnswers sky = {
    "sky",
    "Ни облачка!",
    "Боги не слышат и людей, что уж говорить про червяков!",
    "Не достанешь",
    "А не рано еще на небо отправляться? Молодой, вроде",
};

const HotspotAnswers lily = {
    "Lily",
    "Белая лилия",
    "Ей что ни скажи - она всё кивает. Но от ветра",
    "Ты дёргаешь стебель лилии, в ответ на что пыльца с неё сыпется на землю",
    nullptr, // walks to the lily
    {
        {{ItemKnife, ItemScrewdriver, ItemCan}, "Интересно, а экологическая милиция может арестовывать обычную?"},
        {{ItemBeer}, "\"Поливание растений пивом приводит к окосению их стеблей!\""},
    },
};

const HotspotAnswers bugs = {
    "Bugs",
    "Да это ж, блин, самый настоящий термитник!",
    "Термиты так заняты своими делами, что не обращают внимания на твою рафинированную речь",
    "Засунешь руку - высунешь полруки",
    "Не лезь к ним. Не надо. Лучше живи дальше",
};

const HotspotAnswers doorAnswers = {
    "door",
    "Это дверь, ведущая в подвал",
    "\"Милиция, откройте!..\"\nНе открывают",
    nullptr, // locked or open
    nullptr, // walks to the door, and in when it is open
};

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Lime = 0xFF00FF00; // the termite layer's transparent colour

// The box the termites keep to inside their 47 x 40 layer.
constexpr int BoxLeft = 3, BoxRight = 44, BoxTop = 3, BoxBottom = 37;

} // namespace

TLilyForm::TLilyForm(Game &g, QWidget *parent)
    : TSceneForm(g, ScreenLily, QStringLiteral("У белой лилии"), parent), BugTimer(g.platform.timers->create(30))
{
    // Pictures come with the first showing (dress), not at start-up.
    addBackground(QStringLiteral("LilyScreen"), QString(), background);
    addHotspot(QRect(1, 2, 509, 106), sky);
    Lily = &addHotspot(QRect(368, 152, 105, 177), lily);
    door = &addHotspot(QRect(24, 288, 240, 63), doorAnswers);
    door->setDraw(lim::ImageComponent::Draw::Centered);
    door->setTransparent(true);

    // All lime: only the white termites show over the mound painted beneath.
    QImage layer(47, 40, QImage::Format_RGB32);
    layer.fill(Lime);
    Bugs = &addHotspot(QRect(256, 152, 47, 40), bugs);
    Bugs->setPicture(layer);
    Bugs->setTransparent(true);
    addHero(284, 203);

    auto &random = *g.platform.random;
    // Takes 0, 1 or 2 less one and draws again on zero, so a termite starts with -1 or +1 on both
    // axes and crawls diagonally.
    auto direction = [&random] {
        int d = 0;
        while (d == 0) d = random.below(3) - 1;
        return d;
    };
    // Both limits can come up: x is 3 plus 0..41, so 3 to 44, and y is 3 plus 0..34, so 3 to 37.
    // `BugTimerTimer` relies on a start inside the box.
    for (Termite &t : termites) {
        t.x = BoxLeft + random.below(42);
        t.y = BoxTop + random.below(35);
        t.dx = direction();
        t.dy = direction();
    }
    BugTimer->onTick = [this] { BugTimerTimer(); };

    act(QStringLiteral("Lily"), ModeWalk, [this] { walkTo(284); });
    act(QStringLiteral("Lily"), ItemBeaker, [this] {
        if (state.bk_powder) say(QStringLiteral("Ты уже взял от лилии всё, что тебе нужно"));
        else collectPollen();
    });

    act(QStringLiteral("door"), ModeTake, [this] {
        say(state.podval_closed ? QStringLiteral("Закрыто на замок!") : QStringLiteral("Заходи!"));
    });
    act(QStringLiteral("door"), ModeWalk, [this] {
        // A locked door passes no flag, so the hero walks up to it and `arrived` finds nothing to
        // do.
        walkTo(52, state.podval_closed ? nullptr : &enter_cellar);
        // The cellar's hero waits up under the lid for the fall.
        game.scene(ScreenPodval)->worm->moveTo(172, -17);
    });
    const auto force = [this] {
        if (state.podval_closed) say(QStringLiteral("Тщетные попытки взломать замок к успеху не приводят, недаром они тщетные"));
        else incorClick();
    };
    act(QStringLiteral("door"), ItemKnife, force);
    act(QStringLiteral("door"), ItemScrewdriver, force);
    act(QStringLiteral("door"), ItemPodvalKey, [this] {
        // Rust is tested before the lock, so a rusty key gets this answer whatever state the door
        // is in.
        if (state.key_rusty) say(QStringLiteral("Ключ слишком ржавый, поэтому он не может открыть замок"));
        else if (state.podval_closed) openDoor();
        else say(QStringLiteral("Теперь-то зачем ?"));
    });
}

void TLilyForm::showEvent(QShowEvent *e)
{
    TSceneForm::showEvent(e);
    dress();
}

void TLilyForm::dress()
{
    // The door's flag is read here once. After that, code that changes `podval_closed` has to
    // change the picture too, as `openDoor` does.
    if (m_dressed) return;
    m_dressed = true;
    const TAnimation &art = *game.Animation;
    (*this)[QStringLiteral("LilyScreen")].setPicture(art.picture(QStringLiteral("lilyScreen")));
    door->setPicture(art.picture(QString::fromUtf8(state.podval_closed ? DoorLocked : DoorBroken)));
}

void TLilyForm::collectPollen()
{
    game.MainForm->idea->show();
    game.playCorrectSound();
    say(QStringLiteral("Ты подставил стакан под тычинки лилии и встряхнул её. Теперь в твоём стакане есть пыльца лилии"));
    state.bk_powder = 1;
    game.MainForm->idea->hide();
}

void TLilyForm::openDoor()
{
    const TAnimation &art = *game.Animation;
    game.MainForm->idea->show();
    game.playCorrectSound();
    say(QStringLiteral("Ты вставляешь ключ в замочную скважину, поворачиваешь его, и..."));
    door->setPicture(art.picture(QString::fromUtf8(DoorHalfBroken)));
    say(QStringLiteral("...полдвери, отламываясь, летят вниз и с грохотом приземляются на дно подвала!"));
    door->setPicture(art.picture(QString::fromUtf8(DoorBroken)));
    say(QStringLiteral("...а оставшиеся полдвери повисают на петлях.\n(и на хрена был нужен ключ?)"));
    // Cleared after the last picture and message; until then the door's handlers still treat it as
    // locked.
    state.podval_closed = 0;
    game.MainForm->idea->hide();
}

void TLilyForm::arrived()
{
    if (!enter_cellar) return;
    // Cleared before the passage is taken, so one click leads down once and a later walk that ends
    // here does not.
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
    for (int i = 0; i < moving; ++i) {
        Termite &t = termites[i];
        Bugs->setPixel(t.x, t.y, White);
        // Wipes the pixel the termite came from, so it must run before the turns below change `dx`
        // and `dy`. At x = 44 with dx = +1 it clears 43; after the turn it would clear 45 and
        // leave a trail. A fresh termite may clear one pixel outside the box, which the layer's
        // margin has room for.
        Bugs->setPixel(t.x - t.dx, t.y - t.dy, Lime);
        // Turning before the step keeps x within 3..44 and y within 3..37. The equality tests work
        // because a step is one pixel.
        if (t.x == BoxLeft) t.dx = +1;
        if (t.x == BoxRight) t.dx = -1;
        if (t.y == BoxTop) t.dy = +1;
        if (t.y == BoxBottom) t.dy = -1;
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
    BugTimer->stop();
}

} // namespace ep2
