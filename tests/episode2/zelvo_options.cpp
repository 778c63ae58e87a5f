// The sound panel with its two players, minimise and restore, the speed
// dialog, the exit confirmation, help and about; a restore of the minimised
// game with a window open.

#include "ZelvoFixture.h"

#include "Abouter.h"
#include "Closer.h"
#include "HelpLockUnit.h"
#include "Helpiner.h"
#include "Speeder.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTextBlock>
#include <stdexcept>
#include <QTextLayout>
#include <QTextEdit>
#include <QtTest>

using namespace ep2;

// Each test builds its own game on fake devices, drives its windows with clicks or setters, and
// reads back the fake players' counters, the game state and the scenes' timers, so no test leans
// on another. Dialogs run modally: whileModal takes one callable that opens the window and one
// that acts while it is open, and what the second gathers is compared after the window has closed.
// Functions ending in _data supply the rows for the test of the same name. Slider positions and
// speeds mirror each other throughout: the speed is 1000 minus the position.
class OptionsTest : public QObject {
    Q_OBJECT
private slots:
    void musicStartsWithTheGameAndLoops();
    void stoppedMusicDoesNotLoop();
    void musicSwitch();
    void programChangedBoxesActLikeClicks();
    void soundSwitch();
    void correctSoundRestartsOnlyWhenPlayedOut();
    void minimiseAndRestore_data();
    void minimiseAndRestore();
    void aRestoreIsNoNewOpening_data();
    void aRestoreIsNoNewOpening();
    void speedButtons_data();
    void speedButtons();
    void speedCancelRestores_data();
    void speedCancelRestores();
    void speedOkKeeps();
    void exitConfirmation_data();
    void exitConfirmation();
    void unopenableMediaStopsTheStart_data();
    void unopenableMediaStopsTheStart();
    void helpLines();
    void aboutBox();
};

void OptionsTest::musicStartsWithTheGameAndLoops()
{
    Zelvo z;
    auto &m = z.music();
    QCOMPARE(m.file, "..\\Music\\MusLvl2.mid");
    QCOMPARE(z.verno().file, "..\\sound\\Right.wav");
    QVERIFY(m.playing);
    QCOMPARE(m.plays, 1);
    // The start of the game already counts as one play, so plays stays one ahead of rewinds: after
    // the third round there are 3 rewinds and 4 plays.
    for (int round = 1; round <= 3; ++round) {
        m.finish(); // position reaches the length
        QVERIFY(m.playing);
        QCOMPARE(m.pos, 0);
        QCOMPARE(m.rewinds, round);
        QCOMPARE(m.plays, round + 1);
    }
}

void OptionsTest::stoppedMusicDoesNotLoop()
{
    Zelvo z;
    auto &m = z.music();
    // A position short of the end is what tells a stop from a finished piece. If the end handler
    // looped regardless, the rewind count would become 1 and the position 0.
    m.pos = 400;
    m.stop();
    m.onEnd(); // a stop reported as the end of the play command
    QVERIFY(!m.playing);
    QCOMPARE(m.rewinds, 0);
    QCOMPARE(m.pos, 400);

    // Music off: a piece that did reach its end stays silent too.
    z.game.soundpanel->musics->setChecked(false);
    // Here the position does reach the end, so only the switched-off music keeps the piece from
    // starting over.
    m.finish();
    QVERIFY(!m.playing);
    QCOMPARE(m.rewinds, 0);
}

void OptionsTest::musicSwitch()
{
    Zelvo z;
    auto &m = z.music();
    QCheckBox &box = *z.game.soundpanel->musics;
    // A non-zero position makes the two halves distinguishable: switching off must leave 650
    // alone, switching on must bring it to 0.
    m.pos = 650;
    QTest::mouseClick(&box, Qt::LeftButton);
    QVERIFY(!box.isChecked());
    QCOMPARE(z.state().MusicOn, 0);
    QVERIFY(!m.playing);
    QCOMPARE(m.pos, 650);
    QTest::mouseClick(&box, Qt::LeftButton);
    QCOMPARE(z.state().MusicOn, 1);
    QVERIFY(m.playing);
    QCOMPARE(m.pos, 0); // from the beginning, not from where it stopped
    QCOMPARE(m.rewinds, 1);
}

