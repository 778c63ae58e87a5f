// The stone building, its inside and the button panel: every answer, the code
// that opens the double door, the walk through the door, the map third under
// the mat, the crow, the dog food in the cabinet and the shovel.

#include "HotspotClicks.h"
#include "PlayerFiles.h"

#include "BtPnUnit.h"
#include "CaseUnit.h"

#include "windows/GameStatusBar.h"
#include "scene/LampPanel.h"

#include <QPushButton>
#include <QTemporaryDir>

using namespace ep1;
using namespace ep1test;

namespace {

const QString CodeText = "Ты подобрал код! Да, даже милиционеру иногда приходится быть медвежатником...";
const QString MatText = "Приподняв коврик, ты находишь среднюю треть карты";

// Counts from 1 on the left, so 2 and 3 are the middle and right keys that make up the code. Other
// numbers than 1 to 3 would read past the array.
QPushButton *key(const Zari &z, int n)
{
    QPushButton *keys[] = {z.game.btpn->SpeedButton1, z.game.btpn->SpeedButton2, z.game.btpn->SpeedButton3};
    return keys[n - 1];
}

// The game holds the case under a more general type; the cast gives the tests its items and
// Panel1. The reference belongs to the game and lasts as long as z does.
TChumodan &chum(const Zari &z) { return *static_cast<TChumodan *>(z.game.Chumodan); }

// The building in front, as after the walk from the lake.
TBuildingForm &atBuilding(Zari &z, QPoint hero = {336, 208})
{
    // The intro has to be played before a scene can be entered. The default place, 336, lies seven
    // steps of 30 to the right of the door at 126, and the walking tests count on that distance.
    z.playIntro();
    z.enter(ScreenBuilding, hero);
    return *z.game.BuildingForm;
}

// Opens the doors as a player does: the panel by take, then the code.
void openDoors(Zari &z, TBuildingForm &b)
{
    // Take must be chosen first, since in other modes a click on the panel gives an answer and
    // doesn't open it. The helper ends in walk mode and leaves CodeText among the messages, so a
    // test that counts messages has to clear them afterwards.
    b.TakeClick();
    clickOn(b, "buttonspanel");
    key(z, 2)->click();
    key(z, 3)->click();
    b.NormlClick();
}

} // namespace

