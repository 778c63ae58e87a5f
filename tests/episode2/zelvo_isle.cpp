// The island: the arrival, its answers, stepping ashore, the door and its
// lock, the finale's exchange in order and the hand-over to Trindle.

#include "ZelvoFixture.h"

#include "IsleUnit.h"
#include "LockPanelUnit.h"
#include "SeaUnit1.h"

#include "saves/AutoSave.h"
#include "SaveGameFile.h"

#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace ep2;

// Zelvo played from the palm to the island by clicks: the boat key and the
// fuel can are put in the case, as the case's CHEAT does.
struct Voyage : Zelvo {
    // Both references are set by member initialisers, which run after the Zelvo base is built and
    // before the constructor's body. So `game` already exists here, and setOff can use `sea` at
    // once.
    TIsleForm &isle = *game.IsleForm;
    TSeaForm &sea = *game.sceneAs<TSeaForm>(ScreenSea);
    // `sail`: the clock runs until the boat is off the shore and the island in front.
    explicit Voyage(bool sail = true)
    {
        // Setting off comes first because the clock has nothing to carry along until the sea's
        // swimTimer runs. With `sail` false the voyage stops at that moment: the boat is under
        // way, but no time has passed.
        setOff();
        if (!sail) return;
        fp.clock->advance(22 * 100);
        Q_ASSERT(game.front() == &isle);
    }
    // From the palm to the sea, aboard, fuelled, untied, and the key turned: "Поехали!".
    void setOff()
    {
        // The order of the clicks follows the game's own conditions: board the boat, pour in the
        // fuel, untie the rope from the bollard, then turn the key. The last click goes to
        // "boatseparated" and not to "boat", because the untied boat is a hotspot of its own.
        clickAt({5, 340});
        walkOut();
        chum().item("picBoatKey").show();
        chum().item("picCan").show();
        select(ModeTake);
        click("boat");
        select(ItemCan);
        click("boat");
        select(ModeTake);
        click("knecht");
        select(ItemBoatKey);
        click("boatseparated");
        // The running timer shows that the key was accepted. If an earlier click missed its
        // target, this stops the test here and not later with a puzzling position.
        Q_ASSERT(sea.swimTimer->isActive());
    }
    void arrive()
    {
        // The boat needs 21 steps of 100 ms to reach the island. The list of messages is emptied
        // afterwards, so a test that calls this sees just the answers to its own clicks and not
        // the text of the arrival.
        fp.clock->advance(21 * 100);
        fp.messages->shown.clear();
    }
    void ashore()
    {
        // This runs the arrival itself, so a test calls either arrive or ashore after building the
        // Voyage, not both. The click lands on a free spot of the island, which takes the hero off
        // the boat.
        arrive();
        select(ModeWalk);
        clickAt({250, 330});
    }
    // Opens the lock with its CHEAT while the panel is on screen.
    void openTheLock()
    {
        // The hero must already be ashore, since from the boat the door just tells him to come
        // closer. The second lambda runs while the panel is open, and the messages are cleared so
        // that the finale's list starts empty.
        select(ModeTake);
        whileModal([&] { click("door"); }, [&](QWidget *) { game.fmLockPanel->cheatClick(); });
        fp.messages->shown.clear();
    }
};

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus `_data`. The tests build their own Voyage, so no game state passes from one to the next or
// from row to row.
class IsleTest : public QObject {
    Q_OBJECT

private slots:
    void theBoatComesInAndNothingAnswersMeanwhile()
    {
        Voyage z;
        QCOMPARE(z.isle.boat->rect().topLeft(), QPoint(504, 84));
        z.fp.messages->shown.clear();
        // The boat moves 8 pixels left and 4 down per 100 ms. Twenty steps from (504, 84) give 504
        // - 160 = 344 and 84 + 80 = 164, one step short of landing, so the clicks that follow fall
        // within the approach.
        z.fp.clock->advance(20 * 100);
        QCOMPARE(z.isle.boat->rect().topLeft(), QPoint(344, 164));
        // The left click would put the hero ashore and the right one would step the action, as
        // later tests show. While the boat is moving neither may have an effect, so the hero stays
        // hidden, the mode is unchanged and no message appears.
        z.clickAt({250, 330});
        z.click("sky", Qt::RightButton);
        QVERIFY(!z.isle.worm->isVisible());
        QCOMPARE(int(z.state().CursorMode), int(ModeWalk));
        QVERIFY(z.messages().isEmpty());

        // The 21st step is the last one: 504 - 168 = 336 and 84 + 84 = 168. It stops the timer,
        // tells of the arrival and swaps the boat's picture, but leaves the hero aboard, with
        // isle_ashore still 0.
        z.fp.clock->advance(100);
        QCOMPARE(z.isle.boat->rect(), QRect(336, 168, 182, 90));
        QVERIFY(!z.isle.swimTimer->isActive());
        QCOMPARE(z.isle.isle_ashore, 0);
        QCOMPARE(z.messages(), QStringList{"Ты прибыл, куда намечалось. Что дальше?"});
        QCOMPARE(z.isle.boat->picture(), z.game.Animation->picture("boatseparated"));
    }