void OptionsTest::programChangedBoxesActLikeClicks()
{
    Zelvo z;
    auto &m = z.music();
    Tsoundpanel &panel = *z.game.soundpanel;
    panel.musics->setChecked(true); // already ticked: nothing happens
    QCOMPARE(z.state().MusicOn, 1);
    QCOMPARE(m.rewinds, 0);
    panel.musics->setChecked(false); // a restored game with the music off
    QCOMPARE(z.state().MusicOn, 0);
    QVERIFY(!m.playing);
    // Setting a box to the value it already has must leave the flag alone. A handler that flipped
    // the flag on each call would turn the music back on here.
    panel.musics->setChecked(false);
    QCOMPARE(z.state().MusicOn, 0);
    panel.sounds->setChecked(false);
    QCOMPARE(z.state().SoundOn, 0);
    panel.sounds->setChecked(false);
    QCOMPARE(z.state().SoundOn, 0);
    panel.sounds->setChecked(true);
    QCOMPARE(z.state().SoundOn, 1);
}

void OptionsTest::soundSwitch()
{
    Zelvo z;
    auto &v = z.verno();
    TSceneForm &palm = *z.game.front();
    bool lampLit = false;
    // The lamp is sampled while the message is open, because that is the moment the player sees
    // it; looking after correctAction has returned could miss it.
    z.fp.messages->whileOpen = [&](const auto &) { lampLit = !z.game.MainForm->idea->isHidden(); };

    palm.correctAction({QStringLiteral("Верно")});
    QCOMPARE(v.plays, 1);
    QVERIFY(lampLit);

    QTest::mouseClick(z.game.soundpanel->sounds, Qt::LeftButton);
    QCOMPARE(z.state().SoundOn, 0);
    // Without this reset the true left by the first message would satisfy the next lamp check even
    // if the lamp stayed dark.
    lampLit = false;
    palm.correctAction({QStringLiteral("Тихо")});
    QCOMPARE(v.plays, 1); // silent
    QVERIFY(lampLit);     // but the lamp still lights

    QTest::mouseClick(z.game.soundpanel->sounds, Qt::LeftButton);
    // The count goes from 1 to 2, not to 3: the action done with the sound off was not stored up
    // to be played later.
    palm.correctAction({QStringLiteral("Снова")});
    QCOMPARE(v.plays, 2);
}

void OptionsTest::correctSoundRestartsOnlyWhenPlayedOut()
{
    Zelvo z;
    auto &v = z.verno();
    v.pos = 120; // still sounding: plays on
    z.game.playCorrectSound();
    QCOMPARE(v.rewinds, 0);
    QCOMPARE(v.pos, 120);
    // finish() takes the sound to its end, the one condition under which playCorrectSound rewinds.
    // The first call, at 120, had to leave the position as it was.
    v.finish(); // played out: from the beginning
    z.game.playCorrectSound();
    QCOMPARE(v.rewinds, 1);
    QCOMPARE(v.pos, 0);
    QVERIFY(v.playing);
}

void OptionsTest::minimiseAndRestore_data()
{
    QTest::addColumn<bool>("musicOn");
    QTest::newRow("music on") << true;
    QTest::newRow("music off") << false;
}

void OptionsTest::minimiseAndRestore()
{
    QFETCH(bool, musicOn);
    Zelvo z;
    auto &m = z.music();
    if (!musicOn) z.game.soundpanel->musics->setChecked(false);
    m.pos = 777;
    // Taken after the music may have been switched off, so the comparison below counts only what
    // the restore itself starts: one more play with music on, none with it off.
    const int plays = m.plays;
    TMainForm &main = *z.game.MainForm;

    main.setWindowState(Qt::WindowMinimized);
    QVERIFY(!m.playing);
    QCOMPARE(m.pos, 777);

    main.setWindowState(Qt::WindowNoState);
    QCOMPARE(m.playing, musicOn);
    QCOMPARE(m.plays, musicOn ? plays + 1 : plays);
    QCOMPARE(m.pos, 777); // resumed where it stopped
    QCOMPARE(m.rewinds, 0);
}

void OptionsTest::aRestoreIsNoNewOpening_data()
{
    QTest::addColumn<QString>("window");
    // These are object names, matched against the list of dialogs in the test. A row added here
    // needs its dialog in that list too, or the lookup finds nothing and the row fails.
    for (const char *w : {"Chumodan", "savegame", "aboutbox", "helper", "soundpanel", "velocity", "fmLockPanel", "fmLockHelp"})
        QTest::newRow(w) << w;
}