// Each test has a game of its own, so doors, map thirds and key positions don't carry over from
// one to the next. Time passes on the fake clock, which makes every step of a walk or of the
// crow's flight exact.
class BuildingTest : public QObject {
    Q_OBJECT

private slots:
    void buildingAnswers_data()
    {
        // One row is one click with one mode and one expected answer. Clicks that do something
        // instead have no row here: walking to the door, the hand on the shut doors' panel and the
        // hand on the mat are tested separately below.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("answer");
        const struct {
            const char *setup, *hotspot;
            int mode;
            const char *answer;
        } rows[] = {
            {"", "BuildScreen", ModeTake, "Не трогай зря"},
            {"", "BuildScreen", ItemDogFood, "Это тебе ничем не поможет"},
            {"", "sky", ModeLook, "Небо тебе не поможет!"},
            {"", "sky", ModeTalk, "Боги не слышат и людей, что уж говорить про червяков!"},
            {"", "sky", ModeTake, "Не достанешь"},
            {"", "sky", ModeWalk, "А не рано еще на небо отправляться? Молодой, вроде"},
            {"", "sky", ItemPole, "Это тебе ничем не поможет"},
            {"", "awebuilding", ModeLook, "Здание выглядит безобразно и отвратительно"},
            {"", "awebuilding", ModeTalk, "Здание не отвечает"},
            {"", "awebuilding", ModeTake, "И как ты понесешь с собой целое здание?"},
            {"", "awebuilding", ModeWalk, "Уже на стенку лезем?"},
            {"", "awebuilding", ItemPole, "Ну не горячись ты так!"},
            {"", "awebuilding", ItemShovel, "Ну не горячись ты так!"},
            {"", "awebuilding", ItemTablets, "Это тебе не поможет"},
            {"", "door", ModeLook, "Двери выглядят отпугивающе"},
            {"", "door", ModeTalk, "Двери с тобой не разговаривают. А если бы они ответили?"},
            {"", "door", ModeTake, "Двери наглухо закрыты"},
            {"", "door", ItemPole, "Твои попытки раздолбать дверь не приводят к успеху. Нельзя ли придумать что-нибудь умнее?"},
            {"", "door", ItemShovel, "Твои попытки раздолбать дверь не приводят к успеху. Нельзя ли придумать что-нибудь умнее?"},
            {"", "door", ItemDogFood, "Это тебе не поможет"},
            {"doors open", "door", ModeLook, "Двери выглядят открытыми"},
            {"doors open", "door", ModeTalk, "Двери с тобой не разговаривают. А если бы они ответили?"},
            {"doors open", "door", ModeTake, "Заходи!"},
            {"doors open", "door", ItemPole, "Это тебе не поможет"},
            {"", "carpet", ModeLook, "Ты замечаешь неровность на коврике"},
            {"", "carpet", ModeTalk, "Коврик тебя не слышит. Похоже, у нео вообще нет органов слуха"},
            {"", "carpet", ModeWalk, "Учитывая то, как ты перемещаешься, понятно, ЧТО ты будешь вытирать об коврик"},
            {"", "carpet", ItemShovel, "Это тебе не поможет"},
            {"piece found", "carpet", ModeLook, "Коврик для вытирания ног. Для тех, у кого они есть"},
            {"piece found", "carpet", ModeTalk, "Коврик тебя не слышит. Похоже, у нео вообще нет органов слуха"},
            {"", "buttonspanel", ModeLook, "У панели есть три кнопочки, каждая из которых может быть нажата или отпущена"},
            {"", "buttonspanel", ModeTalk, "Это не голосовая панель"},
            {"", "buttonspanel", ModeWalk, "Лучше \"рукой\""},
            {"", "buttonspanel", ItemPole, "Твои попытки раздолбать панель не приводят к успеху"},
            {"", "buttonspanel", ItemShovel, "Твои попытки раздолбать панель не приводят к успеху"},
            {"", "buttonspanel", ItemTablets, "Это тебе не поможет"},
            {"doors open", "buttonspanel", ModeLook, "У панели есть три кнопочки, каждая из которых может быть нажата или отпущена"},
            {"doors open", "buttonspanel", ModeTake, "Тебе больше не нужна панель. Тем более ты милиционер и поэтому ненавидишь это слово"},
            {"doors open", "buttonspanel", ItemShovel, "Теперь тебе это не нужно"},
            {"doors open", "buttonspanel", ItemDogFood, "Это тебе не поможет"},
            {"crow flying", "vorona", ModeLook, "Какая-то наглая червептица"},
            {"crow flying", "vorona", ModeTalk, "- Эй, птичка!\n- Кар! Отстань, а то обосру!"},
            {"crow flying", "vorona", ModeTake, "Не поймаешь, не поймаешь !!!"},
            {"crow flying", "vorona", ModeWalk, "Не догонишь, не догонишь !!!"},
            {"crow flying", "vorona", ItemTablets, "Оставь птицу в покое!"},
        };
        // The row name starts with the setup when there is one, as in "doors open: door, ..." with
        // the mode's name at the end. The answers are plain char literals and are decoded as UTF-8
        // for the comparison.
        for (const auto &r : rows)
            QTest::addRow("%s%s%s, %s", r.setup, *r.setup ? ": " : "", r.hotspot, modeName(r.mode))
                << r.setup << r.hotspot << r.mode << QString::fromUtf8(r.answer);
    }
    void buildingAnswers()
    {
        QFETCH(QString, setup);
        QFETCH(QString, hotspot);
        QFETCH(int, mode);
        QFETCH(QString, answer);
        Zari z;
        TBuildingForm &b = atBuilding(z);
        if (setup == "doors open") openDoors(z, b);
        // The third is marked as found by setting both flags in the case, without lifting the mat,
        // so no lamp, sound or message comes into it.
        if (setup == "piece found") {
            chum(z).item("mapm").show();
            chum(z).item("mapm").setEnabled(true);
        }
        // The crow comes out after exactly five seconds, so it has just appeared at its starting
        // place and can be clicked.
        if (setup == "crow flying") z.fp.clock->advance(5000);
        // Opening the doors has already shown CodeText; without this the list would hold two
        // messages.
        z.fp.messages->shown.clear();
        choose(z, b, mode);
        clickOn(b, hotspot);
        QCOMPARE(z.messages(), QStringList{answer});
        // An answer is all that may happen: no walk starts, the scene stays and the button panel
        // isn't brought up, also after a setup that used it.
        QVERIFY(!b.gotimer->isActive());
        QCOMPARE(z.front().number(), ScreenBuilding);
        QVERIFY(!z.game.btpn->isVisible());
    }

    void theButtonPanelWindow()
    {
        Zari z;
        // The panel belongs to the game and exists from the start, hidden. Its look can be checked
        // without entering the building.
        Tbtpn &p = *z.game.btpn;
        QCOMPARE(p.windowTitle(), QStringLiteral("Панель"));
        QCOMPARE(p.size(), QSize(118, 37));
        QVERIFY(p.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(p.windowType(), Qt::Tool);
        QCOMPARE(p.palette().color(QPalette::Window), QColor(128, 128, 255));
        // Three keys of the same size, 40 pixels apart: 8, 48 and 88.
        const QRect places[] = {{8, 8, 23, 22}, {48, 8, 23, 22}, {88, 8, 23, 22}};
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(key(z, n)->geometry(), places[n - 1]);
            // The code is read from which keys are down, so each key has to stay down when
            // clicked.
            QVERIFY(key(z, n)->isCheckable());
            QVERIFY(key(z, n)->text().isEmpty() && key(z, n)->icon().isNull());
        }
        QVERIFY(!p.isVisible());
    }

