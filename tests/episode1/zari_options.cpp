// The options and small dialogs of Episode 1: hero speed, the sound panel with
// the music loop and the success sound, help, about, the exit question, that
// every one of them stops the walks of all five scenes, and that a restore of
// the minimised game opens none of them anew.

#include "ZariFixture.h"

#include "windows/HelpWindow.h"
#include "speech/ReadAloud.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>

using namespace ep1;
using namespace ep1test;

// Each test builds its own Zari and works its windows through menu actions, buttons or the
// dialogs' own slots, then compares the shared state, the fake music and the recorded dialogs with
// what is expected. z.answer is the callback that runs while a modal dialog is open. What has to
// be seen at that moment is copied into locals there and compared once trigger() or click() has
// returned. Tests with a _data partner run once per row, and the row's strings name menu items,
// buttons or dialogs by their object names.
class OptionsTest : public QObject {
    Q_OBJECT

private slots:
    void everyDialogStopsEveryWalk_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("dialog");
        // clang-format off
        QTest::newRow("Скорость героя") << "N7" << "velocity";
        QTest::newRow("Звуковая панель") << "N8" << "soundpanel";
        QTest::newRow("Помощь") << "N2" << "helper";
        QTest::newRow("О программе") << "N10" << "aboutbox";
        QTest::newRow("Выход") << "N1" << "Tareyousure";
        // clang-format on
    }
    void everyDialogStopsEveryWalk()
    {
        QFETCH(QString, item);
        QFETCH(QString, dialog);
        Zari z;
        z.playIntro();
        TSceneWindow &lake = z.front();
        QList<bool> walking;
        // Runs while the dialog is open, so it sees whether the walks stopped on opening rather
        // than on closing. Rejected leaves the exit question unanswered with yes, hence no quit
        // below.
        z.answer = [&](QDialog &) {
            for (TSceneWindow *s : z.game.scenes) walking << s->gotimer->isActive();
            return int(QDialog::Rejected);
        };
        // All the timers are started by hand, though a player walks in one scene at a time. A
        // dialog that stopped just the front scene's walk would leave a true in the list.
        for (TSceneWindow *s : z.game.scenes) s->gotimer->start();
        QAction *actions[] = {lake.N7, lake.N8, lake.N2, lake.N10, lake.N1};
        const QStringList names = {"N7", "N8", "N2", "N10", "N1"};
        // The two lists are paired by position and must keep the same order. A row with a name
        // missing from them would give index -1, outside the array.
        actions[names.indexOf(item)]->trigger();
        QCOMPARE(z.modals, QStringList{dialog});
        // Five entries also prove that the callback ran exactly once: no dialog would leave the
        // list empty, two would make it ten long.
        QCOMPARE(walking, (QList<bool>{false, false, false, false, false}));
        QCOMPARE(z.fp.process->quits, 0);
    }

    // Speed is 1000 minus the slider's position, so a position further right means a shorter
    // interval: 945 gives 55, 455 gives 545 and 700 gives 300. The first two are the ends of the
    // slider, the last is its value in a new game.
    void speedDialog_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("speed");
        QTest::newRow("Быстрее") << "Label2" << 945 << 55;
        QTest::newRow("Медленнее") << "Label1" << 455 << 545;
        QTest::newRow("Сброс") << "Button1" << 700 << 300;
    }
    void speedDialog()
    {
        QFETCH(QString, control);
        QFETCH(int, position);
        QFETCH(int, speed);
        Zari z;
        z.playIntro();
        Tvelocity &v = *z.game.velocity;
        QCOMPARE(v.TrackBar1->minimum(), 455);
        QCOMPARE(v.TrackBar1->maximum(), 945);
        QCOMPARE(v.TrackBar1->value(), 700);
        QCOMPARE(v.TrackBar1->pageStep(), 50);
        QCOMPARE(z.state().Speed, 300);
        v.TrackBar1->setValue(600); // somewhere else first, so "Сброс" has work
        z.answer = [&](QDialog &) {
            if (control == QLatin1String("Label1")) v.Label1Click();
            else if (control == QLatin1String("Label2")) v.Label2Click();
            else v.Button1->click();
            // At once, before the dialog closes.
            [&] { QCOMPARE(z.state().Speed, speed); }();
            v.Button2->click(); // "OK"
            return v.result();
        };
        z.front().N7->trigger();
        QCOMPARE(v.TrackBar1->value(), position);
        QCOMPARE(z.state().Speed, speed);
        // The next walk goes at the new pace.
        z.clickGround(480);
        // The timer takes its interval from Speed, so this shows that the setting reaches the walk
        // and not just the state.
        QCOMPARE(z.front().gotimer->interval(), speed);
    }

    // Each row starts from position 800, speed 200, and moves one page step down to 750, speed
    // 250. Rows that go back expect the first pair, rows that keep the change expect the second.
    void speedCloseKeepsOrGoesBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("speed");
        QTest::newRow("Отмена") << "Button3" << 800 << 200;
        QTest::newRow("Esc") << "Esc" << 800 << 200;
        QTest::newRow("OK") << "Button2" << 750 << 250;
        QTest::newRow("close box") << "close" << 750 << 250;
        // The game minimised and restored on the way is no new opening.
        QTest::newRow("Отмена after a restore") << "restore, Button3" << 800 << 200;
    }
    void speedCloseKeepsOrGoesBack()
    {
        QFETCH(QString, how);
        QFETCH(int, position);
        QFETCH(int, speed);
        Zari z;
        z.playIntro();
        Tvelocity &v = *z.game.velocity;
        // Differs from the new game's 700, so a cancel that returned to the default instead of the
        // value at opening would fail.
        v.TrackBar1->setValue(800);
        bool closed = false;
        z.answer = [&](QDialog &d) {
            v.TrackBar1->triggerAction(QAbstractSlider::SliderPageStepSub);
            // QCOMPARE leaves its function with a bare return on failure, which a callback
            // returning int cannot have, so it sits in a void lambda of its own. After a failure
            // there the callback still goes on and closes the dialog. The step is 800 - 50 = 750,
            // and 1000 - 750 = 250.
            [&] { QCOMPARE(z.state().Speed, 250); }();
            // If the restore counted as a new opening, the dialog would remember 750 as the value
            // to go back to, and the cancel would end there instead of at 800. Afterwards the
            // prefix is cut off, so "restore, Button3" goes on as "Button3".
            if (how.startsWith(QLatin1String("restore, "))) {
                TSceneWindow &s = z.front();
                s.showMinimized();
                z.fp.clock->advance(50);
                s.showNormal();
                how = how.section(QLatin1String(", "), 1);
            }
            // Any other text is taken as a button's object name. findChild returns null for an
            // unknown one, so a new row must name a button that exists.
            if (how == QLatin1String("close")) d.close();
            else if (how == QLatin1String("Esc")) QTest::keyClick(&d, Qt::Key_Escape);
            else v.findChild<QPushButton *>(how)->click();
            // Read before the callback returns, so it is the control itself that must have hidden
            // the dialog. It stays false too if the dialog never opened.
            closed = !d.isVisible();
            return d.result();
        };
        z.front().N7->trigger();
        QVERIFY(closed);
        QCOMPARE(v.TrackBar1->value(), position);
        QCOMPARE(z.state().Speed, speed);
        // The next walk goes at the pace kept.
        z.clickGround(480);
        QCOMPARE(z.front().gotimer->interval(), speed);
    }

    void soundsSwitch()
    {
        Zari z;
        z.playIntro();
        Tsoundpanel &panel = *z.game.soundpanel;
        QVERIFY(panel.sounds->isChecked() && panel.musics->isChecked());
        // Counted from here, so plays before this point do not matter: the signal adds none with
        // the sounds off and one with them on.
        const int before = z.verno().plays;
        panel.sounds->click();
        QCOMPARE(int(z.state().SoundOn), 0);
        z.front().successSignal(QStringLiteral("Верно!"));
        QCOMPARE(z.verno().plays, before);
        panel.sounds->click();
        QCOMPARE(int(z.state().SoundOn), 1);
        z.front().successSignal(QStringLiteral("Верно!"));
        QCOMPARE(z.verno().plays, before + 1);
    }

    void musicSwitchRestartsTheTuneOutside()
    {
        Zari z;
        z.playIntro();
        Tsoundpanel &panel = *z.game.soundpanel;
        // A position in mid-tune tells a restart from a resume: switching off must leave it at
        // 700, switching on must put it back to 0.
        z.music().pos = 700;
        panel.musics->click();
        QCOMPARE(int(z.state().MusicOn), 0);
        QVERIFY(!z.music().playing);
        QCOMPARE(z.music().pos, 700);
        panel.musics->click();
        QCOMPARE(int(z.state().MusicOn), 1);
        QVERIFY(z.music().playing);
        QCOMPARE(z.music().pos, 0);
    }

    // Outside, the switch starts and stops the tune; inside, it changes MusicOn alone. Flag and
    // tune can therefore disagree after a scene change, and the clicks below walk through these
    // cases in turn, each depending on the state the one before left.
    void musicSwitchInsideOnlyChangesTheFlag()
    {
        Zari z;
        z.playIntro();
        Tsoundpanel &panel = *z.game.soundpanel;
        z.enter(ScreenInside, {336, 168});
        panel.musics->click();
        QCOMPARE(int(z.state().MusicOn), 0);
        QVERIFY(z.music().playing); // plays on
        // Back outside, the box and the music have come apart; ticking the box
        // again keeps the music playing rather than silencing it.
        z.enter(ScreenBuilding, {136, 216});
        panel.musics->click();
        QCOMPARE(int(z.state().MusicOn), 1);
        QVERIFY(z.music().playing);
        // And the other way round: switched on inside, the tune stays silent there.
        panel.musics->click();
        QVERIFY(!z.music().playing);
        z.enter(ScreenInside, {336, 168});
        panel.musics->click();
        QCOMPARE(int(z.state().MusicOn), 1);
        QVERIFY(!z.music().playing);
        // Unticked outside, nothing starts.
        z.enter(ScreenBuilding, {136, 216});
        panel.musics->click();
        QCOMPARE(int(z.state().MusicOn), 0);
        QVERIFY(!z.music().playing);
    }

    void musicLoopsAndTheSuccessSoundStartsFromItsBeginning()
    {
        Zari z;
        z.playIntro();
        // The difference is checked, not the total, as starting the tune may already have rewound
        // it.
        const int rewinds = z.music().rewinds;
        z.music().finish();
        QVERIFY(z.music().playing);
        QCOMPARE(z.music().rewinds, rewinds + 1);
        QCOMPARE(z.music().pos, 0);
        // A stop is no end: nothing loops.
        z.music().pos = 300;
        z.music().stop();
        // The end handler is called by hand after a stop and must not start the tune again. The
        // condition skips the call when no handler is set.
        if (z.music().onEnd) z.music().onEnd();
        QVERIFY(!z.music().playing);

        // Brought to its end first, so that the signal has to start the sound over.
        z.verno().finish();
        z.front().successSignal(QStringLiteral("Верно!"));
        QCOMPARE(z.verno().pos, 0);
        QVERIFY(z.verno().playing);
    }

    void exitQuestion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("&Нет returns to the scene") << false;
        QTest::newRow("&Да ends the program") << true;
    }
    void exitQuestion()
    {
        QFETCH(bool, yes);
        Zari z;
        z.playIntro();
        Tareyousure &q = *z.game.areyousure;
        QCOMPARE(q.windowTitle(), QStringLiteral("Выход из программы"));
        z.answer = [&](QDialog &) {
            (yes ? q.yes : q.BitBtn1)->click();
            return q.result();
        };
        // Closing the scene's window must ask the same question as the menu's exit item, which the
        // first test covers.
        z.front().close();
        QCOMPARE(z.fp.process->quits, yes ? 1 : 0);
        // Holds for both answers: the quit is merely counted by the fake process, and the close
        // must not hide the scene by itself.
        QVERIFY(z.game.LakeForm->isVisible());
    }

    void helpAndAbout()
    {
        Zari z;
        const QStringList lines = z.game.helper->lines();
        QCOMPARE(lines.size(), 36);
        const QString rule(88, QLatin1Char('-'));
        // Indexes count from 0. These four lines are the separators, each exactly 88 hyphens, so
        // an added or lost line of help text shows up here as a shift.
        for (int i : {1, 5, 10, 33}) QCOMPARE(lines[i], rule);
        QCOMPARE(lines[3], QStringLiteral("ЛИМБАСТО"));
        QCOMPARE(lines[7], QStringLiteral("Игра в стиле quest"));
        QVERIFY(lines[8].contains(QStringLiteral("Brelloft")));
        QCOMPARE(lines[12], QStringLiteral("Итак, Вы являетесь рядовым, но незаурядным ра-"));
        QCOMPARE(lines[29], QStringLiteral("тального допрёте сами - в этом суть игры."));
        QCOMPARE(lines[31], QStringLiteral("Удачи !"));
        QCOMPARE(lines[35], QStringLiteral("Brelloft"));

        Taboutbox &a = *z.game.aboutbox;
        QCOMPARE(a.size(), QSize(609, 349));
        QCOMPARE(a.Button1->text(), QStringLiteral("Играть !"));
        QVERIFY(a.StaticText8->text().contains(QStringLiteral("Brelloft")));
        QVERIFY(a.StaticText8->text().contains(QStringLiteral("18.05.2003")));
        // The texts above can be read from windows that were never opened; the menu item below
        // needs a scene in front.
        z.playIntro();
        z.answer = [&](QDialog &) {
            a.Button1->click();
            return a.result();
        };
        z.front().N10->trigger();
        QCOMPARE(a.result(), int(QDialog::Accepted));
    }

    // The game minimised with a window open and brought back from the task
    // bar: the window stays where the player put it and is not opened anew
    // (the keyboard focus stays, the briefing is not read out again).
    void aRestoreIsNoNewOpening_data()
    {
        QTest::addColumn<QString>("item"); // of the scene's menu; empty: the briefing
        QTest::addColumn<QString>("dialog");
        // clang-format off
        QTest::newRow("Загрузить/Сохранить") << "N3" << "savegame";
        QTest::newRow("Скорость героя") << "N7" << "velocity";
        QTest::newRow("Звуковая панель") << "N8" << "soundpanel";
        QTest::newRow("Помощь") << "N2" << "helper";
        QTest::newRow("О программе") << "N10" << "aboutbox";
        QTest::newRow("Выход") << "N1" << "Tareyousure";
        QTest::newRow("the briefing") << "" << "Form2";
        // clang-format on
    }
    void aRestoreIsNoNewOpening()
    {
        QFETCH(QString, item);
        QFETCH(QString, dialog);
        Zari z;
        // With reading aloud off nothing would be spoken at all, and the count of spoken texts
        // would stay equal even if the briefing were opened anew.
        lim::setReadAloud(*z.fp.settings, true);
        QPoint place, placeAfter;
        QWidget *focus = nullptr, *focusAfter = nullptr;
        qsizetype said = -1, saidAfter = -1;
        bool cameBack = false;
        z.answer = [&](QDialog &d) {
            d.move(d.pos() + QPoint(40, 30)); // the player moved it
            place = d.pos();
            // and took the focus off "&Да"
            if (&d == z.game.areyousure) z.game.areyousure->BitBtn1->setFocus();
            focus = d.focusWidget();
            said = z.fp.speech->said.size();
            // The desktop takes every window of the game down, and brings them back.
            QList<QWidget *> shown;
            // Collected before anything is minimised, so both loops go over the same windows and
            // showNormal() does not bring up a scene that was hidden.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible()) shown << w;
            for (QWidget *w : shown) w->showMinimized();
            for (QWidget *w : shown) w->showNormal();
            // Taken while the dialog is still open; once the callback returns it is closed, and
            // its visibility would tell nothing.
            cameBack = d.isVisible() && !d.isMinimized();
            placeAfter = d.pos();
            focusAfter = d.focusWidget();
            saidAfter = z.fp.speech->said.size();
            return int(QDialog::Rejected);
        };
        // The briefing belongs to the intro, so its row presses the first window's button itself
        // instead of playing the intro through.
        if (item.isEmpty()) {
            z.game.Form1->Button1->click(); // "далее >>"
        } else {
            z.playIntro();
            TSceneWindow &lake = z.front();
            const QList<QAction *> actions{lake.N3, lake.N7, lake.N8, lake.N2, lake.N10, lake.N1};
            const QStringList names{"N3", "N7", "N8", "N2", "N10", "N1"};
            actions[names.indexOf(item)]->trigger();
        }
        // A second opening caused by the restore would add another name to this list.
        QCOMPARE(z.modals, QStringList{dialog});
        QVERIFY(cameBack);
        QCOMPARE(placeAfter, place);
        QCOMPARE(focusAfter, focus);
        QCOMPARE(saidAfter, said);
        QCOMPARE(z.fp.process->quits, 0);
    }
};

// Supplies main() with the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(OptionsTest)
#include "zari_options.moc"