// The game minimised with a window open and brought back from the task bar:
// the window stays where the player put it, the case keeps the item in the hand.
void OptionsTest::aRestoreIsNoNewOpening()
{
    QFETCH(QString, window);
    Zelvo z;
    Game &g = z.game;
    const QList<QDialog *> windows{g.Chumodan, g.savegame, g.aboutbox, g.helper,
                                   g.soundpanel, g.velocity, g.fmLockPanel, g.fmLockHelp};
    QDialog *dialog = nullptr;
    for (QDialog *d : windows)
        if (d->objectName() == window) dialog = d;
    QVERIFY(dialog);
    const bool isCase = dialog == g.Chumodan;
    QPoint place, placeAfter;
    // The before and after values start out equal, so they would agree even if the window never
    // opened; the checks on opened and cameBack rule that out.
    int mode = -1, modeAfter = -1, pointer = -1, pointerAfter = -1;
    bool cameBack = false;
    // clang-format off
    QWidget *opened = z.whileModal([&] { g.runModal(*dialog); }, [&](QWidget *w) {
        // Taking the knife before the values are recorded gives the restore something to lose: an
        // opening handler run a second time could put the item back.
        if (isCase) z.clickItem(QStringLiteral("picKnife"));
        // The shift takes the window off the place where it opened, so being positioned anew on
        // the restore would show up as a different place.
        w->move(w->pos() + QPoint(40, 30)); // the player moved it
        place = w->pos();
        mode = z.state().CursorMode;
        pointer = z.chum().pointer();
        // The desktop takes every window of the game down, and brings them back.
        const QList<QWidget *> shown{g.MainForm, w};
        // Both windows go down before either comes back, so the dialog is restored after its main
        // window and not while that one is still on its way down.
        for (QWidget *t : shown) t->showMinimized();
        for (QWidget *t : shown) t->showNormal();
        cameBack = w->isVisible() && !w->isMinimized();
        placeAfter = w->pos();
        modeAfter = z.state().CursorMode;
        pointerAfter = z.chum().pointer();
        // The case is closed with its own OK so that the knife stays in the hand for the checks
        // after the loop; the other dialogs are left for whileModal to close.
        if (isCase) z.chum().OkImage->click();
    });
    // clang-format on
    QCOMPARE(opened, dialog);
    QVERIFY(cameBack);
    QCOMPARE(placeAfter, place);
    QCOMPARE(modeAfter, mode);
    QCOMPARE(pointerAfter, pointer);
    // Once the case has closed, the knife must also have reached the scene in front: both the mode
    // and that scene's pointer are checked.
    if (isCase) {
        QCOMPARE(int(z.state().CursorMode), int(ItemKnife));
        QCOMPARE(z.front().pointer(), itemPointer(ItemKnife));
    }
}

void OptionsTest::speedButtons_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("speed");
    QTest::newRow("Медленнее") << "slower" << 455 << 545;
    QTest::newRow("Быстрее") << "faster" << 945 << 55;
    QTest::newRow("Сброс") << "reset" << 700 << 300;
    QTest::newRow("slider") << "slide 800" << 800 << 200;
    // The slider holds its value between 455 and 945, so 2000 ends at 945 and gives speed 55,
    // while 10 ends at 455 and gives 545.
    QTest::newRow("beyond the fast end") << "slide 2000" << 945 << 55;
    QTest::newRow("beyond the slow end") << "slide 10" << 455 << 545;
}

void OptionsTest::speedButtons()
{
    QFETCH(QString, action);
    QFETCH(int, position);
    QFETCH(int, speed);
    Zelvo z;
    Tvelocity &v = *z.game.velocity;
    v.TrackBar1->setValue(600); // somewhere else first, so "Сброс" has something to undo
    // The slide rows carry their target after the blank, so "slide 800" sets 800. The other rows
    // press the dialog's own controls.
    if (action == "slower") QTest::mouseClick(v.Label1, Qt::LeftButton);
    else if (action == "faster") QTest::mouseClick(v.Label2, Qt::LeftButton);
    else if (action == "reset") QTest::mouseClick(v.Button1, Qt::LeftButton);
    else v.TrackBar1->setValue(action.section(' ', 1).toInt());
    QCOMPARE(v.TrackBar1->value(), position);
    QCOMPARE(z.state().Speed, speed);
    // Every scene has its own walking timer. Changing just the front one would let the hero fall
    // back to the old speed on entering another scene.
    for (int i = 0; i < SceneCount; ++i) QCOMPARE(z.game.scene(i)->gotimer->interval(), speed);
}

void OptionsTest::speedCancelRestores_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Отмена") << "button";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("close box") << "close"; // unlike Episode 1's, this one cancels
}