    void leavingTheBuildingPutsThePanelAway()
    {
        Zari z;
        TBuildingForm &b = atBuilding(z);
        b.TakeClick();
        clickOn(b, "buttonspanel");
        // Half of the code, so the doors stay shut, and a mark by which the keys can be recognised
        // after the way to the lake and back.
        key(z, 2)->click();
        b.NormlClick();
        z.clickGround(5);
        z.walkOut();
        QCOMPARE(&z.front(), static_cast<TSceneWindow *>(z.game.LakeForm));
        QVERIFY(!z.game.btpn->isVisible());
        // Back at the building, the panel opens with its keys as they were.
        z.game.LakeForm->NormlClick();
        // The right edge of the lake leads back to the building. The return alone must not bring
        // the panel up again; that takes another click with the hand.
        z.clickGround(500);
        z.walkOut();
        QCOMPARE(&z.front(), static_cast<TSceneWindow *>(&b));
        QVERIFY(!z.game.btpn->isVisible());
        b.TakeClick();
        clickOn(b, "buttonspanel");
        QVERIFY(z.game.btpn->isVisible());
        // The middle key is still down, and the others are up: hiding the panel doesn't reset it.
        QVERIFY(!key(z, 1)->isChecked() && key(z, 2)->isChecked() && !key(z, 3)->isChecked());
    }

    void takeOnThePanelShowsItAndStopsTheWalks()
    {
        Zari z;
        TBuildingForm &b = atBuilding(z);
        // Two walks are going when the panel is opened: this one in the building and one in the
        // yard, whose timer is started by hand. The loop further down checks that the click
        // stopped the timers of all scenes, not just of the one in front.
        z.clickGround(20);
        z.game.DogForm->gotimer->start();
        b.TakeClick();
        clickOn(b, "buttonspanel");
        QVERIFY(z.game.btpn->isVisible());
        QVERIFY(z.messages().isEmpty());
        // Beside the door, where it stood on the screen the game was made for,
        // wherever the building's window stands.
        QCOMPARE(z.game.btpn->pos(), b.centralWidget()->mapToGlobal(QPoint(118, 162)));
        z.game.btpn->close();
        // Moves the building's window and opens the panel again. The place is worked out from the
        // window at each opening, so a position remembered from the first time would fail here.
        b.move(b.pos() + QPoint(140, 90));
        clickOn(b, "buttonspanel");
        QCOMPARE(z.game.btpn->pos(), b.centralWidget()->mapToGlobal(QPoint(118, 162)));
        QVERIFY(b.frameGeometry().contains(z.game.btpn->pos()));
        for (TSceneWindow *s : z.game.scenes) QVERIFY(!s->gotimer->isActive());
        // Its close box leaves the keys as they are; they wait for the next time.
        key(z, 1)->click();
        key(z, 2)->click();
        z.game.btpn->close();
        QVERIFY(!z.game.btpn->isVisible());
        clickOn(b, "buttonspanel");
        QVERIFY(z.game.btpn->isVisible());
        QVERIFY(key(z, 1)->isChecked() && key(z, 2)->isChecked() && !key(z, 3)->isChecked());
        // Now all three keys are down, which isn't the code. Letting the left one up leaves the
        // middle and the right, and that opens the doors.
        key(z, 3)->click();
        QVERIFY(z.messages().isEmpty());
        key(z, 1)->click();
        QCOMPARE(z.messages(), QStringList{CodeText});
    }

