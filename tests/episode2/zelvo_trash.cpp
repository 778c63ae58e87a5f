// The trash can: every answer, the boot, the wormlets scared off by a shout,
// the bottle with its cork, and the wormlets' drinking on the clock.

#include "ZelvoFixture.h"

#include "Musicer.h"
#include "TrashCanUnit.h"

#include <QFrame>
#include <QtTest>

using namespace ep2;

namespace {

// Puts the hero on the trash can as if he came from the sick worm's house.
TTrashCanForm &enterTrash(Zelvo &z)
{
    // Leaves the hero standing at x 132. answers() compares against that number to show that he
    // has not moved, and the walk tests that do not move him first start from it.
    z.game.changeScene(z.game.scene(ScreenTrash), {132, 187, "upright"});
    return *z.game.sceneAs<TTrashCanForm>(ScreenTrash);
}

// A running total for the whole game, not a count since the last call, so a test that takes two
// steps expects 1 and then 2. The cast is unchecked and holds because the fixture's platform hands
// out fake players.
int vernoPlays(Zelvo &z) { return static_cast<lim::fake::FakePlayer *>(z.game.soundpanel->verno.get())->plays; }

} // namespace

// Plays the trash can scene through real clicks on a fake platform whose messages, random numbers
// and clock the tests control. Each test builds its own Zelvo, so nothing carries over between
// tests or table rows. The usual course is to enter the scene, choose what the hand holds, click a
// hotspot, and let walkOut() finish any walk before looking at messages, sprites and game state.
// The wormlets' timer runs on the fake clock, so poses change only when a test or a walk moves
// time on.
class TrashTest : public QObject {
    Q_OBJECT

private slots:
    // One row for each pair of hotspot and hand. The pair also forms the row's name, so a repeated
    // pair could not be told apart in the results. The wormletsGone column is true for the bottle
    // rows alone, because the wormlets cover the bottle and would take the click themselves.
    void answers_data()
    {
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("wormletsGone");
        QTest::addColumn<QString>("text");
        const struct {
            const char *hotspot;
            int mode;
            bool gone;
            const char *text;
        } rows[] = {
            {"TrashCanScreen", ModeLook, false, "Ты находишься на мусорке с одним-единственным мусорный баком.\n(Ты ненавидишь абсолютно ВСЁ, что связано со словом \"мусор\")"},
            {"TrashCanScreen", ModeTalk, false, "Не ори"},
            {"TrashCanScreen", ModeTake, false, "Не трогай зря"},
            {"sky", ModeLook, false, "Ни облачка!"},
            {"sky", ModeTalk, false, "Боги не слышат и людей, что уж говорить про червяков!"},
            {"sky", ModeTake, false, "Не достанешь"},
            {"sky", ModeWalk, false, "А не рано еще на небо отправляться? Молодой, вроде"},
            {"Wall1", ModeLook, false, "Обалденная кирпичная стена"},
            {"Wall1", ModeTalk, false, "Это все равно, что разговаривать со стеной"},
            {"Wall1", ModeTake, false, "Руки на стену должен класть не ты"},
            {"Wall1", ModeWalk, false, "Уже на стенку лезем?"},
            {"Wall1", ItemKnife, false, "В кирпичную стену ножик не воткнётся"},
            {"Wall1", ItemBoot, false, "Ботинок отскакивает от стены обратно к тебе"},
            {"Wall1", ItemBeer, false, "В бутылке не шампанское, да и стена на помойке мало похожа на борт корабля"},
            {"Wall1", ItemCoconut, false, "Долбя кокос об стену, ты рискуешь кокосовым молоком. Может, есть более умные способы вскрытия кокоса, а?"},
            {"Wall1", ItemAnchor, false, "Если ты перелезешь через эту стену, ты окажешься за пределами игры"},
            {"Wall1", ItemHoleCoconut, false, "Теперь незачем долбить кокос об стену"},
            {"Wall2", ModeLook, false, "Обалденная кирпичная стена"},
            {"Wall2", ModeTalk, false, "Это все равно, что разговаривать со стеной"},
            {"Wall2", ModeTake, false, "Руки на стену должен класть не ты"},
            {"Wall2", ModeWalk, false, "Уже на стенку лезем?"},
            {"Wall2", ItemKnife, false, "В кирпичную стену ножик не воткнётся"},
            {"Wall2", ItemAnchor, false, "Если ты перелезешь через эту стену, ты окажешься за пределами игры"},
            {"TrashCan", ModeLook, false, "Мусоркус Пластикус. Охраняемый вид"},
            {"TrashCan", ModeTalk, false, "Ты громко кричишь в мусорный бак, распугивая червекрыс"},
            {"TrashCan", ItemKnife, false, "Ничего не выбрасывай! Даже использованную туалетную бумагу можно сдать в химчистку!"},
            {"TrashCan", ItemBoot, false, "Ничего не выбрасывай! Даже использованную туалетную бумагу можно сдать в химчистку!"},
            {"TrashCan", ItemBoatKey, false, "Ничего не выбрасывай! Даже использованную туалетную бумагу можно сдать в химчистку!"},
            {"RWormlet", ModeLook, false, "Такие маленькие, а уже пиво хлещут. Безобразие!"},
            {"RWormlet", ModeTake, false, "Может, все-таки их не бить, а?"},
            {"RWormlet", ItemKnife, false, "Зарезать их за то, что они пьют? А ты знаешь, каково милиционеру сидеть?"},
            {"RWormlet", ItemBoot, false, "Швырнуть в них ботинком? Пожалуй, не стоит"},
            {"RWormlet", ItemRope, false, "Повесить их за то, что они пьют? А ты знаешь, каково милиционеру сидеть?"},
            {"RWormlet", ItemAnchor, false, "Повесить их за то, что они пьют? А ты знаешь, каково милиционеру сидеть?"},
            {"LWormlet", ModeLook, false, "Такие маленькие, а уже пиво хлещут. Безобразие!"},
            {"LWormlet", ModeTake, false, "Может, все-таки их не бить, а?"},
            {"LWormlet", ItemKnife, false, "Зарезать их за то, что они пьют? А ты знаешь, каково милиционеру сидеть?"},
            {"LWormlet", ItemBoot, false, "Швырнуть в них ботинком? Пожалуй, не стоит"},
            {"LWormlet", ItemAnchor, false, "Повесить их за то, что они пьют? А ты знаешь, каково милиционеру сидеть?"},
            {"bottle", ModeLook, true, "Загляденье !"},
            {"bottle", ModeTalk, true, "Для некоторых это единственный понимающий собеседник"},
            {"bottle", ModeWalk, true, "Не влезешь!"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s %d", r.hotspot, r.mode) << r.hotspot << r.mode << r.gone << QString::fromUtf8(r.text);
    }
    // Covers the clicks that only talk: one message, given at once from where the hero stands, and
    // nothing in the scene set going.
    void answers()
    {
        QFETCH(QString, hotspot);
        QFETCH(int, mode);
        QFETCH(bool, wormletsGone);
        QFETCH(QString, text);
        Zelvo z;
        auto &trash = enterTrash(z);
        // Hidden directly instead of by a shout, since the shout has two messages of its own and
        // the comparison below allows exactly one.
        if (wormletsGone) {
            trash.LWormlet->hide();
            trash.RWormlet->hide();
        }
        z.select(mode);
        z.click(hotspot.toUtf8());
        QCOMPARE(z.messages(), QStringList{text});
        // Even the rows with ModeWalk, such as the sky or the walls, must answer without starting
        // a walk. An idle timer and an unchanged x of 132 show it together, and the hand must
        // still hold what was chosen.
        QVERIFY(!trash.gotimer->isActive());
        QCOMPARE(trash.worm->left(), 132);
        QCOMPARE(int(z.state().CursorMode), mode);
        QVERIFY(!trash.scare_pending);
    }

    // The roll is the index of the refusal: 0, 1 and 2 give the three texts, and each is tried on
    // more than one hotspot.
    void unfittingItemsGetARandomRefusal_data()
    {
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("roll");
        QTest::addColumn<QString>("text");
        QTest::newRow("background") << "TrashCanScreen" << int(ItemBeer) << 0 << "Вообще-то, мысль интересная...";
        QTest::newRow("sky") << "sky" << int(ItemAnchor) << 1 << "Ну ты прямо генератор идей! Но твой КПД, к сожалению, ноль!";
        QTest::newRow("wall, magnet") << "Wall2" << int(ItemMagnet) << 2 << "Не стоит этого делать";
        QTest::newRow("wormlet, beer") << "LWormlet" << int(ItemBeer) << 0 << "Вообще-то, мысль интересная...";
        QTest::newRow("wormlet, cup") << "RWormlet" << int(ItemBeaker) << 1 << "Ну ты прямо генератор идей! Но твой КПД, к сожалению, ноль!";
        QTest::newRow("bottle, cork") << "bottle" << int(ItemCork) << 2 << "Не стоит этого делать";
    }
    void unfittingItemsGetARandomRefusal()
    {
        QFETCH(QString, hotspot);
        QFETCH(int, item);
        QFETCH(int, roll);
        QFETCH(QString, text);
        Zelvo z;
        auto &trash = enterTrash(z);
        if (hotspot == "bottle") {
            trash.LWormlet->hide();
            trash.RWormlet->hide();
        }
        // Scripted just before the click, so the number is there for the refusal to draw.
        z.fp.random->script = {roll};
        z.select(item);
        z.click(hotspot.toUtf8());
        QCOMPARE(z.messages(), QStringList{text});
        // Exactly one draw, out of three. A second draw, or another bound, would change this list
        // even if the text came out right.
        QCOMPARE(z.fp.random->bounds, QList<int>{3});
    }

    // Taking the boot changes several things at once: the case, the flag, the hand, the pointer
    // and the icons. The second half checks that neither a click with the boot nor a second search
    // repeats any of it.
    void theBootComesOutOfTheCanOnce()
    {
        Zelvo z;
        auto &trash = enterTrash(z);
        auto *main = z.game.MainForm;
        bool lampWhileOpen = false;
        // Runs while the message is open, the only time the lamp is lit. The variable starts as
        // false, so a callback that never ran fails the check too.
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) { lampWhileOpen = main->idea->isVisibleTo(main); };
        z.select(ModeTake);
        z.click("TrashCan");

        QCOMPARE(z.messages(), QStringList{"Из урны ты выимаешь единственный лежавший там предмет - совершенно левый ботинок"});
        QVERIFY(lampWhileOpen);
        QVERIFY(!main->idea->isVisibleTo(main));
        QCOMPARE(vernoPlays(z), 1);
        QVERIFY(z.chum().item("picBoot").isVisible());
        QCOMPARE(int(z.state().boot_taken), 1);
        // The hand was on Take, but the find goes straight into it. The Take icon therefore has to
        // fall back to its unlit picture, "hand"; the lit one is "xhand".
        QCOMPARE(int(z.state().CursorMode), int(ItemBoot));
        QCOMPARE(trash.pointer(), 15);
        QCOMPARE(main->Take->pictureName(), QString("hand"));

        // The boot in the hand is not thrown back; an empty can says so.
        z.click("TrashCan");
        z.select(ModeTake);
        z.click("TrashCan");
        QCOMPARE(z.messages().mid(1), (QStringList{
                                          "Ничего не выбрасывай! Даже использованную туалетную бумагу можно сдать в химчистку!",
                                          "В урне больше ничего нет, кроме нескольких голодных червекрыс, но они тебе не нужны"}));
        // Still the one play from the find, so neither of the two later answers made a sound.
        QCOMPARE(vernoPlays(z), 1);
        QCOMPARE(int(z.state().CursorMode), int(ModeTake));
        QVERIFY(z.chum().item("picBoot").isVisible());
    }

    void theBottleCannotBeReachedPastTheWormlets()
    {
        Zelvo z;
        auto &trash = enterTrash(z);
        // In either drinking pose, every point of the bottle belongs to a wormlet.
        for (int pose = 0; pose < 2; ++pose) {
            // Time moves before the scan, so the first round sees the left one drinking and the
            // second the right one. These are the poses in which a wormlet has shifted and could
            // have laid part of the bottle bare.
            z.fp.clock->advance(5000);
            const QRect r = trash.bottle->rect();
            // QRect's bottom() and right() are the last row and column inside the rectangle, so
            // the loops need <= to reach the edge pixels.
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const auto *hit = trash.hitTest({x, y});
                    QVERIFY2(hit == trash.LWormlet || hit == trash.RWormlet, qPrintable(QString("%1,%2").arg(x).arg(y)));
                }
        }
    }

