/*
 * Runs the rubbish dump scene, where the hero finds a boot in the can and drives two drinking
 * wormlets away from a bottle. Fixed texts come from the answer rows; the handlers registered in
 * the constructor do the rest. Shouting at the wormlets is a walk first: the click sets a pending
 * flag, and the arrival carries it out. Once they are hidden the bottle behind them can be clicked
 * and taken. Whether they are still there is read from the visibility of one of them, which also
 * decides if the drinking animation runs.
 */
#include "TrashCanUnit.h"

#include "AnimUnit.h"
#include "ChumUnit.h"
#include "MainUnit.h"

#include <QFrame>

namespace ep2::trashScene {

const lim::HotspotAnswers background = {
    "TrashCanScreen",
    "Ты находишься на мусорке с одним-единственным мусорный баком.\n"
    "(Ты ненавидишь абсолютно ВСЁ, что связано со словом \"мусор\")",
    "Не ори",
    "Не трогай зря",
};

// Both walls answer alike.
lim::HotspotAnswers wallRow(const char *name)
{
    // Only the name differs between the two rows. It has to, since each row becomes a component of
    // its own in the table.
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
// The rows are built when the program starts, in the order they are defined in this file, so they
// must stay above the component table that uses them.
const lim::HotspotAnswers wall1 = wallRow("Wall1");
const lim::HotspotAnswers wall2 = wallRow("Wall2");

const lim::HotspotAnswers trashCan = {
    "TrashCan",
    "Мусоркус Пластикус. Охраняемый вид",
    "Ты громко кричишь в мусорный бак, распугивая червекрыс",
    nullptr, // the boot, or nothing left
    nullptr, // walks to the can
    {},
    "Ничего не выбрасывай! Даже использованную туалетную бумагу можно сдать в химчистку!",
    {
        {"boot", "Из урны ты выимаешь единственный лежавший там предмет - совершенно левый ботинок"},
        {"empty", "В урне больше ничего нет, кроме нескольких голодных червекрыс, но они тебе не нужны"},
    },
};

// Both wormlets answer alike.
lim::HotspotAnswers wormletRow(const char *name)
{
    // The two null answers, talking and walking, are filled in by the constructor. The "shout" and
    // "run" texts are the same in both rows, so the code reads them from the left wormlet's row
    // whichever was clicked.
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
        nullptr, // any other item: a random refusal
        {
            {"shout", "-Это что за безобразие! Заберу! - орёшь угрожающим голосом ты"},
            {"run", "После этого червячки быстро сматываются, бросив бутылку"},
        },
    };
}
const lim::HotspotAnswers rWormlet = wormletRow("RWormlet");
const lim::HotspotAnswers lWormlet = wormletRow("LWormlet");

const lim::HotspotAnswers bottleAnswers = {
    "bottle",
    "Загляденье !",
    "Для некоторых это единственный понимающий собеседник",
    nullptr, // taken with the cork
    "Не влезешь!",
    {},
    nullptr, // any other item: a random refusal
    {{"taken", "Так и не забрав малолетних алкашей, ты ограничиваешься тем, что забираешь бутылку и пробку"}},
};

// Back to front; the pictures come when the scene is first shown. The
// wormlets stand in front of the whole bottle: it can be clicked only once
// they are gone.
// clang-format off
const lim::SceneComponent components[] = {
    lim::background(background, "trashScreen", lim::WhenSeen),
    lim::hotspot(skyAnswers, {1, 2, 509, 106}),
    lim::hotspot(wall1, {0, 21, 345, 228}),
    lim::hotspot(wall2, {344, 24, 113, 273}),
    lim::hotspot(trashCan, {296, 120, 81, 153}),
    lim::hotspot(bottleAnswers, {112, 208, 49, 57}, "trashBottle", lim::Transparent | lim::WhenSeen),
    lim::hotspot(lWormlet, {128, 192, 78, 78}, "trashLWormlet", lim::Transparent | lim::WhenSeen),
    lim::hotspot(rWormlet, {56, 192, 78, 78}, TTrashCanForm::RWormletPicture, lim::Transparent | lim::WhenSeen),
    lim::hero({132, 187}, "stand"),
};
// clang-format on

constexpr int ShoutingPlace = 132;

} // namespace ep2::trashScene

