// The old worm's cellar: every answer, the fall in from the lily, the table
// with the screwdriver and the pouch, and the climb up the ladder.

#include "ZelvoFixture.h"

#include "Musicer.h"
#include "PodvalUnit.h"

#include <QFrame>
#include <QtTest>

using namespace ep2;

namespace {

// Plays the cellar scene in a fresh Zelvo per test and checks messages, items, hero positions and
// timers. The two helpers below give the two ways in: standInTheCellar() puts the hero on the
// floor at once, while dropInFromTheLily() leaves him above it with the fall running. From there
// tests select a mode, click a hotspot and advance the fake clock. The fall runs on falltimer and
// the climb on uppest, so exact tops can be checked tick by tick. The climb ends back in the lily
// scene.
TPodvalForm &cellar(Zelvo &z) { return *z.game.sceneAs<TPodvalForm>(ScreenPodval); }

// Standing on the cellar floor where the fall ends.
void standInTheCellar(Zelvo &z)
{
    // The scene change carries the hero's left, top and picture. Arriving at the floor height of
    // 203 starts no fall.
    z.game.changeScene(z.game.scene(ScreenPodval), {172, 203, "upright"});
}

// As the lily does when the hero walks through the broken lid.
void dropInFromTheLily(Zelvo &z)
{
    z.game.changeScene(z.game.scene(ScreenLily), {52, 216, "upright"});
    // The cellar's own hero has to be placed before the passage is taken, because takePassage() is
    // given just the scene and the fall starts from wherever he stands. The top of -17 is 220
    // above the floor.
    cellar(z).worm->moveTo(172, -17);
    cellar(z).worm->setPicture(z.game.Animation->picture("upright"));
    z.game.takePassage(ScreenPodval);
}

const QString found = "Обыскав стол, ты обнаруживаешь отвёртку и шитый золотом кисет, которые ты тут же прихватизируешь";

} // namespace