    // Follows the whole chain: the click only marks the shout as pending and starts a walk,
    // arrival gives two messages with the wormlets moved between them, and only after that can the
    // bottle be clicked and taken.
    void aShoutScaresTheWormletsOffAndLeavesTheBottle()
    {
        Zelvo z;
        auto &trash = enterTrash(z);
        auto *main = z.game.MainForm;
        // Far enough from the wormlets that he has to walk, which leaves a moment between the
        // click and the shout for the two checks below.
        trash.worm->moveTo(300, 187);
        z.select(ModeTalk);
        z.click("LWormlet");
        QVERIFY(z.messages().isEmpty()); // he walks up to them first
        QVERIFY(trash.scare_pending);

        // What the scene looks like while a message is open. By the time walkOut() returns both
        // messages are closed and the wormlets hidden, so these values must be caught on the way.
        struct Seen {
            bool lamp;
            QPoint l, r;
            bool rFacesAway;
        };
        QList<Seen> seen;
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            // The right one normally has a picture of its own; sharing the left one's means it has
            // turned round to flee. everyStateHasItsPicture() checks that the two pictures differ,
            // without which this comparison would prove nothing.
            seen.append({main->idea->isVisibleTo(main), trash.LWormlet->rect().topLeft(), trash.RWormlet->rect().topLeft(),
                         trash.RWormlet->picture() == trash.LWormlet->picture()});
        };
        z.walkOut();

