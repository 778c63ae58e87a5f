// The main window's action cycle and the scene framework: walking, edges,
// exits, pointers, scene changes and closing.

#include "ZelvoFixture.h"

#include "Closer.h"
#include "PalmUnit.h"
#include "Speeder.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

using namespace ep2;

// Plays a new game through clicks, pointer moves and timer ticks, and checks where the hero, the
// action mode, the pointer and the visible scene end up. Each test builds its own Zelvo, so
// nothing carries over from one test to the next; a function ending in _data supplies the rows for
// the test of the same name. Time moves when a test advances the clock or lets the walk run out,
// so steps can be checked to the millisecond. Modal windows are opened through whileModal, whose
// callback acts while the window is up, and which returns the window, or null if none opened.
class FrameworkTest : public QObject {
    Q_OBJECT

private:
    // Reads the four action icons in the order walk, look, take, talk. The chosen one is told by
    // an "x" before its picture name, so one list comparison proves both which icon is lit and
    // that the other three are not.
    static QStringList icons(Zelvo &z)
    {
        auto *m = z.game.MainForm;
        return {m->Norml->pictureName(), m->Look->pictureName(), m->Take->pictureName(), m->Talk->pictureName()};
    }

private slots:
    // Checks the hidden scenes as well as the front one: all of them must start with the walk
    // pointer, 9, and exactly one may be visible.
    void startsOnThePalmInWalkMode()
    {
        Zelvo z;
        QCOMPARE(z.game.front(), z.game.scene(ScreenPalm));
        QCOMPARE(int(z.state().CurrentScreen), 1);
        QCOMPARE(int(z.state().CursorMode), int(ModeWalk));
        QCOMPARE(icons(z), (QStringList{"xgo", "eye", "hand", "ques"}));
        for (TSceneForm *s : z.game.scenes) QCOMPARE(s->pointer(), 9);
        QCOMPARE(z.part("worm").rect().topLeft(), QPoint(200, 203));
        QVERIFY(z.game.sceneAs<TPalmForm>(ScreenPalm)->termitsTimer->isActive());
        for (TSceneForm *s : z.game.scenes) QCOMPARE(s->isVisible(), s == z.game.scene(ScreenPalm));
    }