    // Combinations that act and do not just answer are left out here. Walking to the island or the
    // door from the boat is checked by steppingAshore, and taking the door from the threshold by
    // theDoorOpensTheLockOnlyFromTheThreshold.
    void answers_data()
    {
        QTest::addColumn<bool>("ashore");
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        const QString notThere = "Подошёл бы сначала!";
        const QString leaving = "Неужели ты хочешь покиуть остров с пустыми руками?";
        const struct {
            bool ashore;
            const char *hotspot;
            int mode;
            QString text;
        } rows[] = {
            {false, "IsleScreen", ModeLook, "Из всех деталей острова твоё внимание больше всего привлекает какое-то здание-сейф"},
            {false, "IsleScreen", ModeTalk, "Кричи-не кричи, а миссию выполнить надо"},
            {true, "IsleScreen", ModeTake, "Не трогай зря"},
            {true, "IsleScreen", ModeWalk, "А куды бечь?"},
            {false, "sky", ModeLook, "Какие мрачные тучи!"},
            {false, "sky", ModeTalk, "\"Улетай, туча!\" - туча тебя не слушается"},
            {false, "sky", ModeTake, "\"Я тучи разгоню руками...\" - не выйдет, и не пробуй"},
            {false, "sky", ModeWalk, "А не рано еще на небо отправляться? Молодой, вроде"},
            {false, "boat", ModeLook, "Это лодка, на которой ты сюда зачем-то приплыл"},
            {true, "boat", ModeTalk, "Эта модель моторной лодки не распознаёт голосовые команды"},
            {false, "boat", ModeTake, "На ощупь - в точности лодка"},
            {true, "boat", ModeTake, leaving},
            {false, "boat", ModeWalk, "Ты и так уже в лодке"},
            {true, "boat", ModeWalk, leaving},
            {false, "door", ModeLook, "Это дверь, ведущая в здание. На ней расположена внушительная кодовая панель"},
            {true, "door", ModeLook, "Это дверь, ведущая в здание. На ней расположена внушительная кодовая панель"},
            {false, "door", ModeTalk, notThere},
            {true, "door", ModeTalk, "\"Милиция, откройте!..\"\nНе открывают"},
            {false, "door", ModeTake, notThere},
            {true, "door", ModeWalk, "Ты не привидение и по сей печальной причине сквозь двери проходить не можешь. Наверно, дверь надо открыть"},
        };
        // The row's name joins place, hotspot and mode number, so a failure points to one entry of
        // the table. A new entry needs a combination that is not in the table yet to keep the
        // names distinct.
        for (const auto &r : rows)
            QTest::addRow("%s %s %d", r.ashore ? "ashore" : "aboard", r.hotspot, r.mode) << r.ashore << r.hotspot << r.mode << r.text;
    }
    void answers()
    {
        QFETCH(bool, ashore);
        QFETCH(QString, hotspot);
        QFETCH(int, mode);
        QFETCH(QString, text);
        Voyage z;
        if (ashore) z.ashore();
        else z.arrive();
        z.select(mode);
        z.click(hotspot.toUtf8());
        QCOMPARE(z.messages(), QStringList{text});
        // An answer must not move the hero: he is still where the row put him, and his figure is
        // on the island exactly when he is ashore.
        QCOMPARE(bool(z.isle.isle_ashore), ashore);
        QCOMPARE(z.isle.worm->isVisible(), ashore);
    }

