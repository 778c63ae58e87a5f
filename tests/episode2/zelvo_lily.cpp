// The lily: every answer, the pollen in the cup, the cellar door broken open
// with the cleaned key, the way down into the cellar, and the termites.

#include "ZelvoFixture.h"

#include "LilyUnit.h"
#include "Musicer.h"

#include <QFrame>
#include <QtTest>

using namespace ep2;

namespace {

// Puts the hero on the lily as if he came from the old worm's house.
TLilyForm &enterLily(Zelvo &z)
{
    // The arrival point matters: answers() checks that the hero still stands at 72 after a click
    // that only talks, and walkingToTheLily counts its steps from there.
    z.game.changeScene(z.game.scene(ScreenLily), {72, 216, "upright"});
    return *z.game.sceneAs<TLilyForm>(ScreenLily);
}

int vernoPlays(Zelvo &z) { return static_cast<lim::fake::FakePlayer *>(z.game.soundpanel->verno.get())->plays; }

// Both colours carry full alpha because the tests OR 0xFF000000 into a pixel before comparing, so
// the pixel's own alpha plays no part.
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Lime = 0xFF00FF00;

} // namespace

// Qt Test runs each private slot as a test and calls the slot with the _data suffix first for its
// rows. Each test builds a new Zelvo, so flags, messages and play counts don't carry over between
// tests or rows.
class LilyTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("rusty");
        QTest::addColumn<QString>("text");
        // Each row sets the door and key flags, clicks one hotspot with one mode or item, and
        // expects exactly one message. The flags are part of the case: taking the door gives
        // "Закрыто на замок!" while locked and "Заходи!" once open.
        const struct {
            const char *hotspot;
            int mode;
            bool locked, rusty;
            const char *text;
        } rows[] = {
            {"LilyScreen", ModeLook, true, true, "Ты находишься рядом со входом в подвал"},
            {"LilyScreen", ModeTalk, true, true, "Не ори"},
            {"LilyScreen", ModeTake, true, true, "Не трогай зря"},
            {"sky", ModeLook, true, true, "Ни облачка!"},
            {"sky", ModeTalk, true, true, "Боги не слышат и людей, что уж говорить про червяков!"},
            {"sky", ModeTake, true, true, "Не достанешь"},
            {"sky", ModeWalk, true, true, "А не рано еще на небо отправляться? Молодой, вроде"},
            {"Lily", ModeLook, true, true, "Белая лилия"},
            {"Lily", ModeTalk, true, true, "Ей что ни скажи - она всё кивает. Но от ветра"},
            {"Lily", ModeTake, true, true, "Ты дёргаешь стебель лилии, в ответ на что пыльца с неё сыпется на землю"},
            {"Lily", ItemKnife, true, true, "Интересно, а экологическая милиция может арестовывать обычную?"},
            {"Lily", ItemScrewdriver, true, true, "Интересно, а экологическая милиция может арестовывать обычную?"},
            {"Lily", ItemCan, true, true, "Интересно, а экологическая милиция может арестовывать обычную?"},
            {"Lily", ItemBeer, true, true, "\"Поливание растений пивом приводит к окосению их стеблей!\""},
            {"Bugs", ModeLook, true, true, "Да это ж, блин, самый настоящий термитник!"},
            {"Bugs", ModeTalk, true, true, "Термиты так заняты своими делами, что не обращают внимания на твою рафинированную речь"},
            {"Bugs", ModeTake, true, true, "Засунешь руку - высунешь полруки"},
            {"Bugs", ModeWalk, true, true, "Не лезь к ним. Не надо. Лучше живи дальше"},
            {"door", ModeLook, true, true, "Это дверь, ведущая в подвал"},
            {"door", ModeTalk, true, true, "\"Милиция, откройте!..\"\nНе открывают"},
            {"door", ModeTake, true, true, "Закрыто на замок!"},
            {"door", ModeTake, false, false, "Заходи!"},
            {"door", ModeLook, false, false, "Это дверь, ведущая в подвал"},
            {"door", ItemKnife, true, true, "Тщетные попытки взломать замок к успеху не приводят, недаром они тщетные"},
            {"door", ItemScrewdriver, true, false, "Тщетные попытки взломать замок к успеху не приводят, недаром они тщетные"},
            {"door", ItemPodvalKey, true, true, "Ключ слишком ржавый, поэтому он не может открыть замок"},
            {"door", ItemPodvalKey, false, false, "Теперь-то зачем ?"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s %d%s%s", r.hotspot, r.mode, r.locked ? " locked" : " open", r.rusty ? " rusty" : "")
                << r.hotspot << r.mode << r.locked << r.rusty << QString::fromUtf8(r.text);
    }
    void answers()
    {
        QFETCH(QString, hotspot);
        QFETCH(int, mode);
        QFETCH(bool, locked);
        QFETCH(bool, rusty);
        QFETCH(QString, text);
        Zelvo z;
        auto &lily = enterLily(z);
        z.state().podval_closed = locked;
        z.state().key_rusty = rusty;
        // The picture on show just before the click is the reference. The flags were written
        // straight into the state, not by breaking the door, so an open row can't assume the
        // broken door's picture; answering must simply leave it alone.
        const QImage door = lily.door->picture();
        z.select(mode);
        z.click(hotspot.toUtf8());
        QCOMPARE(z.messages(), QStringList{text});
        // An answer must not set the hero walking, not even in the ModeWalk rows for the sky and
        // the termites.
        QVERIFY(!lily.gotimer->isActive());
        QCOMPARE(lily.worm->left(), 72);
        // What was selected stays selected, and no answer here changes the door or the pollen.
        // That includes pulling the stem by hand, though its text says that pollen falls to the
        // ground.
        QCOMPARE(int(z.state().CursorMode), mode);
        QCOMPARE(int(z.state().podval_closed), int(locked));
        QCOMPARE(int(z.state().bk_powder), 0);
        QCOMPARE(lily.door->picture(), door);
    }

    void theCupCatchesThePollenOnce()
    {
        Zelvo z;
        enterLily(z);
        auto *main = z.game.MainForm;
        z.chum().item("picBeaker").show();
        bool lampWhileOpen = false;
        int powderWhileOpen = -1;
        // Runs while the message is up: the lamp is lit, but the pollen isn't counted until the
        // message has been dismissed. The -1 above makes the later comparison with 0 fail if no
        // message opens at all.
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            lampWhileOpen = main->idea->isVisibleTo(main);
            powderWhileOpen = z.state().bk_powder;
        };
        z.select(ItemBeaker);
        z.click("Lily");
        QCOMPARE(z.messages(), QStringList{"Ты подставил стакан под тычинки лилии и встряхнул её. Теперь в твоём стакане есть пыльца лилии"});
        QVERIFY(lampWhileOpen);
        QCOMPARE(powderWhileOpen, 0);
        QVERIFY(!main->idea->isVisibleTo(main));
        QCOMPARE(vernoPlays(z), 1);
        QCOMPARE(int(z.state().bk_powder), 1);
        QCOMPARE(int(z.state().CursorMode), int(ItemBeaker)); // the cup stays in the hand
        QVERIFY(z.chum().item("picBeaker").isVisible());
        QVERIFY(z.chum().beakerText().contains("пыльца белой лилии"));

        z.click("Lily");
        QCOMPARE(z.lastMessage(), QString("Ты уже взял от лилии всё, что тебе нужно"));
        QCOMPARE(vernoPlays(z), 1);
    }

    void theCleanKeyBreaksTheDoorOpen()
    {
        Zelvo z;
        auto &lily = enterLily(z);
        auto *main = z.game.MainForm;
        const auto &art = *z.game.Animation;
        QCOMPARE(lily.door->picture(), art.picture(TLilyForm::DoorLocked));
        z.state().key_rusty = 0;
        struct Seen {
            bool lamp;
            QImage door;
        };
        QList<Seen> seen;
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) { seen.append({main->idea->isVisibleTo(main), lily.door->picture()}); };
        z.select(ItemPodvalKey);
        z.click("door");

        QCOMPARE(z.messages(), (QStringList{
                                   "Ты вставляешь ключ в замочную скважину, поворачиваешь его, и...",
                                   "...полдвери, отламываясь, летят вниз и с грохотом приземляются на дно подвала!",
                                   "...а оставшиеся полдвери повисают на петлях.\n(и на хрена был нужен ключ?)"}));
        QCOMPARE(seen.size(), 3);
        // The picture changes before the message that tells of it: the first message still has the
        // locked door, the second (half of it falls) the half broken one, the third the broken
        // one.
        const char *doors[] = {TLilyForm::DoorLocked, TLilyForm::DoorHalfBroken, TLilyForm::DoorBroken};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(seen[i].lamp);
            // Two null images compare equal, so without this check missing art on both sides would
            // pass.
            QVERIFY(!seen[i].door.isNull());
            QCOMPARE(seen[i].door, art.picture(doors[i]));
        }
        QVERIFY(!main->idea->isVisibleTo(main));
        QCOMPARE(vernoPlays(z), 1);
        QCOMPARE(int(z.state().podval_closed), 0);
        QCOMPARE(int(z.state().CursorMode), int(ItemPodvalKey)); // the key stays in the hand
        QCOMPARE(lily.door->picture(), art.picture(TLilyForm::DoorBroken));

        // The key is still selected, so the same click now meets an open door: it gets an answer,
        // with no second breaking and no sound.
        z.click("door");
        QCOMPARE(z.lastMessage(), QString("Теперь-то зачем ?"));
        QCOMPARE(vernoPlays(z), 1);
    }

    // Leans on the state of a new game, door closed and key rusty, since neither flag is set here.
    // The refusal must also be silent and keep the locked door's picture.
    void theRustyKeyLeavesTheDoorShut()
    {
        Zelvo z;
        auto &lily = enterLily(z);
        z.select(ItemPodvalKey);
        z.click("door");
        QCOMPARE(z.messages(), QStringList{"Ключ слишком ржавый, поэтому он не может открыть замок"});
        QCOMPARE(int(z.state().podval_closed), 1);
        QCOMPARE(vernoPlays(z), 0);
        QCOMPARE(lily.door->picture(), z.game.Animation->picture(TLilyForm::DoorLocked));
    }

    // Entering takes two steps. The click sets enter_cellar and puts the cellar's hero in place at
    // once; the screen changes only when the hero on the lily has finished his walk, and the flag
    // is cleared by then.
    void walkingOntoTheOpenDoorDropsTheHeroIntoTheCellar()
    {
        Zelvo z;
        auto &lily = enterLily(z);
        auto *cellar = z.game.scene(ScreenPodval);
        z.state().podval_closed = 0;
        // Puts him to the right of the door, so the length of the walk is known: steps of 30 from
        // 284 lead to 74, which is not yet past 52, and then to 44.
        lily.worm->moveTo(284, 203);
        QVERIFY(lily.BugTimer->isActive());
        z.select(ModeWalk);
        z.click("door");
        QVERIFY(lily.enter_cellar);
        QCOMPARE(cellar->worm->rect().topLeft(), QPoint(172, -17)); // waiting up under the lid
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenLily));
        z.walkOut();

        QCOMPARE(lily.worm->left(), 44); // 254 .. 44, the first stop past 52
        QCOMPARE(z.game.front(), cellar);
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenPodval));
        QVERIFY(!lily.isVisible());
        QVERIFY(!lily.BugTimer->isActive());
        // If the flag stayed set, a later walk on this screen could end in the cellar without a
        // click on the door.
        QVERIFY(!lily.enter_cellar);
        QVERIFY(z.messages().isEmpty());
    }

    void theLockedDoorOnlyWalksThere_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("backgroundClick");
        // Two ways to stay outside: behind a locked door the flag isn't set at all; with an open
        // one it is set, and a click elsewhere takes it back before he arrives.
        QTest::newRow("locked") << true << false;
        QTest::newRow("open, called off by a background click") << false << true;
    }
    void theLockedDoorOnlyWalksThere()
    {
        QFETCH(bool, locked);
        QFETCH(bool, backgroundClick);
        Zelvo z;
        auto &lily = enterLily(z);
        z.state().podval_closed = locked;
        lily.worm->moveTo(284, 203);
        z.click("door");
        QCOMPARE(lily.enter_cellar, !locked);
        if (backgroundClick) {
            z.clickAt({40, 200}); // near the door, walked to by hand
            QVERIFY(!lily.enter_cellar);
        }
        z.walkOut();
        QCOMPARE(z.game.front(), static_cast<TSceneForm *>(&lily));
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenLily));
        QVERIFY(lily.BugTimer->isActive());
        QVERIFY(lily.worm->left() < 60);
        QVERIFY(z.messages().isEmpty());
    }

    void walkingToTheLily()
    {
        Zelvo z;
        auto &lily = enterLily(z);
        // From 72 in steps of 30 he comes to 282, two short of 284, so he takes one more step and
        // ends at 312.
        z.click("Lily");
        z.walkOut();
        QCOMPARE(lily.worm->left(), 312); // 102 .. 312, the first stop past 284
        QVERIFY(z.messages().isEmpty());
    }

    void theTermitesRunOnlyWhileTheHeroIsHere_data()
    {
        QTest::addColumn<int>("exitX");
        QTest::addColumn<int>("neighbour");
        QTest::newRow("left, to the old worm's house") << 5 << int(ScreenDedHouse);
        QTest::newRow("right, to the high grass") << 500 << int(ScreenGrass);
    }
    void theTermitesRunOnlyWhileTheHeroIsHere()
    {
        QFETCH(int, exitX);
        QFETCH(int, neighbour);
        Zelvo z;
        auto *lily = z.game.sceneAs<TLilyForm>(ScreenLily);
        QVERIFY(!lily->BugTimer->isActive()); // not from the start of the game
        enterLily(z);
        QVERIFY(lily->BugTimer->isActive());
        // The other termite tests count on this value: advancing the clock by 30 is exactly one
        // tick.
        QCOMPARE(lily->BugTimer->interval(), 30);
        z.clickAt({exitX, 340});
        z.walkOut();
        QCOMPARE(int(z.state().CurrentScreen), neighbour);
        QVERIFY(!lily->BugTimer->isActive());
        const auto before = lily->termites[0];
        // Time for 100 ticks, had the timer been left running. Watching termite 0 is enough, since
        // a tick moves at least the first four.
        z.fp.clock->advance(3000);
        QCOMPARE(lily->termites[0].x, before.x);
        QCOMPARE(lily->termites[0].y, before.y);

        enterLily(z); // back again, whichever side
        QVERIFY(lily->BugTimer->isActive());
    }

    void aTickMovesTheFirstFewTermites_data()
    {
        QTest::addColumn<int>("roll");
        QTest::addColumn<int>("moving");
        // A tick draws 0 to 16 and moves 4 more termites than that, counted from the front of the
        // array: a draw of 7 moves termites 0 to 10 and leaves 11 to 19 standing.
        QTest::newRow("fewest") << 0 << 4;
        QTest::newRow("some") << 7 << 11;
        QTest::newRow("all") << 16 << 20;
    }
    void aTickMovesTheFirstFewTermites()
    {
        QFETCH(int, roll);
        QFETCH(int, moving);
        Zelvo z;
        auto &lily = enterLily(z);
        // All start in row 20, side by side and far enough from the edges that none turns. The
        // movers then go to row 19, which keeps them apart from those left standing.
        for (int i = 0; i < 20; ++i) lily.termites[i] = {10 + i, 20, +1, -1};
        z.fp.random->script = {roll};
        z.fp.clock->advance(30);
        QCOMPARE(z.fp.random->bounds, QList<int>{17});
        const QImage &bugs = lily.Bugs->picture();
        for (int i = 0; i < 20; ++i) {
            const auto &t = lily.termites[i];
            if (i < moving) {
                QCOMPARE(QPoint(t.x, t.y), QPoint(11 + i, 19));
            } else {
                QCOMPARE(QPoint(t.x, t.y), QPoint(10 + i, 20));
            }
        }
        // The dots are where the movers were; they erase behind themselves.
        for (int x = 0; x < bugs.width(); ++x) {
            // With a draw of 0 the dots lie at x 10 to 13 in row 20, where the movers stood before
            // the step. A termite that stays put is not drawn in this tick, so its pixel is lime.
            const bool dot = x >= 10 && x < 10 + moving;
            QCOMPARE(bugs.pixel(x, 20) | 0xFF000000u, dot ? White : Lime);
        }
    }

    void termitesTurnAtTheEdgesAndStayInTheirBox()
    {
        Zelvo z;
        auto &lily = enterLily(z);
        // Termites 0 to 3 are used because even the smallest draw moves those four. Each must turn
        // and step inwards in the same tick: (3, 3) heading (-1, -1) goes to (4, 4), without
        // waiting at the edge or leaving the box.
        lily.termites[0] = {3, 3, -1, -1};   // in a corner, heading out
        lily.termites[1] = {44, 37, +1, +1}; // the opposite corner
        lily.termites[2] = {3, 37, -1, +1};
        lily.termites[3] = {44, 3, +1, -1};
        z.fp.clock->advance(30);
        QCOMPARE(QPoint(lily.termites[0].x, lily.termites[0].y), QPoint(4, 4));
        QCOMPARE(QPoint(lily.termites[1].x, lily.termites[1].y), QPoint(43, 36));
        QCOMPARE(QPoint(lily.termites[2].x, lily.termites[2].y), QPoint(4, 36));
        QCOMPARE(QPoint(lily.termites[3].x, lily.termites[3].y), QPoint(43, 4));

        std::deque<int> rolls;
        // 7 and 17 have no common factor, so the rolls run through all of 0 to 16 every 17 ticks
        // (0, 7, 14, 4, 11 and so on), and each group size from 4 to 20 comes up.
        for (int i = 0; i < 3000; ++i) rolls.push_back((i * 7) % 17);
        z.fp.random->script = rolls;
        for (int tick = 0; tick < 3000; ++tick) {
            z.fp.clock->advance(30);
            for (const auto &t : lily.termites) {
                QVERIFY2(t.x >= 3 && t.x <= 44 && t.y >= 3 && t.y <= 37, qPrintable(QString("%1,%2").arg(t.x).arg(t.y)));
                QVERIFY(std::abs(t.dx) == 1 && std::abs(t.dy) == 1);
            }
        }
        const QImage &bugs = lily.Bugs->picture();
        int dots = 0;
        for (int y = 0; y < bugs.height(); ++y)
            for (int x = 0; x < bugs.width(); ++x) {
                const QRgb c = bugs.pixel(x, y) | 0xFF000000u;
                if (c == White) {
                    ++dots;
                    QVERIFY2(x >= 3 && x <= 44 && y >= 3 && y <= 37, qPrintable(QString("dot at %1,%2").arg(x).arg(y)));
                } else {
                    QCOMPARE(c, Lime);
                }
            }
        // Termites that share a pixel make fewer than 20 dots; more than 20 would mean that old
        // dots were not erased.
        QVERIFY(dots >= 1 && dots <= 20);
        // The lime is never drawn: the mound shows through everywhere but the dots.
        QCOMPARE(bugs.pixel(0, bugs.height() - 1) | 0xFF000000u, Lime);
        QVERIFY(lily.Bugs->transparent());
    }

    void termitesStartAnywhereInTheBoxNeverStandingStill()
    {
        Zelvo z;
        // x, y, then a direction drawn again while it comes out 0 (a roll of 1).
        z.fp.random->script = {41, 34, 1, 1, 2, 0, // the far corner, heading right and up
                               0, 0, 0, 1, 2};     // the near corner, heading left and down
        // Built by hand after the script is set, so its constructor takes the scripted draws. A
        // position is 3 plus the draw (41 gives 44, 34 gives 37) and a direction is the draw minus
        // 1, so 2 means +1 and 0 means -1.
        TLilyForm fresh(z.game, nullptr);
        // The first termite takes x, y, three tries for dx and one for dy; the last three draws
        // are x, y and dx of the second. Bounds of 42 and 35 give exactly 3 to 44 and 3 to 37.
        QCOMPARE(z.fp.random->bounds.mid(0, 9), (QList<int>{42, 35, 3, 3, 3, 3, 42, 35, 3}));
        const auto &t = fresh.termites;
        QCOMPARE(QList<int>({t[0].x, t[0].y, t[0].dx, t[0].dy}), QList<int>({44, 37, +1, -1}));
        QCOMPARE(QList<int>({t[1].x, t[1].y, t[1].dx, t[1].dy}), QList<int>({3, 3, -1, +1}));
        for (const auto &each : t) {
            QVERIFY(each.x >= 3 && each.x <= 44 && each.y >= 3 && each.y <= 37);
            QVERIFY(std::abs(each.dx) == 1 && std::abs(each.dy) == 1);
        }
        // From the edge, the first step goes inwards.
        fresh.BugTimerTimer();
        // The handler was called directly because this form was never entered. t refers to the
        // form's own array, so it shows the move.
        QCOMPARE(QPoint(t[0].x, t[0].y), QPoint(43, 36));
        QCOMPARE(QPoint(t[1].x, t[1].y), QPoint(4, 4));
    }

    void everyStateHasItsPicture()
    {
        Zelvo z;
        auto &lily = enterLily(z);
        QVERIFY(!lily["LilyScreen"].picture().isNull());
        const auto &art = *z.game.Animation;
        for (const char *door : {TLilyForm::DoorLocked, TLilyForm::DoorHalfBroken, TLilyForm::DoorBroken}) {
            const QImage &p = art.picture(door);
            QVERIFY2(!p.isNull(), door);
            QVERIFY(p.width() <= 240 && p.height() <= 63);
            // The bottom left corner has to be fully transparent, so that the scene shows through
            // there and not a solid box around the door.
            QCOMPARE(qAlpha(p.pixel(0, p.height() - 1)), 0);
        }
        QVERIFY(art.picture(TLilyForm::DoorLocked) != art.picture(TLilyForm::DoorBroken));
    }
};

// Supplies main() with the application object that widgets need. The moc include has to follow
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(LilyTest)
#include "zelvo_lily.moc"
