/*
 * Plays two small puzzles: the boot is taken straight from the can, while the bottle becomes
 * reachable only after the wormlets in front of it are driven off. Shouting at them starts a walk
 * that carries scare_pending; arrived() finds the flag and calls scareWormlets(), which hides
 * both. From then on RWormlet's visibility is the record that they are gone, and the drinking
 * animation depends on it.
 */
#include "TrashCanUnit.h"

#include "AnimUnit.h"
#include "ChumUnit.h"
#include "MainUnit.h"

#include <QFrame>

namespace ep2 {

namespace {

const HotspotAnswers background = {
    "TrashCanScreen",
    "Ты находишься на мусорке с одним-единственным мусорный баком.\n"
    "(Ты ненавидишь абсолютно ВСЁ, что связано со словом \"мусор\")",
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

// Both walls answer alike.
HotspotAnswers wallRow(const char *name)
{
    // Only the name differs between the two rows. It has to match the hotspot, since act() finds
    // its handlers by name.
    return {
        name,
        "Обалденная кирпичная стена",
        "Это все равно, что разговаривать со стеной",
        "Руки на стену должен класть не ты",
        "Уже на стенку лезем?",
        {
            {{ItemKnife}, "В кирпичную стену ножик не воткнётся"},
            {{ItemBoot}, "Ботинок отскакивает от стены обратно к тебе"},
            {{ItemBeer}, "В бутылке не шампанское, да и стена на помойке мало похожа на борт корабля"},
            {{ItemCoconut}, "Долбя кокос об стену, ты рискуешь кокосовым молоком. Может, есть более умные способы вскрытия кокоса, а?"},
            {{ItemAnchor}, "Если ты перелезешь через эту стену, ты окажешься за пределами игры"},
            {{ItemHoleCoconut}, "Теперь незачем долбить кокос об стену"},
        },
    };
}
const HotspotAnswers wall1 = wallRow("Wall1");
const HotspotAnswers wall2 = wallRow("Wall2");

// Taking and walking are null because the constructor supplies them through act(). Every item gets
// the one refusal text, as the item list is empty.
const HotspotAnswers trashCan = {
    "TrashCan",
    "Мусоркус Пластикус. Охраняемый вид",
    "Ты громко кричишь в мусорный бак, распугивая червекрыс",
    nullptr, // the boot, or nothing left
    nullptr, // walks to the can
    {},
    "Ничего не выбрасывай! Даже использованную туалетную бумагу можно сдать в химчистку!",
};

// Both wormlets answer alike.
HotspotAnswers wormletRow(const char *name)
{
    // Talking and walking are null here and given in code, since both begin with a walk.
    return {
        name,
        "Такие маленькие, а уже пиво хлещут. Безобразие!",
        nullptr, // shouted at from close by
        "Может, все-таки их не бить, а?",
        nullptr, // walks up to them
        {
            {{ItemKnife}, "Зарезать их за то, что они пьют? А ты знаешь, каково милиционеру сидеть?"},
            {{ItemBoot}, "Швырнуть в них ботинком? Пожалуй, не стоит"},
            {{ItemRope, ItemAnchor}, "Повесить их за то, что они пьют? А ты знаешь, каково милиционеру сидеть?"},
        },
    };
}
const HotspotAnswers rWormlet = wormletRow("RWormlet");
const HotspotAnswers lWormlet = wormletRow("LWormlet");

const HotspotAnswers bottleAnswers = {
    "bottle",
    "Загляденье !",
    "Для некоторых это единственный понимающий собеседник",
    nullptr, // taken with the cork
    "Не влезешь!",
};

// Also the left coordinate at which the hero first stands, so a shout before any walk needs no
// distance covered.
constexpr int ShoutingPlace = 132;

} // namespace

TTrashCanForm::TTrashCanForm(Game &g, QWidget *parent)
    : TSceneForm(g, ScreenTrash, QStringLiteral("На мусорке"), parent), drinkTimer(g.platform.timers->create(5000))
{
    // Pictures come with the first showing (dress), not at start-up.
    addBackground(QStringLiteral("TrashCanScreen"), QString(), background);
    addHotspot(QRect(1, 2, 509, 106), sky);
    addHotspot(QRect(0, 21, 345, 228), wall1);
    addHotspot(QRect(344, 24, 113, 273), wall2);
    TrashCan = &addHotspot(QRect(296, 120, 81, 153), trashCan);
    // The wormlets stand in front of the whole bottle: it can be clicked only once they are gone.
    bottle = &addHotspot(QRect(112, 208, 49, 57), bottleAnswers);
    bottle->setTransparent(true);
    LWormlet = &addHotspot(QRect(128, 192, 78, 78), lWormlet);
    LWormlet->setTransparent(true);
    RWormlet = &addHotspot(QRect(56, 192, 78, 78), rWormlet);
    RWormlet->setTransparent(true);
    addHero(132, 187);

    act(QStringLiteral("TrashCan"), ModeTake, [this] {
        if (!state.boot_taken) takeBoot();
        else say(QStringLiteral("В урне больше ничего нет, кроме нескольких голодных червекрыс, но они тебе не нужны"));
    });
    // No flag is passed: arriving at the can does nothing more, and a shout queued by an earlier
    // walk is called off.
    act(QStringLiteral("TrashCan"), ModeWalk, [this] { walkTo(252); });
    for (const char *name : {"RWormlet", "LWormlet"}) {
        act(QString::fromUtf8(name), ModeTalk, [this] {
            // The address of the flag is passed, so walkTo() can set it after clearing what the
            // previous walk had queued. The shout itself waits for arrived().
            walkTo(ShoutingPlace, &scare_pending);
        });
        act(QString::fromUtf8(name), ModeWalk, [this] { walkTo(20); });
    }
    act(QStringLiteral("bottle"), ModeTake, [this] { takeBottle(); });

    // The wormlets drink from the very start, wherever the hero is.
    drinkTimer->onTick = [this] { drinkTimerTimer(); };
    drinkTimer->start();
}

void TTrashCanForm::showEvent(QShowEvent *e)
{
    TSceneForm::showEvent(e);
    dress();
}

void TTrashCanForm::dress()
{
    // A flag of its own keeps later showings from loading again and from undoing the wormlet
    // picture that scareWormlets() changes.
    if (m_dressed) return;
    m_dressed = true;
    const TAnimation &art = *game.Animation;
    (*this)[QStringLiteral("TrashCanScreen")].setPicture(art.picture(QStringLiteral("trashScreen")));
    bottle->setPicture(art.picture(QStringLiteral("trashBottle")));
    LWormlet->setPicture(art.picture(QStringLiteral("trashLWormlet")));
    RWormlet->setPicture(art.picture(QString::fromUtf8(RWormletPicture)));
}

void TTrashCanForm::takeBoot()
{
    auto *main = game.MainForm;
    main->idea->show();
    game.playCorrectSound();
    say(QStringLiteral("Из урны ты выимаешь единственный лежавший там предмет - совершенно левый ботинок"));
    game.Chumodan->item(QStringLiteral("picBoot")).show();
    // Set so that the next search of the can finds nothing. The boot goes both into the case and
    // into the hand: Take's picture, the pointer and CursorMode are changed together to keep them
    // in agreement.
    state.boot_taken = 1;
    main->Take->setPicture(QStringLiteral("hand"));
    setPointer(itemPointer(ItemBoot));
    state.CursorMode = ItemBoot;
    main->idea->hide();
}

void TTrashCanForm::arrived()
{
    // Walks that end without the flag, such as the one to the can, pass through with no effect.
    if (scare_pending) scareWormlets();
}

void TTrashCanForm::clearPending()
{
    scare_pending = false;
}

void TTrashCanForm::scareWormlets()
{
    // Cleared before any text is shown, so the scene cannot be played a second time by another
    // arrival.
    scare_pending = false;
    worm->setPicture(game.Animation->picture(QStringLiteral("upleft")));
    // Puts the hero exactly on the spot, whatever remainder his last step left.
    worm->moveTo(ShoutingPlace, worm->top());
    // Must come before the wormlets are moved: a tick of drinkTimer would set them back in their
    // drinking places in the middle of the flight.
    drinkTimer->stop();
    say(QStringLiteral("-Это что за безобразие! Заберу! - орёшь угрожающим голосом ты"));
    // Both turn to the left and run.
    LWormlet->moveTo(16, LWormlet->top());
    // RWormlet borrows the other's picture, so both face the same way.
    RWormlet->setPicture(LWormlet->picture());
    RWormlet->moveTo(0, 208);
    auto *main = game.MainForm;
    main->idea->show();
    game.playCorrectSound();
    say(QStringLiteral("После этого червячки быстро сматываются, бросив бутылку"));
    // Hiding them uncovers the bottle, whose rectangle they overlapped, and keeps onEnter() from
    // starting the animation again.
    LWormlet->hide();
    RWormlet->hide();
    main->idea->hide();
}

void TTrashCanForm::takeBottle()
{
    auto *main = game.MainForm;
    main->idea->show();
    game.playCorrectSound();
    // The bottle disappears for good here, so its two contents cannot be collected twice. Both go
    // into the case, but only the beer is put in the hand.
    bottle->hide();
    say(QStringLiteral("Так и не забрав малолетних алкашей, ты ограничиваешься тем, что забираешь бутылку и пробку"));
    game.Chumodan->item(QStringLiteral("picBeer")).show();
    game.Chumodan->item(QStringLiteral("picCork")).show();
    main->Take->setPicture(QStringLiteral("hand"));
    state.CursorMode = ItemBeer;
    setPointer(itemPointer(ItemBeer));
    main->idea->hide();
}

void TTrashCanForm::drinkTimerTimer()
{
    // Covers a tick arriving after the wormlets have gone.
    if (!RWormlet->isVisible()) return;
    // Turn and turn about, one of them leans down to the bottle.
    if (!drink_pose) {
        // LWormlet leans here, 8 px left and 3 px down from (128, 192). In the other pose RWormlet
        // leans, 10 px right and 3 px down from (56, 192). Places are absolute, so repeated ticks
        // add no drift.
        RWormlet->moveTo(56, 192);
        LWormlet->moveTo(120, 195);
    } else {
        RWormlet->moveTo(66, 195);
        LWormlet->moveTo(128, 192);
    }
    drink_pose = !drink_pose;
}

void TTrashCanForm::onEnter()
{
    // Without this check each return to the scene would restart a timer that has nothing left to
    // animate.
    if (RWormlet->isVisible()) drinkTimer->setEnabled(true);
}

void TTrashCanForm::onLeave()
{
    drinkTimer->stop();
}

} // namespace ep2