    // Walking to the door from the boat ends at the same spot as walking to the island. The first
    // such click just brings the hero ashore, with no word about the locked door.
    void steppingAshore_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("on the island") << "IsleScreen";
        QTest::newRow("on the locked door") << "door";
    }
    void steppingAshore()
    {
        QFETCH(QString, where);
        Voyage z;
        z.arrive();
        z.select(ModeWalk);
        z.click(where.toUtf8());
        QVERIFY(z.messages().isEmpty());
        QCOMPARE(z.isle.isle_ashore, 1);
        QVERIFY(z.isle.worm->isVisible());
        QCOMPARE(z.isle.worm->rect().topLeft(), QPoint(156, 163));
        QCOMPARE(z.isle.boat->picture(), z.game.Animation->picture("BoatEmpty"));
        // The hero is placed at (156, 163) at once. No walk is started, so the next click can
        // follow without running the clock.
        QVERIFY(!z.isle.gotimer->isActive());
    }

    void theButtonsOnTheIsland()
    {
        Voyage z;
        z.ashore();
        // The middle button answers like the left one: the case stays shut.
        z.select(ModeLook);
        QCOMPARE(z.whileModal([&] { z.click("sky", Qt::MiddleButton); }, [](QWidget *) {}), nullptr);
        QCOMPARE(z.messages(), QStringList{"Какие мрачные тучи!"});
        // On the island the button of the main window does not open the case either, so what the
        // hero holds has to be chosen before or by other means.
        z.game.MainForm->UseClick();
        QVERIFY(!z.chum().isVisible());
        // The right one steps the action as everywhere.
        z.click("sky", Qt::RightButton);
        QCOMPARE(int(z.state().CursorMode), int(ModeTake));
        QCOMPARE(z.isle.pointer(), 6);
        // An item in the hand gets no answer at all.
        z.select(ItemKnife);
        // The single message counted below is the one about the clouds from the middle click, so
        // neither click with the knife added one.
        z.click("door");
        z.click("IsleScreen");
        QCOMPARE(z.messages().size(), 1);
        QVERIFY(z.isle.isle_door_locked);
    }

    void theFinaleAndTheHandOverToTrindle()
    {
        Voyage z;
        z.ashore();
        z.openTheLock();
        auto *main = z.game.MainForm;
        QVERIFY(!main->savepoint->isEnabled());
        // The chimes are counted from here, because the steps before the finale may already have
        // played some. The finale itself must add exactly one.
        const int chimes = z.verno().plays;

        struct Seen {
            bool son, sonboat, lamp;
        };
        QList<Seen> seen;
        // The hook runs while a message is open, so `seen` gets one entry per message, with the
        // same index as the text. That is how the test checks what stood on the screen behind each
        // line.
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            seen.append({z.isle.son->isVisible(), z.isle.sonboat->isVisible(), main->idea->isVisibleTo(main)});
        };
        z.select(ModeLook); // once open, a look is enough
        z.click("door");

        const QStringList texts = {
            "Ты в нерешительности мнёшься перед входом в здание-сейф",
            "Но тут на пороге появляется сын президента",
            "- Дядя милиционер, спасибо за то, что Вы меня вытащили!",
            "- Рад стараться, товарищ потерпевший! Кстати, а где бандиты?",
            "- Их сейчас здесь нет. Они только что заперли меня здесь и уплыли на своём катере за едой",
            "- ТАК В ПОГОНЮ ! ВСЕ НА БОРТ!",
            "Совместными усилиями вы развернули лодку вручную и уселись в неё",
            " - В каком направлении они уплыли? - спрашиваешь ты\n - Вверх по впадающей сюда реке - отвечает сын президента",
            " - ПУШКИ К БОЮ ! ПОГНАЛИ !",
        };
        QCOMPARE(z.messages(), texts);
        // These lines of the exchange appear as plain windows at the main window's top left
        // corner, the rest as ordinary information boxes. The numbers are positions in `texts`
        // counted from 0, so they must change with the list.
        const QList<int> dialogs = {2, 3, 4, 6, 7, 8};
        for (int i = 0; i < texts.size(); ++i) {
            const lim::fake::Message &m = z.fp.messages->shown[i];
            QCOMPARE(m.kind, dialogs.contains(i) ? lim::fake::Message::PlainAt : lim::fake::Message::Info);
            if (dialogs.contains(i)) QCOMPARE(m.topLeft, main->pos());
            // The son appears after the lamp's message has closed: message 1 announces him with
            // the lamp lit, and he is visible from message 2 to 5. From message 6 on he sits in
            // the boat, shown by a different picture.
            QCOMPARE(seen[i].son, i >= 2 && i <= 5);
            QCOMPARE(seen[i].sonboat, i >= 6);
            QCOMPARE(seen[i].lamp, i == 1);
        }
        QCOMPARE(z.verno().plays, chimes + 1);
        QVERIFY(!z.isle.worm->isVisible() && !z.isle.boat->isVisible() && !z.isle.son->isVisible());
        QVERIFY(z.isle.swimoutTimer->isActive());

        // Sailing out, the island takes no clicks: the finale does not start twice.
        z.fp.clock->advance(21 * 100);
        z.click("door");
        QCOMPARE(z.messages().size(), texts.size());
        QCOMPARE(z.isle.sonboat->rect().topLeft(), QPoint(496, 244));
        QVERIFY(z.fp.launcher->launches.isEmpty());
        QCOMPARE(z.fp.process->quits, 0);

        // The 22nd step moves the boat from (496, 244) to (504, 248) and ends the game. Trindle is
        // started and this program quits at that step and not earlier, each of them once.
        z.fp.clock->advance(100);
        QCOMPARE(z.isle.sonboat->rect().topLeft(), QPoint(504, 248));
        QVERIFY(!z.isle.swimoutTimer->isActive());
        QCOMPARE(z.fp.launcher->launches.size(), 1);
        QCOMPARE(z.fp.launcher->launches[0].program, QString("Trindle.exe"));
        QCOMPARE(z.fp.launcher->launches[0].argument, QString());
        QCOMPARE(z.fp.launcher->launches[0].workingDirectory, QString());
        QCOMPARE(z.fp.process->quits, 1);
    }

    void theDoorOpensTheLockOnlyFromTheThreshold()
    {
        Voyage z;
        z.arrive();
        z.select(ModeTake);
        // whileModal returns the window that opened during the click, or null if none did. The
        // empty second lambda does nothing with a window, so a panel is simply closed again with
        // the lock unchanged.
        QWidget *opened = z.whileModal([&] { z.click("door"); }, [](QWidget *) {});
        QCOMPARE(opened, nullptr);
        QCOMPARE(z.messages(), QStringList{"Подошёл бы сначала!"});

        z.select(ModeWalk);
        z.clickAt({250, 330});
        z.select(ModeTake);
        opened = z.whileModal([&] { z.click("door"); }, [](QWidget *) {});
        QCOMPARE(opened, static_cast<QWidget *>(z.game.fmLockPanel));
        QVERIFY(z.isle.isle_door_locked); // shut with the close box
        QCOMPARE(z.isle.door->picture(), QImage());
    }

    void aGameLoadedAfterTheVoyageEndedBeneathTheSaveWindow_data()
    {
        QTest::addColumn<int>("underway"); // ms of the clock while the window is open
        QTest::addColumn<int>("screen");   // where the loaded game stands
        // The crossing takes 22 steps and the approach 21. 3200 ms therefore stops the clock 10
        // steps into the approach, while 4800 ms is 500 ms after the landing at 4300.
        const int comingIn = 22 * 100 + 1000, landed = (22 + 21) * 100 + 500;
        QTest::addRow("the boat coming in, a game at the lily") << comingIn << int(ScreenLily);
        QTest::addRow("landed, a game at the lily") << landed << int(ScreenLily);
        QTest::addRow("landed, a game aboard the untied boat") << landed << int(ScreenSea);
    }
    void aGameLoadedAfterTheVoyageEndedBeneathTheSaveWindow()
    {
        // The window is opened as the boat sets off and left open while the
        // voyage ends beneath it, its boxes answered as they come; the game
        // loaded from it then is that game, as any load gives it.
        QFETCH(int, underway);
        QFETCH(int, screen);
        Voyage z(false);
        QStringList lines = z.saver().gameLines().all();
        lines[0] = QString::fromLatin1(lim::wsg::ScreenKeys[screen]);
        if (screen == ScreenSea) { // the boat key, aboard, fuelled, untied; the hero off the shore
            lines[21] = lines[39] = lines[40] = lines[51] = "1";
            lines[52] = "0";
        }
        QTemporaryDir dir;
        const QString path = dir.filePath("saved.wsg");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(lim::wsg::encodeLines(lim::wsg::Lines(lines))) > 0);
        f.close();

        auto *main = z.game.MainForm;
        // The file window is answered by the script with this path. The clock runs inside the save
        // window's callback, so the voyage goes on beneath it before the button loads the file.
        z.fp.fileDialogs->openAnswers = {path};
        z.withSaveDialog([&](Tsavegame &d) {
            z.fp.clock->advance(underway);
            QCOMPARE(z.game.front(), &z.isle);
            d.BitBtn1->click();
        });
        QVERIFY(z.messages().contains("Девятьсот двадцать семь с половиной секунд спустя..."));

        QCOMPARE(z.game.front(), z.game.scene(screen));
        QVERIFY(!z.isle.isVisible());
        // The case opens, and the game saves again, by hand and by itself.
        QCOMPARE(main->Use->toolTip(), "Кейс");
        QVERIFY(!main->Use->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(z.whileModal([&] { main->UseClick(); }, [](QWidget *) {}), static_cast<QWidget *>(&z.chum()));
        QVERIFY(main->savepoint->isEnabled());
        QVERIFY(z.game.autosave->allowed());
        // Nothing of the voyage goes on, and the island is out of sight as before it.
        for (lim::Timer *t : {z.isle.swimTimer.get(), z.isle.swimoutTimer.get(), z.isle.waveTimer.get(), z.sea.swimTimer.get()})
            QVERIFY(!t->isActive());
        // The sea's waves are the exception among the timers: they must move when the loaded game
        // stands at the sea and rest when it does not.
        QCOMPARE(z.sea.waveTimer->isActive(), screen == ScreenSea);
        QCOMPARE(z.isle.caption(), "В пути");
        QVERIFY(!z.isle.IsleScreen->isVisible() && !z.isle.boat->isVisible() && !z.isle.worm->isVisible());
        QCOMPARE(z.isle.boat->rect().topLeft(), QPoint(504, 84));
        for (int i = 1; i <= 27; ++i) QVERIFY(!z.isle.Waves[i]->isVisible());
        const int told = int(z.messages().size());
        // Five seconds are more than the whole voyage takes, so a timer left running would by now
        // have shown a message or changed the screen.
        z.fp.clock->advance(5000);
        QCOMPARE(z.messages().size(), told);
        QCOMPARE(z.game.front(), z.game.scene(screen));

        if (screen != ScreenSea) return;
        // Aboard at the bollard again, and off a second time.
        QCOMPARE(z.sea.boatseparated->rect().topLeft(), QPoint(0, 164));
        z.select(ItemBoatKey);
        z.click("boatseparated");
        z.fp.clock->advance(22 * 100);
        QCOMPARE(z.game.front(), &z.isle);
        QVERIFY(!main->savepoint->isEnabled());
    }

    void islandWavesRockAroundTheirPlaces()
    {
        Voyage z;
        for (int i = 1; i <= 27; ++i) QVERIFY(!z.isle.Waves[i]->isEnabled());
        QVector<QPoint> places(28);
        // A tag other than 0 means that the wave now stands 4 pixels left of its place, so adding
        // 4 gives the place itself. Waves count from 1, which is why the list has 28 entries and
        // entry 0 stays unused.
        for (int i = 1; i <= 27; ++i) places[i] = z.isle.Waves[i]->rect().topLeft() + QPoint(z.isle.Waves[i]->tag ? 4 : 0, 0);
        QCOMPARE(places[1], QPoint(456, 264));
        QCOMPARE(places[27], QPoint(472, 296));
        std::deque<int> draws;
        // The numbers are computed and not random, so each run sees the same sequence. 54 * 300
        // leaves room for two draws per wave in 300 rounds.
        for (int i = 0; i < 54 * 300; ++i) draws.push_back((i * 7919 + i / 3) % 1000);
        z.fp.random->script = draws;
        for (int tick = 0; tick < 300; ++tick) {
            z.fp.clock->advance(90);
            for (int i = 1; i <= 27; ++i) {
                const lim::ImageComponent &w = *z.isle.Waves[i];
                // A wave may stand in two positions, its place or 4 pixels to the left; wave 1,
                // for example, at 456 or 452. Comparing with the fixed place after each round
                // would reveal a drift that adds up over many moves.
                QCOMPARE(w.rect().topLeft(), places[i] - QPoint(w.tag == 1 ? 4 : 0, 0));
            }
        }
    }
};

// The moc file has to be included after the class, because a class with Q_OBJECT declared in a
// .cpp has its meta-object code compiled as part of this same file.
QTEST_MAIN(IsleTest)
#include "zelvo_isle.moc"