        QCOMPARE(z.messages(), (QStringList{
                                   "-Это что за безобразие! Заберу! - орёшь угрожающим голосом ты",
                                   "После этого червячки быстро сматываются, бросив бутылку"}));
        QCOMPARE(seen.size(), 2);
        // The first message finds the left one still at its place and the lamp dark. The second
        // comes after the flight has begun: lamp lit, the left one moved from x 128 to 16, the
        // right one at 0.
        QVERIFY(!seen[0].lamp);
        QCOMPARE(seen[0].l, QPoint(128, 192));
        QVERIFY(!seen[0].rFacesAway);
        QVERIFY(seen[1].lamp);
        QCOMPARE(seen[1].l, QPoint(16, 192));
        QCOMPARE(seen[1].r, QPoint(0, 208));
        QVERIFY(seen[1].rFacesAway);
        QVERIFY(!main->idea->isVisibleTo(main));
        QCOMPARE(vernoPlays(z), 1);

        QVERIFY(!trash.scare_pending);
        QVERIFY(!trash.LWormlet->isVisible());
        QVERIFY(!trash.RWormlet->isVisible());
        QVERIFY(trash.bottle->isVisible());
        QVERIFY(!trash.drinkTimer->isActive());
        // The scene puts him here once the wormlets are gone, wherever the walk ended. From 300 in
        // steps of 30 he would not stop on 132 by himself.
        QCOMPARE(trash.worm->rect().topLeft(), QPoint(132, 187));
        QCOMPARE(trash.worm->picture(), z.game.Animation->picture("upleft"));
        QCOMPARE(int(z.state().CursorMode), int(ModeTalk));