    // A right click must step the action wherever it lands, so the same cycle runs once on bare
    // background and once on a hotspot that has answers of its own.
    void rightClickStepsThroughTheActions_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("background") << "PalmScreen";
        QTest::newRow("hotspot") << "Palm";
    }
    void rightClickStepsThroughTheActions()
    {
        QFETCH(QString, where);
        Zelvo z;
        const struct {
            int mode, pointer;
            QStringList icons;
        } cycle[] = {
            {ModeLook, 5, {"go", "xeye", "hand", "ques"}},
            {ModeTake, 6, {"go", "eye", "xhand", "ques"}},
            {ModeTalk, 7, {"go", "eye", "hand", "xques"}},
            {ModeWalk, 9, {"xgo", "eye", "hand", "ques"}},
        };
        // The rows depend on their order: each click starts from the mode the previous row left,
        // beginning with walk in a new game, and the fourth click closes the circle.
        for (const auto &step : cycle) {
            z.click(where.toUtf8(), Qt::RightButton);
            QCOMPARE(int(z.state().CursorMode), step.mode);
            QCOMPARE(z.front().pointer(), step.pointer);
            QCOMPARE(icons(z), step.icons);
        }
        // A right click on the palm must change the action without also drawing the palm's answer.
        QVERIFY(z.messages().isEmpty());

        // An item in the hand is dropped to walk by one right click.
        z.state().CursorMode = ItemCoconut;
        z.click(where.toUtf8(), Qt::RightButton);
        QCOMPARE(int(z.state().CursorMode), int(ModeWalk));
        QCOMPARE(z.front().pointer(), 9);
    }

    // The tool tip of the case icon doubles as the switch: setting this exact text is all the test
    // does between a click that opens the case and one that opens nothing. Rewording the tip in
    // one place alone would therefore change behaviour.
    void useIconDoesNothingOnceItemsAreNoLongerNeeded()
    {
        Zelvo z;
        QWidget *opened = z.whileModal([&] { z.click("PalmScreen", Qt::MiddleButton); });
        QCOMPARE(opened, static_cast<QWidget *>(z.game.Chumodan));

        z.game.MainForm->Use->setToolTip(QStringLiteral("Предметы уже не нужны"));
        opened = z.whileModal([&] { z.game.MainForm->UseClick(); });
        QCOMPARE(opened, nullptr);
        QVERIFY(!z.game.Chumodan->isVisible());
    }

    // Each row gives a scene, the hero's left edge, the X clicked, and the scene and place he must
    // end in. The rows come in pairs one pixel apart (9 and 10, 495 and 496), which pins the exit
    // limits exactly.
    void walkingAndExits_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("heroLeft");
        QTest::addColumn<int>("clickX");
        QTest::addColumn<int>("endScreen");
        QTest::addColumn<QPoint>("endHero");

        QTest::newRow("less than a hero to the right: one step") << 1 << 200 << 250 << 1 << QPoint(230, 203);
        QTest::newRow("X = 9 leaves to the sea") << 1 << 200 << 9 << 0 << QPoint(308, 187);
        // He goes by 30 at a time: 170, 140, 110, 80, 50, 20. The next step would give -10, so he
        // is held at 0 and stays in the scene.
        QTest::newRow("X = 10 only walks there") << 1 << 200 << 10 << 1 << QPoint(0, 203);
        QTest::newRow("X = 496 leaves to the right") << 1 << 200 << 496 << 2 << QPoint(36, 219);
        QTest::newRow("X = 495 stops at 348") << 1 << 200 << 495 << 1 << QPoint(348, 203);
        QTest::newRow("no right exit: X = 508 stops at 348") << 11 << 200 << 508 << 11 << QPoint(348, 203);
        // From 200 he passes 170 and 140 and stops at 110, the first stop beyond the click at 129.
        // He is not moved back onto the clicked X, so here he overshoots by 19.
        QTest::newRow("overshoot by up to 29") << 1 << 200 << 129 << 1 << QPoint(110, 203);
    }
    void walkingAndExits()
    {
        QFETCH(int, screen);
        QFETCH(int, heroLeft);
        QFETCH(int, clickX);
        QFETCH(int, endScreen);
        QFETCH(QPoint, endHero);

        Zelvo z;
        // The palm is already in front in a new game, so a scene change is needed for the other
        // screens alone; the moveTo below then sets the starting place in either case.
        if (screen != ScreenPalm) z.game.changeScene(z.game.scene(screen), {heroLeft, 203, "upright"});
        z.front().worm->moveTo(heroLeft, 203);
        z.clickAt({clickX, 340});
        z.walkOut();
        QCOMPARE(int(z.state().CurrentScreen), endScreen);
        QCOMPARE(z.game.front(), z.game.scene(endScreen));
        QCOMPARE(z.front().worm->rect().topLeft(), endHero);
        // Checks the scene he started in, not the one in front: a walk timer left running there
        // would go on moving a hero nobody sees.
        QVERIFY(!z.game.scene(screen)->gotimer->isActive());
        QVERIFY(z.messages().isEmpty());
    }

    void enteringShowsTheEntryFrameThenTheScenesOwnPhase()
    {
        Zelvo z;
        z.clickAt({9, 340});
        z.walkOut();
        auto &sea = *z.game.scene(ScreenSea);
        QCOMPARE(sea.worm->picture(), z.game.Animation->picture("upleft"));
        // The sea's own StepPhase (1) picks the "up" frame for the first step.
        // (Left of x = 273 lies the water, so the walk is a short one.)
        z.clickAt({274, 340});
        z.fp.clock->advance(z.state().Speed);
        // The first step shows the same picture as the entry frame, so the picture alone could not
        // prove that a step took place. StepPhase going from 1 to 0 does, and the second step then
        // shows the "down" frame.
        QCOMPARE(sea.worm->picture(), z.game.Animation->picture("upleft"));
        QCOMPARE(sea.StepPhase, 0);
        z.fp.clock->advance(z.state().Speed);
        QCOMPARE(sea.worm->picture(), z.game.Animation->picture("downleft"));
    }

    // Two intervals are in play: 250 ms set in the scene's design and 300 ms from the game's
    // speed. A hotspot click starts the timer with whatever interval it has, while a background
    // click writes the speed into it. That is why the second click on the palm finds 300, not 250.
    void hotspotWalksAtTheDesignIntervalUntilTheFirstBackgroundClick()
    {
        Zelvo z;
        auto &palm = z.front();
        z.click("Palm");
        QCOMPARE(palm.gotimer->interval(), 250);
        // Stopping one millisecond short and then adding it shows that the interval is really 250
        // and that the click itself does not move the hero.
        z.fp.clock->advance(249);
        QCOMPARE(palm.worm->left(), 200);
        z.fp.clock->advance(1);
        QCOMPARE(palm.worm->left(), 230);
        z.walkOut();

        z.clickAt({100, 340});
        QCOMPARE(palm.gotimer->interval(), 300);
        z.walkOut();
        z.click("Palm");
        QCOMPARE(palm.gotimer->interval(), 300);
    }

    void clicksDuringAWalkKeepTheStepCadence_data()
    {
        QTest::addColumn<QString>("during");
        QTest::addColumn<QList<qint64>>("steps"); // when the hero steps, from the first click
        // Clicking the same spot again keeps the interval it has: the hero does not freeze.
        QTest::newRow("the same spot clicked every 200 ms") << "reclick" << QList<qint64>{300, 600, 900, 1200};
        // A different interval restarts the count from the change.
        QTest::newRow("slider to 800 at 450 ms") << "slider" << QList<qint64>{300, 650, 850, 1050};
    }
    // Clicking every 200 ms is shorter than the 300 ms step on purpose: if a click restarted the
    // timer, no tick would ever come due and the list of steps would stay empty.
    void clicksDuringAWalkKeepTheStepCadence()
    {
        QFETCH(QString, during);
        QFETCH(QList<qint64>, steps);
        Zelvo z;
        TSceneForm &palm = z.front();
        QCOMPARE(z.state().Speed, 300);
        QList<qint64> seen;
        // A copy of the scene's own handler is kept and captured by value, because the next
        // statement overwrites onTick. The wrapper runs the real step first and then notes the
        // time, so the walk itself goes on as usual.
        auto step = palm.gotimer->onTick;
        palm.gotimer->onTick = [&, step] {
            step();
            seen << z.fp.clock->now();
        };
        const QPoint spot(500, 340); // far to the right: the walk outlasts the test
        z.clickAt(spot);
        if (during == "reclick") {
            for (int i = 0; i < 6; ++i) {
                z.fp.clock->advance(200);
                z.clickAt(spot);
            }
        } else {
            z.fp.clock->advance(450);
            z.game.velocity->TrackBar1->setValue(800);
            z.fp.clock->advance(750);
        }
        QCOMPARE(seen, steps);
        // Ties the ticks to movement: four ticks of 30 must bring him from 200 to 320, so no tick
        // passed without a step.
        QCOMPARE(palm.worm->left(), 200 + 30 * int(steps.size()));
    }

    // The look click in mid-walk brings up an answer, and that must cancel the walk for good. The
    // 3000 ms afterwards would be enough for ten steps, and the first click at 500 would have
    // taken him out of the scene, so both his place and the screen number are checked.
    void aMessageStopsTheWalkMidway()
    {
        Zelvo z;
        z.clickAt({500, 340});
        z.fp.clock->advance(300);
        QCOMPARE(z.front().worm->left(), 230);
        z.select(ModeLook);
        z.click("sky");
        QVERIFY(!z.front().gotimer->isActive());
        z.fp.clock->advance(3000);
        QCOMPARE(z.front().worm->left(), 230);
        QCOMPARE(int(z.state().CurrentScreen), 1);
    }

    // Pointer 8 is the left arrow, 10 the right arrow and 9 the plain walk pointer. The right
    // arrow begins at 499, though a click leaves from 496 on (see walkingAndExits), so the two
    // limits must not be merged. Scenes without an exit on a side keep 9 there.
    void edgeArrowsFollowThePointerInWalkModeOnly_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("pointer");
        QTest::newRow("palm left edge") << 1 << 9 << 8;
        QTest::newRow("palm X = 10") << 1 << 10 << 9;
        QTest::newRow("palm X = 498") << 1 << 498 << 9;
        QTest::newRow("palm X = 499") << 1 << 499 << 10;
        QTest::newRow("sea has no left exit") << 0 << 3 << 9;
        QTest::newRow("sea right edge") << 0 << 505 << 10;
        QTest::newRow("lab has no right exit") << 11 << 505 << 9;
    }
    void edgeArrowsFollowThePointerInWalkModeOnly()
    {
        QFETCH(int, screen);
        QFETCH(int, x);
        QFETCH(int, pointer);
        Zelvo z;
        if (screen != ScreenPalm) z.game.changeScene(z.game.scene(screen), {200, 203, "upright"});
        // Back on open ground; the sea's water (x < 273) has no arrows of its own.
        z.front().move({350, 340});
        z.front().move({x, 340});
        QCOMPARE(z.front().pointer(), pointer);
        // Leaving the edge must take the arrow off again; without this check an arrow that stuck
        // would go unnoticed.
        z.front().move({350, 340});
        QCOMPARE(z.front().pointer(), 9);

        // In look mode the same edge position must leave the look pointer, 5, alone, since the
        // arrows belong to walking.
        z.select(ModeLook);
        z.front().move({x, 340});
        QCOMPARE(z.front().pointer(), 5);
    }

    // Two points inside the hero's rectangle are clicked, one with the palm beneath and one with
    // bare background. Each must get the answer of what lies under him, so he takes no clicks
    // himself even though he is drawn on top.
    void clicksPassThroughTheHero()
    {
        Zelvo z;
        z.select(ModeLook);
        const QRect hero = z.part("worm").rect();
        z.clickAt(hero.center());                        // the palm lies under the hero's middle
        z.clickAt({hero.left() + 5, hero.bottom() - 2}); // only the background there
        QCOMPARE(z.messages(), (QStringList{
                                   "Это пальма. Похоже, кокосовая. Термиты безуспешно пытаются проникнуть внутрь орехов",
                                   "Ты находишься рядом с пальмой"}));
    }

    // Follows the hero out of the palm and back. The palm's termite timer must stop while he is
    // away and start again on his return, and the hero sprite left there keeps its last place
    // until the scene is entered again.
    void sceneChangesKeepTheSceneLeftBehindAndSwitchItsTimers()
    {
        Zelvo z;
        auto *palm = z.game.sceneAs<TPalmForm>(ScreenPalm);
        z.clickAt({496, 340});
        z.walkOut();
        QCOMPARE(int(z.state().CurrentScreen), 2);
        QVERIFY(!palm->termitsTimer->isActive());
        QCOMPARE(z.front().pointer(), 9);
        const QPoint leftAt = palm->worm->rect().topLeft();
        QCOMPARE(leftAt, QPoint(348, 203)); // 200 + 4 steps, clamped on the fifth

        z.clickAt({5, 340});
        z.walkOut();
        QCOMPARE(z.game.front(), static_cast<TSceneForm *>(palm));
        QVERIFY(palm->termitsTimer->isActive());
        // He left at 348 but comes back at 332: the way he enters decides his place, not where the
        // scene last had him.
        QCOMPARE(palm->worm->rect().topLeft(), QPoint(332, 203));
        QCOMPARE(palm->worm->picture(), z.game.Animation->picture("upleft"));
    }

    void passagesPlaceTheHeroWhereTheMapSays_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QPoint>("hero");
        QTest::newRow("old worm's door") << 4 << 8 << QPoint(20, 219);
        QTest::newRow("sick worm's door") << 2 << 7 << QPoint(20, 219);
        QTest::newRow("cellar ladder") << 9 << 5 << QPoint(60, 219);
        QTest::newRow("into the laboratory") << 10 << 11 << QPoint(20, 231);
    }
    // Passages are doors and ladders taken directly, without a walk to the edge. The hero's place
    // depends on the scene he comes to, and he faces right in all the rows, whatever he looked
    // like before.
    void passagesPlaceTheHeroWhereTheMapSays()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QPoint, hero);
        Zelvo z;
        z.game.changeScene(z.game.scene(from), {200, 203, "upright"});
        z.select(ModeWalk);
        z.game.takePassage(to);
        QCOMPARE(z.game.front(), z.game.scene(to));
        QCOMPARE(int(z.state().CurrentScreen), to);
        QCOMPARE(z.front().worm->rect().topLeft(), hero);
        QCOMPARE(z.front().worm->picture(), z.game.Animation->picture("upright"));
        QCOMPARE(z.front().pointer(), 9);
        QVERIFY(!z.game.scene(from)->isVisible());
    }

    // Refusing must leave the game untouched, so the mode and the hero's place are first set to
    // values a new game does not have; a hidden reset would then show. Quitting is counted rather
    // than carried out, which lets the test go on to the second answer, yes.
    void closingAsksFirst()
    {
        Zelvo z;
        z.select(ModeTake);
        z.front().worm->moveTo(110, 203);
        QString asked;
        z.whileModal([&] { z.game.MainForm->close(); }, [&](QWidget *w) {
            auto *dlg = qobject_cast<lim::ExitConfirmDialog *>(w);
            QVERIFY(dlg);
            // The dialog is searched for its non-empty label instead of one label by name; the
            // last such text is kept and compared.
            for (QLabel *l : dlg->findChildren<QLabel *>())
                if (!l->text().isEmpty()) asked = l->text();
            dlg->BitBtn1->click(); });
        QCOMPARE(asked, QString("Ты временно закрываешь дело?"));
        QCOMPARE(z.fp.process->quits, 0);
        QVERIFY(z.game.MainForm->isVisible());
        QCOMPARE(int(z.state().CursorMode), int(ModeTake));
        QCOMPARE(z.front().worm->left(), 110);

        z.whileModal([&] { z.game.MainForm->close(); }, [&](QWidget *) { z.game.areyousure->yes->click(); });
        QCOMPARE(z.fp.process->quits, 1);
    }

    // Each way a player opens a modal window goes through the game's runner, so
    // the window's own answer decides what follows, and cancelling it leaves
    // the game as it was.
    void modalWindowsOpenThroughTheGame_data()
    {
        QTest::addColumn<QString>("how"); // a menu item's text, or "case icon", "middle button", "close"
        QTest::addColumn<QString>("window");
        QTest::newRow("Загрузить/Сохранить") << "Загрузить/Сохранить"
                                             << "savegame";
        QTest::newRow("Скорость героя") << "Скорость героя"
                                        << "velocity";
        QTest::newRow("Звуковая панель") << "Звуковая панель"
                                         << "soundpanel";
        QTest::newRow("Помощь") << "Помощь"
                                << "helper";
        QTest::newRow("О программе") << "О программе"
                                     << "aboutbox";
        QTest::newRow("case icon") << "case icon"
                                   << "Chumodan";
        QTest::newRow("middle button") << "middle button"
                                       << "Chumodan";
        QTest::newRow("Выход") << "Выход"
                               << "Tareyousure";
        QTest::newRow("close box") << "close"
                                   << "Tareyousure";
    }
    void modalWindowsOpenThroughTheGame()
    {
        QFETCH(QString, how);
        QFETCH(QString, window);
        Zelvo z;
        QAction *item = nullptr;
        // Stays null for the rows that name no menu item, and the lambda below then chooses by the
        // row's text, with closing the main window as the last case.
        for (QAction *a : z.game.MainForm->findChildren<QAction *>())
            if (a->text() == how) item = a;
        const auto open = [&] {
            if (item) item->trigger();
            else if (how == "case icon") z.game.MainForm->Use->onClick();
            else if (how == "middle button") z.click("PalmScreen", Qt::MiddleButton);
            else z.game.MainForm->close();
        };
        bool modal = false;
        // Whether the window is modal can be asked only while it is open, so the answer is taken
        // inside the callback and checked afterwards.
        QWidget *seen = z.whileModal(open, [&](QWidget *w) { modal = QApplication::activeModalWidget() == w; });
        QVERIFY(seen);
        QCOMPARE(seen->objectName(), window);
        QVERIFY(modal);
        // Exactly one window may have gone through the game's runner: a second one, or one opened
        // past the runner, would make this list differ.
        QCOMPARE(z.modals, QStringList{window});
        QVERIFY(!seen->isVisible());
        QCOMPARE(z.fp.process->quits, 0);
        QVERIFY(z.game.MainForm->isVisible());
        QCOMPARE(z.game.front(), z.game.scene(ScreenPalm));
    }

    // Behind a modal window the game's timers keep firing, as in the real
    // program: the termites crawl on while the speed window is open.
    void termitesCrawlOnBehindAModalWindow()
    {
        Zelvo z;
        auto &termite = z.game.sceneAs<TPalmForm>(ScreenPalm)->termites[0];
        QAction *speed = nullptr;
        for (QAction *a : z.game.MainForm->findChildren<QAction *>())
            if (a->text() == "Скорость героя") speed = a;
        QVERIFY(speed);
        QList<QPoint> crawled;
        // clang-format off
        z.whileModal([&] { speed->trigger(); }, [&](QWidget *) {
            // Each position is noted before the clock moves 30 ms, and a last one after the window
            // closes. That makes four positions and three comparisons, so the termite must have
            // moved in each of the three intervals.
            for (int i = 0; i < 3; ++i) {
                crawled << QPoint(termite.x, termite.y);
                z.fp.clock->advance(30);
            }
        });
        // clang-format on
        crawled << QPoint(termite.x, termite.y);
        for (int i = 1; i < crawled.size(); ++i) QVERIFY2(crawled[i] != crawled[i - 1], qPrintable(QString::number(i)));
    }
};

QTEST_MAIN(FrameworkTest)
#include "zelvo_framework.moc"