// Ladder with the walk mode and table with the take mode are left out of the answers table, since
// they act instead of only answering and have tests of their own.
class PodvalTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        const struct {
            const char *hotspot;
            int mode;
            const char *text;
        } rows[] = {
            {"PodvalScreen", ModeLook, "Ты находишься в подвале"},
            {"PodvalScreen", ModeTalk, "Ты громко кричишь. А зачем?"},
            {"PodvalScreen", ModeTake, "Не трогай зря"},
            {"entrance", ModeLook, "Открытый люк помимо выхода, предоставляет еще и освещение"},
            {"entrance", ModeTalk, "Не ори"},
            {"entrance", ModeTake, "Воспльзуйся сначала лестницей"},
            {"entrance", ModeWalk, "Воспльзуйся сначала лестницей"},
            {"ladder", ModeLook, "Это лестница"},
            {"ladder", ModeTalk, "Лестница не желает с тобой общаться"},
            {"ladder", ModeTake, "На ощупь очень похоже на лестницу"},
            {"table", ModeLook, "В темноте ты с трудом различаешь стол с ящиками"},
            {"table", ModeTalk, "Незачем попусту болтать с неживым предметом"},
            {"table", ModeWalk, "Ага, станцуй на столе"},
            {"table", ItemKnife, "Взломать замки ящиков стола нельзя, потому что их нет"},
            {"table", ItemScrewdriver, "Взломать замки ящиков стола нельзя, потому что их нет"},
            {"firsthalf", ModeLook, "Бывшая крышка люка"},
            {"firsthalf", ModeTalk, "Зачем попусту болтать с неживым предметом?"},
            {"firsthalf", ModeTake, "Эти обломки тебе не нужны"},
            {"firsthalf", ModeWalk, "И нечего прыгать по обломкам!"},
            {"secondhalf", ModeLook, "Бывшая крышка люка"},
            {"secondhalf", ModeTalk, "Зачем попусту болтать с неживым предметом?"},
            {"secondhalf", ModeTake, "Эти обломки тебе не нужны"},
            {"secondhalf", ModeWalk, "Не допрыгнешь!"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s %d", r.hotspot, r.mode) << r.hotspot << r.mode << QString::fromUtf8(r.text);
    }
    void answers()
    {
        QFETCH(QString, hotspot);
        QFETCH(int, mode);
        QFETCH(QString, text);
        Zelvo z;
        standInTheCellar(z);
        z.select(mode);
        z.click(hotspot.toUtf8());
        QCOMPARE(z.messages(), QStringList{text});
        QVERIFY(!z.front().gotimer->isActive());
        // Neither the refusals nor the looks may move the hero from where standInTheCellar() put
        // him.
        QCOMPARE(z.front().worm->rect().topLeft(), QPoint(172, 203));
    }

    void picturesAreDrawnWhenFirstSeen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("component");
        QTest::newRow("PodvalScreen") << 9 << "PodvalScreen";
    }
    void picturesAreDrawnWhenFirstSeen()
    {
        // Nothing of the scene is drawn while the game loads; once seen, every
        // picture fills its component exactly.
        QFETCH(int, screen);
        QFETCH(QString, component);
        Zelvo z;
        // Kept as a reference so that the check after the scene change sees the picture drawn
        // meanwhile; a copy would stay null.
        auto &c = (*z.game.scene(screen))[component];
        QVERIFY(c.picture().isNull());
        z.game.changeScene(z.game.scene(screen), {200, 203, "upright"});
        QVERIFY(!c.picture().isNull());
        QCOMPARE(c.picture().size(), c.rect().size());
    }

    void theHatchIgnoresEveryItem()
    {
        Zelvo z;
        standInTheCellar(z);
        // Walks the item values as plain integers, so it covers the items lying between these two
        // enumerators. A new item numbered outside that range would need the bounds changed.
        for (int item = ItemKnife; item <= ItemHoleCoconut; ++item) {
            z.select(item);
            z.click("entrance");
        }
        QVERIFY(z.messages().isEmpty());
        // Silence alone could hide a discarded answer; the empty list shows that the fake random
        // source was not used either.
        QVERIFY(z.fp.random->bounds.isEmpty());
    }

    void theHeroFallsInFromTheLily()
    {
        Zelvo z;
        dropInFromTheLily(z);
        auto &c = cellar(z);
        QCOMPARE(z.game.front(), static_cast<TSceneForm *>(&c));
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenPodval));
        // Entering must not move him: the first shift comes with the first timer tick.
        QCOMPARE(c.worm->rect().topLeft(), QPoint(172, -17)); // where the lily put him
        QCOMPARE(c.worm->picture(), z.game.Animation->picture("upright"));
        QVERIFY(c.falltimer->isActive());
        QCOMPARE(c.falltimer->interval(), 50);

        // Each 50 ms tick lowers him by 44: -17 + 44 = 27, then 71, 115 and 159.
        for (int tops : {27, 71, 115, 159}) {
            z.fp.clock->advance(50);
            QCOMPARE(c.worm->top(), tops);
        }
        QVERIFY(z.messages().isEmpty());
        // The fifth tick gives 159 + 44 = 203, the floor. The cry comes on landing and the timer
        // stops with it.
        z.fp.clock->advance(50);
        QCOMPARE(c.worm->rect().topLeft(), QPoint(172, 203));
        QCOMPARE(z.messages(), QStringList{"УЙ, БЛИН!"});
        QVERIFY(!c.falltimer->isActive());
        // Twenty more intervals pass without sinking him below the floor or starting the fall
        // again.
        z.fp.clock->advance(1000);
        QCOMPARE(c.worm->top(), 203);
    }

    void arrivingOnTheFloorThereIsNoFall()
    {
        Zelvo z;
        standInTheCellar(z);
        QVERIFY(!cellar(z).falltimer->isActive());
        z.fp.clock->advance(1000);
        QCOMPARE(cellar(z).worm->top(), 203);
        QVERIFY(z.messages().isEmpty());
    }

    void theTableGivesTheScrewdriverAndThePouchOnce()
    {
        Zelvo z;
        auto *main = z.game.MainForm;
        standInTheCellar(z);
        bool lampWhileOpen = false;
        // Sampled while the message is open, because the lamp is out again by the time click()
        // returns.
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) { lampWhileOpen = main->idea->isVisibleTo(main); };
        z.select(ModeTake);
        z.click("table");
        QCOMPARE(z.messages(), QStringList{found});
        QVERIFY(lampWhileOpen);
        QVERIFY(!main->idea->isVisibleTo(main));
        QCOMPARE(z.verno().plays, 1);
        QVERIFY(z.chum().item("picScrewdriver").isVisible());
        QVERIFY(z.chum().item("picSack").isVisible());
        // Two items are gained but the cursor can hold one, and it is the pouch that ends up in
        // hand.
        QCOMPARE(int(z.state().CursorMode), int(ItemSack));
        QCOMPARE(z.front().pointer(), 26);
        QCOMPARE(main->Take->pictureName(), QString("hand"));

        // The first search left the pouch as the cursor, so the take mode must be chosen again or
        // the second click would use the pouch on the table.
        z.select(ModeTake);
        z.click("table");
        QCOMPARE(z.lastMessage(), QString("Обыскав стол, ты не находишь ничего"));
        // Still one play from the first search: finding nothing rings no chime, and the cursor
        // stays in the take mode.
        QCOMPARE(z.verno().plays, 1);
        QCOMPARE(int(z.state().CursorMode), int(ModeTake));
    }

    void theLadderLeadsUpToTheLily()
    {
        Zelvo z;
        auto &c = cellar(z);
        standInTheCellar(z);
        z.click("ladder");
        z.walkOut();
        QCOMPARE(c.worm->rect().topLeft(), QPoint(142, 145)); // one step left, then up on the ladder
        QVERIFY(c.uppest->isActive());
        QCOMPARE(c.uppest->interval(), 300);
        // The flag waits only for the walk to the ladder; once the climb timer runs it must be
        // down, or the climb could be started twice.
        QVERIFY(!c.climb_pending);

        // 43 up, 14 back, and so on: out of the hatch on the 17th rung.
        int top = 145;
        for (int tick = 1; tick <= 16; ++tick) {
            z.fp.clock->advance(300);
            // Odd ticks pull him up and even ones let him slip: 145 -> 102 -> 116 -> 73 -> 87. A
            // pair gains 29, so after 16 ticks he is at 145 - 8 * 29 = -87, still in the cellar.
            top += tick % 2 ? -43 : 14;
            QCOMPARE(c.worm->top(), top);
            QCOMPARE(z.game.front(), static_cast<TSceneForm *>(&c));
        }
        // The 17th tick takes him from -87 to -130, and that is where the scene changes.
        z.fp.clock->advance(300);
        QCOMPARE(z.game.front(), z.game.scene(ScreenLily));
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenLily));
        QCOMPARE(z.front().worm->rect().topLeft(), QPoint(60, 219));
        QCOMPARE(z.front().worm->picture(), z.game.Animation->picture("upright"));
        QCOMPARE(c.worm->top(), -130);
        QVERIFY(!c.uppest->isActive());
        // These parts do not answer during the climb, so they must be enabled again at its end, or
        // a later visit would find them dead.
        for (const char *part : {"PodvalScreen", "ladder", "table"}) QVERIFY(c[part].isEnabled());
        QVERIFY(z.messages().isEmpty());
    }

    void duringTheClimbOnlyTheHatchAndTheHalvesAnswer()
    {
        Zelvo z;
        auto &c = cellar(z);
        standInTheCellar(z);
        z.click("ladder");
        z.walkOut();
        QVERIFY(c.uppest->isActive());

        z.select(ModeLook);
        for (QPoint p : {QPoint(100, 340), QPoint(240, 200), QPoint(440, 250), QPoint(530, 200)})
            z.clickAt(p); // floor, ladder, table, the strip beside the picture
        // The right button is tried too, as it must neither open a message nor change the cursor
        // mode in mid-climb.
        z.clickAt({440, 250}, Qt::RightButton);
        QVERIFY(z.messages().isEmpty());
        QCOMPARE(int(z.state().CursorMode), int(ModeLook));

        z.click("entrance");
        z.click("firsthalf");
        z.click("secondhalf");
        QCOMPARE(z.messages(), (QStringList{"Открытый люк помимо выхода, предоставляет еще и освещение",
                                            "Бывшая крышка люка", "Бывшая крышка люка"}));
        // The climb goes on behind the messages.
        z.fp.clock->advance(17 * 300);
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenLily));
    }

    void aClickOnTheFloorCancelsTheClimb()
    {
        Zelvo z;
        auto &c = cellar(z);
        standInTheCellar(z);
        // From the usual 172 the ladder is one step away and the climb would begin at once.
        // Starting at 0 leaves a longer walk, so the next click comes while the climb is still
        // only queued.
        c.worm->moveTo(0, 203);
        z.click("ladder");
        z.fp.clock->advance(250);
        z.clickAt({200, 340}); // short of a hero's width: one step on, then stop
        z.walkOut();
        // The hero stopped without ever reaching the ladder's timer, so his top is still the
        // floor's.
        QVERIFY(!c.uppest->isActive());
        QCOMPARE(c.worm->top(), 203);
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenPodval));
    }

    void theCellarHasNoEdgeExits_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("endLeft");
        QTest::newRow("left edge") << 3 << 0;
        // Steps of 30 from 172 do not hit either end: 22 would go on to -8 and 322 to 352. The
        // walk is therefore cut off at 0 and at 348.
        QTest::newRow("right edge") << 509 << 348;
    }
    void theCellarHasNoEdgeExits()
    {
        QFETCH(int, x);
        QFETCH(int, endLeft);
        Zelvo z;
        standInTheCellar(z);
        z.front().move({x, 340});
        // The pointer is checked by a move before the click, so that hovering at the edge shows
        // the same picture on both sides.
        QCOMPARE(z.front().pointer(), 9);
        z.clickAt({x, 340});
        z.walkOut();
        QCOMPARE(z.front().worm->left(), endLeft);
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenPodval));
    }
};

QTEST_MAIN(PodvalTest)
#include "zelvo_podval.moc"