    void theCode_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("opensAt"); // the click that opens, 0 for none
        // The order of the clicks doesn't matter, only which keys are down after them: middle and
        // right down, left up.
        QTest::newRow("middle, right") << QList<int>{2, 3} << 2;
        QTest::newRow("right, middle") << QList<int>{3, 2} << 2;
        QTest::newRow("all three") << QList<int>{1, 2, 3} << 0;
        QTest::newRow("all three, then the left one up") << QList<int>{1, 2, 3, 1} << 4;
        // The second click lets the middle key up again, so the right one is down alone at the
        // end. A count of clicks instead of key positions would get this row wrong.
        QTest::newRow("middle up again, then right") << QList<int>{2, 2, 3} << 0;
        QTest::newRow("left, right") << QList<int>{1, 3} << 0;
        QTest::newRow("right alone") << QList<int>{3} << 0;
    }
    void theCode()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(int, opensAt);
        Zari z;
        TBuildingForm &b = atBuilding(z);
        b.TakeClick();
        clickOn(b, "buttonspanel");
        for (int i = 0; i < clicks.size(); ++i) {
            // Checked before each click, so the doors may open at the last click of a row and no
            // sooner.
            QVERIFY(!b.access);
            key(z, clicks[i])->click();
            // For 1, 2, 3, 1 with opensAt 4 this is false for the first three clicks and true for
            // the fourth. The first half is needed for rows with 0, where the comparison alone
            // would be true from the start.
            const bool open = opensAt && i + 1 >= opensAt;
            QCOMPARE(b.access, open);
            QCOMPARE(z.messages(), open ? QStringList{CodeText} : QStringList{});
        }
        // The state's own flag has to agree with the doors on the screen. The panel goes away by
        // itself once the code is right and stays up as long as it isn't.
        QCOMPARE(int(z.state().loadopendoor), opensAt ? 1 : 0);
        QCOMPARE(z.game.btpn->isVisible(), !opensAt);
        QCOMPARE(b.door->picture(), z.game.Animation->picture(opensAt ? "opendoors" : "closeddoors"));
    }

    void openingTheDoorIsACorrectAction_data()
    {
        QTest::addColumn<bool>("soundOn");
        QTest::newRow("sounds on") << true;
        QTest::newRow("sounds off") << false;
    }
    void openingTheDoorIsACorrectAction()
    {
        QFETCH(bool, soundOn);
        Zari z;
        TBuildingForm &b = atBuilding(z);
        // Set before the keys are pressed. With sounds off the lamp and the message must come just
        // the same; only the sound is left out.
        z.state().SoundOn = soundOn;
        b.TakeClick();
        clickOn(b, "buttonspanel");
        // The difference is compared, not the total, so a sound played earlier doesn't count.
        const int plays = z.verno().plays;
        bool litWhileShown = false;
        // Looks at the lamp from inside the open message, because it is lit just for that time and
        // is out again when the click returns.
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) { litWhileShown = b.Lamp->isVisible(); };
        key(z, 2)->click();
        key(z, 3)->click();
        QCOMPARE(z.verno().plays - plays, soundOn ? 1 : 0);
        QVERIFY(litWhileShown);
        QVERIFY(!b.Lamp->isVisible());
        QCOMPARE(z.messages(), QStringList{CodeText});
        // The open doorway covers the shut doors where they are painted.
        QCOMPARE(b.door->rect(), QRect(161, 193, 97, 137));
        // Two pixels smaller each way than the 97 by 137 place it is shown in, so the picture
        // isn't cut off.
        QCOMPARE(b.door->picture().size(), QSize(95, 135));
    }

    void aWalkToTheShutDoorWaitsThere()
    {
        Zari z;
        TBuildingForm &b = atBuilding(z);
        // The panel is opened with the hand and left up while walking is selected. The keys can
        // then be pressed later, with the hero already standing at the door.
        b.TakeClick();
        clickOn(b, "buttonspanel");
        b.NormlClick();
        clickOn(b, "door");
        z.walkOut();
        // At the door, without a word; the shut doors keep him out.
        QCOMPARE(b.worm->left(), 126);
        QVERIFY(z.messages().isEmpty());
        QCOMPARE(z.front().number(), ScreenBuilding);
        // The code opens them; the next click on the door takes him in.
        key(z, 2)->click();
        key(z, 3)->click();
        // Opening the doors doesn't pull him in, although he stands right there; it takes a new
        // click on the door.
        clickOn(b, "door");
        z.walkOut();
        // Exactly one scene window may be visible after a change, so the building must have been
        // put away as the inside came up.
        QCOMPARE(z.visibleScenes(), 1);
        QCOMPARE(z.front().number(), ScreenInside);
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenInside));
        QCOMPARE(z.front().worm->rect().topLeft(), QPoint(328, 168));
        QCOMPARE(z.front().worm->picture(), z.game.Animation->picture("upleft"));
    }

    // The door asked for by a walk is forgotten when that walk is over or
    // another one starts: a later walk on the ground never ends inside.
    void theDoorGoesWithItsWalk_data()
    {
        QTest::addColumn<bool>("arrived");
        QTest::addColumn<int>("groundX");
        QTest::addColumn<int>("endLeft");
        // Walks go in steps of 30, so they end near the click and not on it: from 126 six steps
        // lead to 306 for a click at 300.
        QTest::newRow("at the shut door, then the code") << true << 300 << 306;
        // One step towards the door leads from 336 to 306, and from there three steps back lead to
        // 396 for a click at 400.
        QTest::newRow("on the way to the open door") << false << 400 << 396;
    }
    void theDoorGoesWithItsWalk()
    {
        QFETCH(bool, arrived);
        QFETCH(int, groundX);
        QFETCH(int, endLeft);
        Zari z;
        TBuildingForm &b = atBuilding(z);
        // Two ways to have an old wish for the door about: a walk that ended at the shut doors,
        // which are opened afterwards, and a walk to open doors broken off after its first step.
        if (arrived) {
            b.TakeClick();
            clickOn(b, "buttonspanel"); // the panel stays up, walk selected below
            b.NormlClick();
            clickOn(b, "door");
            z.walkOut();
            key(z, 2)->click();
            key(z, 3)->click();
        } else {
            openDoors(z, b);
            clickOn(b, "door");
            z.fp.clock->advance(b.gotimer->interval()); // 306
        }
        // The doors have to be open in both rows. With shut doors he would stay outside anyway,
        // and the test would prove nothing.
        QVERIFY(b.access);
        z.clickGround(groundX);
        z.walkOut();
        QCOMPARE(z.front().number(), ScreenBuilding);
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenBuilding));
        QVERIFY(!z.game.InsideForm->isVisible());
        QCOMPARE(b.worm->left(), endLeft);
        // The request itself must be gone, not just unused, or a later walk past the door could
        // still end inside.
        QVERIFY(!b.enterRequest);
    }

    void aWalkSelectionForgetsTheDoor()
    {
        Zari z;
        TBuildingForm &b = atBuilding(z);
        b.TakeClick();
        clickOn(b, "buttonspanel");
        b.NormlClick();
        clickOn(b, "door");
        z.walkOut();
        key(z, 2)->click();
        key(z, 3)->click();
        // The difference from the test above: walking is selected again after the doors open,
        // before the click on the ground. Choosing the mode must not revive the wish for the door
        // either.
        b.NormlClick();
        z.clickGround(300);
        z.walkOut();
        QCOMPARE(z.front().number(), ScreenBuilding);
    }

    void throughTheOpenDoor_data()
    {
        QTest::addColumn<QPoint>("hero");
        QTest::addColumn<int>("stepsTaken");
        // From 336 to 126 are 210 pixels, seven steps of 30, and the seventh already takes him in.
        QTest::newRow("from the right") << QPoint(336, 208) << 7;
        // Going in happens on a tick of the walk timer, so even without any distance to cover it
        // takes one interval after the click.
        QTest::newRow("already at the door") << QPoint(126, 208) << 1;
        QTest::newRow("from the left") << QPoint(66, 208) << 3;
    }
    void throughTheOpenDoor()
    {
        QFETCH(QPoint, hero);
        QFETCH(int, stepsTaken);
        Zari z;
        TBuildingForm &b = atBuilding(z);
        openDoors(z, b);
        // Takes CodeText away, so the check below can show that going in says nothing.
        z.fp.messages->shown.clear();
        b.placeHero(hero.x(), hero.y(), "upleft");
        clickOn(b, "door");
        // Goes through all ticks but the last and finds him still outside after each. Together
        // with the tick after the loop this fixes the exact number; with one step the loop doesn't
        // run at all.
        for (int i = 1; i < stepsTaken; ++i) {
            z.fp.clock->advance(b.gotimer->interval());
            QCOMPARE(z.front().number(), ScreenBuilding);
        }
        z.fp.clock->advance(b.gotimer->interval());
        QCOMPARE(z.visibleScenes(), 1);
        QCOMPARE(z.front().number(), ScreenInside);
        QVERIFY(z.messages().isEmpty());
        // Out again by either edge, to the door.
        z.clickGround(5);
        z.walkOut();
        QCOMPARE(z.front().number(), ScreenBuilding);
        // He comes out at 136, 216 whichever way he went in, a little off the 126, 208 of the door
        // walk.
        QCOMPARE(b.worm->rect().topLeft(), QPoint(136, 216));
    }

    void anEdgeExitLeavesTheDoorBehind()
    {
        // A walk to the open door turned towards the right edge leaves for
        // the doghouse and nowhere else.
        Zari z;
        TBuildingForm &b = atBuilding(z);
        // With the doors open the click below starts a walk that would end inside. After one tick
        // the click near the right edge turns him round, and the edge has to win over the door.
        openDoors(z, b);
        clickOn(b, "door");
        z.fp.clock->advance(b.gotimer->interval());
        z.clickGround(500);
        z.walkOut();
        QCOMPARE(z.visibleScenes(), 1);
        QCOMPARE(z.front().number(), ScreenDog);
        // Asked separately from the scene in front, because a window opened behind it would also
        // mean that the old request was carried out.
        QVERIFY(!z.game.InsideForm->isVisible());
    }

    void theMiddleThirdUnderTheMat_data()
    {
        QTest::addColumn<bool>("othersFound");
        QTest::newRow("first piece") << false;
        QTest::newRow("third piece") << true;
    }
    void theMiddleThirdUnderTheMat()
    {
        QFETCH(bool, othersFound);
        Zari z;
        TBuildingForm &b = atBuilding(z);
        // Sets the upper and lower thirds together, both found or both missing, before the mat is
        // lifted. A third counts as found with both flags, shown and enabled, so both are set.
        for (const char *piece : {"mapu", "mapd"}) {
            chum(z).item(piece).setVisible(othersFound);
            chum(z).item(piece).setEnabled(othersFound);
        }
        const int plays = z.verno().plays;
        bool litWhileShown = false;
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) { litWhileShown = b.Lamp->isVisible(); };
        b.TakeClick();
        clickOn(b, "carpet");
        QCOMPARE(z.messages(), QStringList{MatText});
        QVERIFY(litWhileShown);
        QCOMPARE(z.verno().plays - plays, 1);
        lim::ImageComponent &mapm = chum(z).item("mapm");
        QVERIFY(mapm.isVisible() && mapm.isEnabled());
        // The texts are compared to the letter: there is a space before the percent sign at 33 and
        // none at 100.
        QCOMPARE(b.StatusBar1->panels()[3].text, othersFound ? QStringLiteral("100% карты найдено") : QStringLiteral("33 % карты найдено"));
        // With all three the case opens by itself in its final state.
        QCOMPARE(chum(z).isVisible(), othersFound);
        QCOMPARE(chum(z).Panel1->isVisible(), othersFound);
    }

    void theMatTwice()
    {
        Zari z;
        TBuildingForm &b = atBuilding(z);
        // The first search finds the third; its message is cleared, so the list below holds the
        // second search alone.
        b.TakeClick();
        clickOn(b, "carpet");
        z.fp.messages->shown.clear();
        const int plays = z.verno().plays;
        clickOn(b, "carpet");
        // Three boxes, one after another, from a single click. The empty search isn't a correct
        // action: no sound is played, and the share of the map stays at 33.
        QCOMPARE(z.messages(), (QStringList{"Приподняв коврик, ты обнаруживаешь...", "...ты обнаруживаешь...",
                                            "ПРИПОДНЯТЫЙ КОВРИК!\n     (а ты что хотел?)"}));
        QCOMPARE(z.verno().plays, plays);
        QCOMPARE(b.StatusBar1->panels()[3].text, QStringLiteral("33 % карты найдено"));
    }

    // The bump in the mat shows while the third lies under it, is no obstacle
    // to the hand, and follows the case when the scene is shown again (as
    // after a restored game).
    void theBumpInTheMat()
    {
        Zari z;
        TBuildingForm &b = atBuilding(z);
        // Nothing has been found yet, so the bump is there as soon as the scene comes up. It has
        // to lie wholly inside the mat, or part of it would be clicked as something else.
        QVERIFY(b.matBump->isVisible());
        QVERIFY(b.carpet->rect().contains(b.matBump->rect()));
        b.TakeClick();
        // Pressed right on the bump, and still the mat answers: the bump is a picture on top that
        // lets the click through.
        b.canvas->press(b.matBump->center());
        QCOMPARE(z.messages(), QStringList{MatText});
        QVERIFY(!b.matBump->isVisible());

        // Puts the third back by hand, as a restored game may. This alone isn't expected to bring
        // the bump back; hiding and showing the scene makes it look at the case again.
        chum(z).item("mapm").setEnabled(false);
        chum(z).item("mapm").hide();
        b.hide();
        b.show();
        QVERIFY(b.matBump->isVisible());
    }

    void theCrowFliesWhileTheBuildingIsShown()
    {
        Zari z;
        TBuildingForm &b = atBuilding(z);
        QVERIFY(b.turneron->isActive());
        // Stops one millisecond short of five seconds, then adds it, so a crow that comes early
        // and one that comes late both fail.
        z.fp.clock->advance(4999);
        QVERIFY(!b.vorona->isVisible());
        z.fp.clock->advance(1);
        QVERIFY(b.vorona->isVisible());
        QCOMPARE(b.vorona->rect(), QRect(471, 8, 81, 38));
        QList<int> lefts;
        QStringList wings;
        // Each 300 ms moves the crow 41 to the left: 471, 430, 389 and so on to 61 at the tenth
        // step. The eleventh would reach 20, where it is hidden instead, and the loop ends before
        // that value is noted.
        for (int i = 0; i < 11; ++i) {
            z.fp.clock->advance(300);
            if (!b.vorona->isVisible()) break;
            lefts << b.vorona->left();
            wings << (b.vorona->picture() == z.game.Animation->picture("vorona1") ? "up" : "level");
        }
        QCOMPARE(lefts, (QList<int>{430, 389, 348, 307, 266, 225, 184, 143, 102, 61}));
        // The wings change with each step and start level, because the crow waits at home with
        // them up.
        QCOMPARE(wings, (QStringList{"level", "up", "level", "up", "level", "up", "level", "up", "level", "up"}));
        // At left 20 it is gone, home again with its wings up, and waits.
        QVERIFY(!b.vorona->isVisible());
        QCOMPARE(b.vorona->left(), 471);
        QCOMPARE(b.vorona->picture(), z.game.Animation->picture("vorona1"));
        QVERIFY(!b.animtimer->isActive());
        // The wait begins anew after each flight and again lasts exactly five seconds.
        z.fp.clock->advance(4999);
        QVERIFY(!b.vorona->isVisible());
        z.fp.clock->advance(1);
        QVERIFY(b.vorona->isVisible());
        // Leaving in mid-flight sends it home and stops it.
        z.fp.clock->advance(600);
        z.clickGround(500);
        z.walkOut();
        QCOMPARE(z.front().number(), ScreenDog);
        // Both timers have to stop, the one that moves the crow and the one that sends it out;
        // with the second still running it would fly in a scene nobody sees.
        QVERIFY(!b.animtimer->isActive() && !b.turneron->isActive());
        QVERIFY(!b.vorona->isVisible());
        QCOMPARE(b.vorona->left(), 471);
        // Time for four more waits of five seconds, none of which may bring it out.
        z.fp.clock->advance(20000);
        QVERIFY(!b.vorona->isVisible());
    }

    // ---- inside ----

    void insideAnswers_data()
    {
        // The hand on the cabinet is listed only for the time after the food was taken, and the
        // hand on the shovel not at all, since those clicks find something and have their own
        // tests.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("answer"); // empty: no answer at all
        const struct {
            const char *setup, *hotspot;
            int mode;
            const char *answer;
        } rows[] = {
            {"", "InsideScreen", ModeTake, "Не трогай зря"},
            {"", "InsideScreen", ItemPole, "Это тебе ничем не поможет"},
            {"", "Window", ModeLook, "Маленькое круглое окошко - единственный источник света в этом мраке"},
            {"", "Window", ModeTalk, "Твой голос, дополненный угрожающей гулкостью стен здания, вырывается из окошка на улицу, пугая птиц"},
            {"", "Window", ModeTake, "Не дотянешься"},
            {"", "Window", ModeWalk, "В принципе, ты через него пролезешь, но зато не долезешь до него. Кстати, а не лучше ли выйти через дверь, а?"},
            {"", "Window", ItemShovel, "Лучше не выбрасывай ничего в окно"},
            {"", "Window", ItemTablets, "Лучше не выбрасывай ничего в окно"},
            {"", "cabinet", ModeLook, "В темноте ты с трудом различаешь стол с ящиками"},
            {"", "cabinet", ModeTalk, "Зачем попусту болтать с неживым предметом?"},
            {"", "cabinet", ModeWalk, "Ага, станцуй на столе!"},
            {"", "cabinet", ItemPole, "Это тебе ничем не поможет"},
            {"dog food taken", "cabinet", ModeTake, "Обыскав стол, ты не находишь ничего"},
            {"dog food taken", "cabinet", ItemDogFood, "Это тебе ничем не поможет"},
            {"", "shovel", ModeLook, "В темноте ты с трудом различаешь лопату"},
            {"", "shovel", ModeTalk, "Зачем попусту болтать с неживым предметом?"},
            {"", "shovel", ModeWalk, "Не надо залезать на лопату, лучше подбери её"},
            {"", "shovel", ItemTablets, ""},
            {"", "shovel", ItemPole, ""},
            {"", "shovel", ItemShovel, ""},
            {"", "shovel", ItemDogFood, ""},
        };
        // An empty answer stays an empty string here and is turned into "no message" by the test
        // itself.
        for (const auto &r : rows)
            QTest::addRow("%s%s%s, %s", r.setup, *r.setup ? ": " : "", r.hotspot, modeName(r.mode))
                << r.setup << r.hotspot << r.mode << QString::fromUtf8(r.answer);
    }
    void insideAnswers()
    {
        QFETCH(QString, setup);
        QFETCH(QString, hotspot);
        QFETCH(int, mode);
        QFETCH(QString, answer);
        Zari z;
        z.playIntro();
        // Goes inside directly, without the code or the walk; the inside doesn't ask whether the
        // doors were opened.
        z.enter(ScreenInside, {336, 168});
        TInsideForm &in = *z.game.InsideForm;
        // Here the cabinet is really searched, unlike the map third in the building's table. That
        // puts the food in the hand, so the mode of the row has to be chosen afterwards.
        if (setup == "dog food taken") {
            in.TakeClick();
            clickOn(in, "cabinet");
            z.fp.messages->shown.clear();
        }
        choose(z, in, mode);
        clickOn(in, hotspot);
        // An empty list and a list with one empty string are different things: these clicks must
        // show no box at all, not an empty one.
        QCOMPARE(z.messages(), answer.isEmpty() ? QStringList{} : QStringList{answer});
        QVERIFY(in.shovel->isVisible());
        // None of these clicks finds anything, so the mode chosen before has to be the one still
        // in the hand.
        QCOMPARE(int(z.state().CursorMode), mode);
    }

    void theDogFoodInTheCabinet()
    {
        Zari z;
        z.playIntro();
        z.enter(ScreenInside, {336, 168});
        TInsideForm &in = *z.game.InsideForm;
        in.TakeClick();
        // The button's picture tells whether the hand is selected: xhand while it is, and hand
        // again at the end, when the food has taken its place.
        QCOMPARE(in.Panel1->Take->pictureName(), QStringLiteral("xhand"));
        bool litWhileShown = false;
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) { litWhileShown = in.Lamp->isVisible(); };
        const int plays = z.verno().plays;
        clickOn(in, "cabinet");
        QCOMPARE(z.messages(), QStringList{"Обыскав стол (не имея, кстати, ордера на обыск), ты обнаруживаешь открытую, но еще не пустую консервную банку. Ты сразу забираешь её себе"});
        QVERIFY(litWhileShown);
        QCOMPARE(z.verno().plays - plays, 1);
        // The find is recorded twice, as a picture in the case and as a flag in the state, and
        // both must change with the one click.
        QVERIFY(chum(z).item("PicDogfood").isVisible());
        QCOMPARE(int(z.state().GetdogFood), 1);
        // Straight into the hand.
        QCOMPARE(int(z.state().CursorMode), int(ItemDogFood));
        QCOMPARE(in.pointer(), int(PointerDogFood));
        QCOMPARE(in.Panel1->Take->pictureName(), QStringLiteral("hand"));
    }

    void aLoadedSleepingDogHadTheFood()
    {
        // A file may have the dog asleep with the cabinet never searched,
        // which play never makes: the cabinet then holds nothing, as it does
        // once the food is taken, and no second tin turns up.
        Zari z;
        z.playIntro();
        z.enter(ScreenInside, {336, 168});
        // Starts from the lines of the game as it is, standing inside, and changes two of them.
        // All the others stay valid, so the file loads, and it loads into this same scene.
        QStringList lines = z.saver().gameLines().all();
        lines[10] = "0"; // the dog's block gone,
        lines[11] = "1"; // the dog asleep
        QTemporaryDir dir;
        const QString path = dir.filePath("asleep.wsg");
        limtest::writeAll(path, limtest::bytesOf(lines));
        QVERIFY(!z.load(path));
        TInsideForm &in = *z.game.InsideForm;
        QCOMPARE(&z.front(), static_cast<TSceneWindow *>(&in));
        // Clears whatever was shown up to now, so the cabinet's answer stands alone.
        z.fp.messages->shown.clear();
        in.TakeClick();
        clickOn(in, "cabinet");
        QCOMPARE(z.messages(), QStringList{"Обыскав стол, ты не находишь ничего"});
        // The answer could be right and the tin still be handed out, so the case is checked as
        // well.
        QVERIFY(!chum(z).item("PicDogfood").isVisible());
    }

    void theShovelInTheBeam()
    {
        Zari z;
        z.playIntro();
        z.enter(ScreenInside, {336, 168});
        TInsideForm &in = *z.game.InsideForm;
        QCOMPARE(in.shovel->rect(), QRect(225, 274, 73, 33));
        in.TakeClick();
        bool goneWhileShown = false;
        // Both are looked at while the message is open: the shovel has to be gone before the text
        // says it was picked up, with the lamp lit at the same time.
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            goneWhileShown = !in.shovel->isVisible() && in.Lamp->isVisible();
        };
        // Worked out while the shovel is still there and kept, because the same point is pressed
        // again after it is gone.
        const QPoint where = pointOn(in, "shovel");
        in.canvas->press(where);
        QCOMPARE(z.messages(), QStringList{"Ты подбираешь лопату - вдруг пригодится!"});
        QVERIFY(goneWhileShown);
        QVERIFY(chum(z).item("picShovel").isVisible());
        QCOMPARE(int(z.state().CursorMode), int(ItemShovel));
        QCOMPARE(in.pointer(), int(PointerShovel));
        QCOMPARE(in.Panel1->Take->pictureName(), QStringLiteral("hand"));
        // Where it lay, the floor answers now.
        z.fp.messages->shown.clear();
        // The shovel is in the hand now, and the floor has another answer for things than for the
        // bare hand, so take is selected again.
        in.TakeClick();
        in.canvas->press(where);
        QCOMPARE(z.messages(), QStringList{"Не трогай зря"});
        // Taking the shovel must not mark the food as found too; the two finds in this scene are
        // independent.
        QVERIFY(!chum(z).item("PicDogfood").isVisible());
    }
};

QTEST_MAIN(BuildingTest)
#include "zari_building.moc"