void OptionsTest::speedCancelRestores()
{
    QFETCH(QString, how);
    Zelvo z;
    Tvelocity &v = *z.game.velocity;
    // 600 is neither an end of the slider nor the reset position, so coming back to it (speed 400)
    // can only be the work of the cancel.
    v.TrackBar1->setValue(600);
    int resetInside = 0;
    QAction *menuItem = nullptr;
    // The item is found by its caption; if that is reworded, the check after the loop fails before
    // a null action can be triggered.
    for (QAction *a : z.game.MainForm->findChildren<QAction *>())
        if (a->text() == "Скорость героя") menuItem = a;
    QVERIFY(menuItem);
    // clang-format off
    QWidget *opened = z.whileModal([&] { menuItem->trigger(); }, [&](QWidget *) {
        QTest::mouseClick(v.Label2, Qt::LeftButton);
        // A failed comparison in here returns from the lambda only, so the test function still
        // goes on to its later checks.
        QCOMPARE(z.state().Speed, 55);
        QTest::mouseClick(v.Button1, Qt::LeftButton);   // "Сброс" acts at once
        // Read while the dialog is open, since the cancel that follows overwrites the interval.
        // 300 here shows that the reset did not wait for OK.
        resetInside = z.game.scene(ScreenLab)->gotimer->interval();
        if (how == "esc") QTest::keyClick(&v, Qt::Key_Escape);
        else if (how == "close") v.close();
        else QTest::mouseClick(v.Button3, Qt::LeftButton);   // "Отмена"
    });
    // clang-format on
    QCOMPARE(opened, &v);
    QCOMPARE(resetInside, 300);
    QVERIFY(v.isHidden());
    QCOMPARE(v.TrackBar1->value(), 600);
    QCOMPARE(z.state().Speed, 400);
    for (int i = 0; i < SceneCount; ++i) QCOMPARE(z.game.scene(i)->gotimer->interval(), 400);
}

void OptionsTest::speedOkKeeps()
{
    Zelvo z;
    Tvelocity &v = *z.game.velocity;
    // clang-format off
    z.whileModal([&] { z.game.runModal(v); }, [&](QWidget *) {
        v.TrackBar1->setValue(850);
        QTest::mouseClick(v.Button2, Qt::LeftButton);   // "OK"
    });
    // clang-format on
    QVERIFY(v.isHidden());
    QCOMPARE(z.state().Speed, 150);
    // Opening again remembers the new position: "Отмена" comes back to it.
    // clang-format off
    z.whileModal([&] { z.game.runModal(v); }, [&](QWidget *) {
        // This moves the slider to 455, speed 545, so the cancel has a change to undo before 850
        // is expected again.
        QTest::mouseClick(v.Label1, Qt::LeftButton);
        QTest::mouseClick(v.Button3, Qt::LeftButton);
    });
    // clang-format on
    QCOMPARE(v.TrackBar1->value(), 850);
    // The scene's timer is checked as well as the slider: a cancel that moved only the slider
    // would leave 545 here.
    QCOMPARE(z.game.scene(ScreenSea)->gotimer->interval(), 150);
}

void OptionsTest::exitConfirmation_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("quits");
    QTest::newRow("Нет") << "no" << 0;
    QTest::newRow("Esc") << "esc" << 0;
    QTest::newRow("Да") << "yes" << 1;
    QTest::newRow("Enter") << "enter" << 1;
}

void OptionsTest::exitConfirmation()
{
    QFETCH(QString, answer);
    QFETCH(int, quits);
    Zelvo z;
    z.game.MainForm->LookClick();
    QString question;
    // clang-format off
    QWidget *opened = z.whileModal([&] { z.game.MainForm->close(); }, [&](QWidget *w) {
        // Labels without text are passed over, so one that shows only a picture cannot blank the
        // question.
        for (QLabel *l : w->findChildren<QLabel *>())
            if (!l->text().isEmpty()) question = l->text();
        Tareyousure &dlg = *z.game.areyousure;
        if (answer == "no") dlg.BitBtn1->click();
        else if (answer == "yes") dlg.yes->click();
        else QTest::keyClick(w, answer == "esc" ? Qt::Key_Escape : Qt::Key_Return);
    });
    // clang-format on
    QCOMPARE(opened, z.game.areyousure);
    QCOMPARE(question, "Ты временно закрываешь дело?");
    // The fake process merely counts the request to quit, which lets the test carry on after a yes
    // and look at the game.
    QCOMPARE(z.fp.process->quits, quits);
    // This holds for the yes rows too: closing the main window only asks the question and does not
    // itself hide the window.
    QVERIFY(z.game.MainForm->isVisible());
    QCOMPARE(z.state().CursorMode, ModeLook); // the game goes on untouched
    QCOMPARE(z.state().CurrentScreen, ScreenPalm);
}