namespace ep2 {

// Looks up the components, registers the handlers and starts the drinking timer, whose tick
// changes the pose every 5000 ms.
TTrashCanForm::TTrashCanForm(Game &g, QWidget *parent)
    : TSceneForm(g, ScreenTrash, QStringLiteral("На мусорке"), trashScene::components, parent),
      drinkTimer(g.platform.timers->create(5000))
{
    TrashCan = part("TrashCan");
    bottle = part("bottle");
    LWormlet = part("LWormlet");
    RWormlet = part("RWormlet");

    // The can stays on the scene after the boot is gone, so the state flag, not the visibility of
    // a component, decides between the boot and the "empty" text.
    act(QStringLiteral("TrashCan"), ModeTake, [this] {
        if (!state.boot_taken) takeBoot();
        else say(lim::line(trashScene::trashCan, "empty"));
    });
    act(QStringLiteral("TrashCan"), ModeWalk, [this] { walkTo(252); });
    for (const char *name : {"RWormlet", "LWormlet"}) {
        act(QString::fromUtf8(name), ModeTalk, [this] {
            // The address of the flag is passed, so the walk itself marks the shout as pending and
            // `arrived()` finds it set. Walking up to the wormlets, below, passes no flag and so
            // ends without a shout.
            walkTo(trashScene::ShoutingPlace, &scare_pending);
        });
        act(QString::fromUtf8(name), ModeWalk, [this] { walkTo(20); });
    }
    act(QStringLiteral("bottle"), ModeTake, [this] { takeBottle(); });

    // The wormlets drink from the very start, wherever the hero is.
    drinkTimer->onTick = [this] { drinkTimerTimer(); };
    drinkTimer->start();
}

// Does by hand what `handItem()` does elsewhere, because the boot has no component on the scene to
// hide. The lamp is lit first and put out last, so it burns while the text is shown.
void TTrashCanForm::takeBoot()
{
    auto *main = game.MainForm;
    main->idea->show();
    game.playCorrectSound();
    say(lim::line(trashScene::trashCan, "boot"));
    game.Chumodan->item(QStringLiteral("picBoot")).show();
    state.boot_taken = 1;
    main->Take->setPicture(QStringLiteral("hand"));
    setPointer(itemPointer(ItemBoot));
    // The mode and the pointer must name the same item: the first decides how hotspots answer, the
    // second is what the player sees in the hand.
    state.CursorMode = ItemBoot;
    main->idea->hide();
}

void TTrashCanForm::arrived()
{
    // Runs at the end of a walk, whatever started it, so the flag is what tells a walk to the
    // shouting place from the others.
    if (scare_pending) scareWormlets();
}

void TTrashCanForm::clearPending()
{
    // Without this, a click elsewhere on the way to the wormlets would leave the flag set, and the
    // hero would shout at the end of the wrong walk.
    scare_pending = false;
}

// The whole scene with the wormlets, played in order: the hero turns and shouts, they run to the
// left, and they are hidden after the last text. Nothing shows them again here, so it happens
// once.
void TTrashCanForm::scareWormlets()
{
    scare_pending = false;
    worm->setPicture(game.Animation->picture(QStringLiteral("upleft")));
    worm->moveTo(trashScene::ShoutingPlace, worm->top());
    // Stopped before the wormlets are moved: a tick during the texts would put them back in their
    // drinking places.
    drinkTimer->stop();
    say(lim::line(trashScene::lWormlet, "shout"));
    // Both turn to the left and run.
    LWormlet->moveTo(16, LWormlet->top());
    // The right wormlet borrows the left one's picture, so that both face the way they run.
    RWormlet->setPicture(LWormlet->picture());
    RWormlet->moveTo(0, 208);
    auto *main = game.MainForm;
    main->idea->show();
    game.playCorrectSound();
    say(lim::line(trashScene::lWormlet, "run"));
    // Both are hidden together, which is why the other methods need to test only the right one.
    // This also uncovers the bottle for clicks.
    LWormlet->hide();
    RWormlet->hide();
    main->idea->hide();
}

// One take gives two items, the beer and the cork, while `handItem()` puts a single one in the
// case. Only the beer goes into the hand.
void TTrashCanForm::takeBottle()
{
    auto *main = game.MainForm;
    main->idea->show();
    game.playCorrectSound();
    bottle->hide();
    say(lim::line(trashScene::bottleAnswers, "taken"));
    game.Chumodan->item(QStringLiteral("picBeer")).show();
    game.Chumodan->item(QStringLiteral("picCork")).show();
    main->Take->setPicture(QStringLiteral("hand"));
    state.CursorMode = ItemBeer;
    setPointer(itemPointer(ItemBeer));
    main->idea->hide();
}

// Each tick puts one wormlet upright at its table place and the other 3 px lower, towards the
// bottle. The right one goes between (56, 192) and (66, 195), the left one between (128, 192) and
// (120, 195). Places are set outright, not added to, so they cannot drift.
void TTrashCanForm::drinkTimerTimer()
{
    if (!RWormlet->isVisible()) return;
    // Turn and turn about, one of them leans down to the bottle.
    if (!drink_pose) {
        RWormlet->moveTo(56, 192);
        LWormlet->moveTo(120, 195);
    } else {
        RWormlet->moveTo(66, 195);
        LWormlet->moveTo(128, 192);
    }
    drink_pose = !drink_pose;
}

// The timer was stopped on leaving, so it is started again on each return, but not once the
// wormlets have run away.
void TTrashCanForm::onEnter()
{
    if (RWormlet->isVisible()) drinkTimer->setEnabled(true);
}

void TTrashCanForm::onLeave()
{
    drinkTimer->stop();
}

} // namespace ep2