        // Now the bottle answers, and taking it gives the beer and the cork.
        bool lamp = false, bottleShown = true;
        // Replaces the recorder above, so `seen` keeps its two entries. Both variables start at
        // the opposite of what is expected, so a message that never opened would fail the checks.
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            lamp = main->idea->isVisibleTo(main);
            bottleShown = trash.bottle->isVisible();
        };
        z.select(ModeTake);
        z.click("bottle");
        QCOMPARE(z.lastMessage(), QString("Так и не забрав малолетних алкашей, ты ограничиваешься тем, что забираешь бутылку и пробку"));
        QVERIFY(lamp);
        QVERIFY(!bottleShown); // already gone while the answer shows
        QVERIFY(!main->idea->isVisibleTo(main));
        // One play for the shout and one for the bottle, although the bottle brings two items.
        QCOMPARE(vernoPlays(z), 2);
        QVERIFY(!trash.bottle->isVisible());
        QVERIFY(z.chum().item("picBeer").isVisible());
        QVERIFY(z.chum().item("picCork").isVisible());
        // Beer and cork both go into the case, but only the beer goes into the hand.
        QCOMPARE(int(z.state().CursorMode), int(ItemBeer));
        QCOMPARE(trash.pointer(), 13);
        QCOMPARE(main->Take->pictureName(), QString("hand"));

        // Where the bottle stood, below the wall's foot, is ground again.
        z.select(ModeLook);
        // A hidden sprite must no longer catch clicks. With Look in the hand the answer tells
        // which part was hit, and this one belongs to the background.
        z.clickAt({136, 258});
        QVERIFY(z.lastMessage().startsWith("Ты находишься на мусорке"));
    }

    // The click on the ground must drop the pending shout at once, and reaching the new goal must
    // not bring it back. The point at x 400 is ground inside the scene, so he walks there without
    // leaving.
    void aBackgroundClickCallsTheShoutOff()
    {
        Zelvo z;
        auto &trash = enterTrash(z);
        z.select(ModeTalk);
        z.click("RWormlet");
        z.select(ModeWalk);
        z.clickAt({400, 340});
        QVERIFY(!trash.scare_pending);
        z.walkOut();
        QVERIFY(z.messages().isEmpty());
        QVERIFY(trash.RWormlet->isVisible());
        QVERIFY(trash.drinkTimer->isActive());
    }

    // He moves 30 pixels a step and stops at the first step that reaches or passes the goal, so
    // the resting place depends on where he started. From 348 towards 252 he passes 318, 288 and
    // 258, which is still short, and stops at 228.
    void walkClicksGoToTheirPlaces_data()
    {
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("can, to the right") << "TrashCan" << 132 << 252; // 162 .. 252
        QTest::newRow("can, to the left") << "TrashCan" << 348 << 228;  // first stop at or past 252
        QTest::newRow("wormlets") << "RWormlet" << 132 << 12;           // 102 .. 12, past 20
        // The goal is 20, and a single step from 0 already passes it.
        QTest::newRow("wormlets, from the left") << "LWormlet" << 0 << 30;
    }
    void walkClicksGoToTheirPlaces()
    {
        QFETCH(QString, hotspot);
        QFETCH(int, from);
        QFETCH(int, to);
        Zelvo z;
        auto &trash = enterTrash(z);
        // Moved after entering, because entering sets his place to 132.
        trash.worm->moveTo(from, 187);
        z.click(hotspot.toUtf8());
        QCOMPARE(trash.gotimer->interval(), 250); // a hotspot walk keeps the timer's interval
        z.walkOut();
        QCOMPARE(trash.worm->left(), to);
        // Walking up to the can or the wormlets does nothing more: no answer, no shout, and no
        // change of scene even when he stops as near the left side as 12.
        QVERIFY(z.messages().isEmpty());
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenTrash));
        QVERIFY(trash.RWormlet->isVisible());
    }

    // The designed pose appears only once, at the start; after it the two drink in turn, and
    // whoever is not drinking returns to the designed place.
    void theWormletsDrinkFromTheStartOfTheGame()
    {
        Zelvo z; // the hero is on the palm
        auto *trash = z.game.sceneAs<TTrashCanForm>(ScreenTrash);
        QVERIFY(trash->drinkTimer->isActive());
        QCOMPARE(trash->drinkTimer->interval(), 5000);
        // clang-format off
        const struct { QPoint r, l; } poses[] = {
            {{56, 192}, {128, 192}},   // as designed
            {{56, 192}, {120, 195}},   // the left one drinks
            {{66, 195}, {128, 192}},   // the right one drinks
            {{56, 192}, {120, 195}},
        };
        // clang-format on
        for (const auto &pose : poses) {
            QCOMPARE(trash->RWormlet->rect().topLeft(), pose.r);
            QCOMPARE(trash->LWormlet->rect().topLeft(), pose.l);
            // Stopping one millisecond short and then adding it pins the change to exactly 5000
            // ms, and keeps the loop in step with the timer for the next pose.
            z.fp.clock->advance(4999);
            QCOMPARE(trash->LWormlet->rect().topLeft(), pose.l); // not yet
            z.fp.clock->advance(1);
        }
    }

    void enteringWhileTheyDrinkKeepsTheirRhythm()
    {
        Zelvo z;
        auto *trash = z.game.sceneAs<TTrashCanForm>(ScreenTrash);
        z.fp.clock->advance(3000);
        enterTrash(z);
        // 3000 before entering and 2000 after make one full interval. Had entering restarted the
        // timer, the change would come only at 8000 and the left one would still be at 128, 192.
        z.fp.clock->advance(2000);
        QCOMPARE(trash->LWormlet->rect().topLeft(), QPoint(120, 195));
    }

    void leavingStopsTheDrinkingAndComingBackStartsIt_data()
    {
        QTest::addColumn<int>("exitX");
        QTest::addColumn<int>("neighbour");
        QTest::newRow("left, to the sick worm's house") << 5 << int(ScreenIllWormHouse);
        QTest::newRow("right, to the old worm's house") << 500 << int(ScreenDedHouse);
    }
    void leavingStopsTheDrinkingAndComingBackStartsIt()
    {
        QFETCH(int, exitX);
        QFETCH(int, neighbour);
        Zelvo z;
        auto &trash = enterTrash(z);
        z.clickAt({exitX, 340});
        z.walkOut();
        QCOMPARE(int(z.state().CurrentScreen), neighbour);
        QVERIFY(!trash.drinkTimer->isActive());
        // Read only after he has left, since the walk to the edge takes time on the same clock and
        // may have changed the pose.
        const QPoint frozen = trash.LWormlet->rect().topLeft();
        z.fp.clock->advance(20000);
        QCOMPARE(trash.LWormlet->rect().topLeft(), frozen);

        // Back from the same side (the neighbour's exit is this scene change):
        // drinking again, five seconds to the next pose.
        z.game.changeScene(&trash, {exitX < 100 ? 72 : 332, 216, exitX < 100 ? "upright" : "upleft"});
        QVERIFY(trash.drinkTimer->isActive());
        z.fp.clock->advance(5000);
        // Each change moves the left one between x 128 and 120, so one tick shows whichever pose
        // they were frozen in. The timer was stopped here, so unlike an entry during drinking this
        // one starts a full interval.
        QVERIFY(trash.LWormlet->rect().topLeft() != frozen);
    }

    // Two separate guards are checked: coming back must not restart the timer once the wormlets
    // are gone, and a tick that happens anyway must leave them alone.
    void onceTheyAreGoneNothingDrinks()
    {
        Zelvo z;
        auto &trash = enterTrash(z);
        z.select(ModeTalk);
        z.click("RWormlet");
        z.walkOut();
        QVERIFY(!trash.drinkTimer->isActive());

        z.select(ModeWalk);
        z.clickAt({500, 340});
        z.walkOut();
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenDedHouse));
        z.game.changeScene(&trash, {332, 216, "upleft"});
        QVERIFY(!trash.drinkTimer->isActive());

        // A timer started regardless (as a restored game does) moves nobody.
        const QPoint l = trash.LWormlet->rect().topLeft(), r = trash.RWormlet->rect().topLeft();
        trash.drinkTimer->start();
        // Three full intervals, so the timer does fire; the places stay the same because the tick
        // finds nobody to move.
        z.fp.clock->advance(15000);
        QCOMPARE(trash.LWormlet->rect().topLeft(), l);
        QCOMPARE(trash.RWormlet->rect().topLeft(), r);
        QVERIFY(!trash.LWormlet->isVisible());
    }

    void everyStateHasItsPicture()
    {
        Zelvo z;
        auto &trash = enterTrash(z);
        for (const char *name : {"TrashCanScreen", "bottle", "LWormlet", "RWormlet"})
            QVERIFY2(!trash[name].picture().isNull(), name);
        // The right one's picture comes from the animation store under a name the form keeps.
        QCOMPARE(trash.RWormlet->picture(), z.game.Animation->picture(TTrashCanForm::RWormletPicture));
        QVERIFY(trash.RWormlet->picture() != trash.LWormlet->picture());
        // Sprites keep the bottom-left pixel empty, so the scene shows through.
        for (auto *sprite : {trash.bottle, trash.LWormlet, trash.RWormlet}) {
            const QImage &p = sprite->picture();
            // With picture and rectangle the same size, a pixel of the image is a pixel of the
            // sprite's place, so the one read below is its bottom-left corner. An alpha of 0 means
            // fully transparent.
            QCOMPARE(p.size(), sprite->rect().size());
            QCOMPARE(qAlpha(p.pixel(0, p.height() - 1)), 0);
        }
    }
};

// Supplies main() with an application object, which the widgets need, and runs the private slots
// in order, with each _data slot filling the table for the test of the same name. The .moc include
// has to follow because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TrashTest)
#include "zelvo_trash.moc"