void OptionsTest::unopenableMediaStopsTheStart_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("music, with the device's reason")
        << "MusLvl2.mid" << "нет устройства для этого типа файлов"
        << "Не удаётся открыть файл ..\\Music\\MusLvl2.mid\nнет устройства для этого типа файлов";
    QTest::newRow("sound, no reason given") << "Right.wav" << "" << "Не удаётся открыть файл ..\\sound\\Right.wav";
    // clang-format on
}

void OptionsTest::unopenableMediaStopsTheStart()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    QFETCH(QString, text);
    // The platform is built by hand, without the fixture, because the file has to be marked
    // unopenable before createWindows tries to open it.
    lim::fake::FakePlatform fp;
    fp.media->unopenable.insert(file, reason);
    ep2::Game game(fp.platform);
    QString failure;
    // If nothing is thrown, failure stays empty and the comparison with the expected text fails,
    // so a start that ignores the bad file is caught.
    try {
        game.createWindows();
    } catch (const std::runtime_error &e) {
        failure = QString::fromUtf8(e.what());
    }
    QCOMPARE(failure, text);
}

void OptionsTest::helpLines()
{
    Zelvo z;
    Thelper &h = *z.game.helper;
    QCOMPARE(h.windowTitle(), "Справка");
    QVERIFY(h.Memo1->isReadOnly());
    const QStringList lines = h.lines();
    QCOMPARE(lines.size(), 36);
    const QString rule(88, '-');
    // The numbers in these two loops count lines from 1, hence the n - 1; the single lines further
    // down are indexed from 0, so lines[3] is the fourth line.
    for (int n : {2, 6, 11, 34}) QCOMPARE(lines[n - 1], rule);
    for (int n : {1, 3, 5, 7, 10, 12, 19, 31, 33, 35}) QVERIFY2(lines[n - 1].isEmpty(), qPrintable(QString::number(n)));
    QCOMPARE(lines[3], "ЛИМБАСТО");
    QCOMPARE(lines[7], "Игра в стиле quest");
    QVERIFY(lines[8].contains("Brelloft"));
    QCOMPARE(lines[12], "Итак, Вы являетесь рядовым, но незаурядным ра-");
    QCOMPARE(lines[17], "дента. Но это все сюжет.");
    QCOMPARE(lines[19], "Главное - как управлять игрой. Для каждого дей-");
    QCOMPARE(lines[29], "тального допрёте сами - в этом суть игры.");
    QCOMPARE(lines[31], "Удачи !");
    QCOMPARE(lines[35], "Brelloft");
    QCOMPARE(h.Memo1->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(h.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The text lines were broken by hand: each one stays one line on screen.
    h.show();
    // The line count of a block depends on the width the text is laid out in, so the window is
    // shown and its events are handled before counting.
    QCoreApplication::processEvents();
    for (QTextBlock b = h.Memo1->document()->begin(); b.isValid(); b = b.next())
        if (b.text() != rule) QVERIFY2(b.layout()->lineCount() == 1, qPrintable(b.text()));
    h.hide();
}

void OptionsTest::aboutBox()
{
    Zelvo z;
    Taboutbox &a = *z.game.aboutbox;
    QCOMPARE(a.windowTitle(), "О программе");
    QCOMPARE(a.size(), QSize(618, 360));
    QCOMPARE(a.StaticText7->text(), "ЛИМБАСТО");
    QCOMPARE(a.StaticText1->text(), "Приветствует Вас !");
    QCOMPARE(a.StaticText5->text(), "различные предметы и угадывайте, где их использовать.");
    QCOMPARE(a.StaticText6->text(), "доработано 16.02.2004");
    QVERIFY(!a.Image1->pixmap().isNull());
    QVERIFY(!a.Image2->pixmap().isNull());
    // Every line stays inside its frame, whatever font stands in for the original ones.
    for (QLabel *l : {a.StaticText2, a.StaticText3, a.StaticText4, a.StaticText5, a.StaticText8, a.StaticText6})
        QVERIFY2(l->x() + l->fontMetrics().horizontalAdvance(l->text()) <= 613, qPrintable(l->text()));
    QVERIFY(a.StaticText9->fontMetrics().horizontalAdvance(a.StaticText9->text()) <= 221);
    // -1 is not a dialog result, so Accepted can only come from the Return key closing the box
    // through its default button.
    int result = -1;
    z.whileModal([&] { result = z.game.runModal(a); }, [&](QWidget *w) { QTest::keyClick(w, Qt::Key_Return); });
    QCOMPARE(result, int(QDialog::Accepted)); // "Играть !" is the default button
}

QTEST_MAIN(OptionsTest)
#include "zelvo_options.moc"
