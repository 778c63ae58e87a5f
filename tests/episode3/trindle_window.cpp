// Trindle's frame: start-up behind the loader, menus and the panel that pause,
// closing, minimising, music, the sound panel and its keys, help and about.

#include "TrindleFixture.h"

#include "AboUnit.h"
#include "HelpUnit.h"
#include "wait.h"

#include "LoaderLines.h"

#include <QProgressBar>
#include <QTextEdit>

using namespace ep3test;

class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void startupBuildsEveryWindowBehindTheLoader();
    void panelPicturesOnlyPause();
    void closingAsksFirst_data();
    void closingAsksFirst();
    void minimiseAndRestore_data();
    void minimiseAndRestore();
    void chaseMusicLoopsAwardMusicDoesNot();
    void soundPanel_data();
    void soundPanel();
    void soundKeys_data();
    void soundKeys();
    void helpAndAbout();
};

void TestWindow::startupBuildsEveryWindowBehindTheLoader()
{
    // Built by hand instead of through Ep3, because the loader has to be watched while the windows
    // are created. The platform is declared before the game so that it outlives it.
    lim::fake::FakePlatform fake;
    ep3::Game game(fake.platform);
    // Dialogs answer at once with Rejected, so none can block the test.
    game.runModal = [](QDialog &) { return int(QDialog::Rejected); };
    ep3::TForm5 loader;
    QCOMPARE(loader.windowTitle(), QStringLiteral("Лимбасто"));
    QCOMPARE(loader.size(), QSize(373, 124));
    QStringList texts;
    for (QLabel *l : loader.findChildren<QLabel *>()) texts << l->text();
    QVERIFY(texts.contains("Загружаем погоню."));
    QVERIFY(texts.contains("пожалуйста, подождите..."));
    QCOMPARE(loader.findChild<QProgressBar *>()->maximum(), 8);
    // Attached before the loader is shown, so that it sees the texts from the start of the
    // creation.
    limtest::LoaderLines lines(loader);
    loader.showNow();
    game.createWindows(&loader);
    // Creation must bring the bar exactly to its maximum of 8, so adding or dropping a loading
    // step means changing both numbers.
    QCOMPARE(loader.progress(), 8);
    QVERIFY(lines.shown.contains("Загружаем погоню."));
    QVERIFY2(lines.faults.isEmpty(), qPrintable(lines.faults.join('\n')));

    ep3::TMainForm &m = *game.MainForm;
    QCOMPARE(m.windowTitle(), QStringLiteral("Лимбасто"));
    QCOMPARE(m.centralWidget()->size(), QSize(553, 382));
    QCOMPARE(game.activeGameWindow(), static_cast<QWidget *>(game.WorkForm));
    QCOMPARE(game.WorkForm->geometry(), QRect(0, 0, 510, 360));
    QVERIFY(game.WorkForm->introShown());
    QStringList panels;
    for (const auto &p : m.StatusBar1->panels()) panels << QString::number(p.width) + " " + p.text;
    // Each panel is compared as its width, a space and its text; the last one has no text, hence
    // the space after 50.
    QCOMPARE(panels, (QStringList{"90 ЛИМБАСТО", "210 ЧАСТЬ III. КАК ДОГНАТЬ БАНДИТОВ ?", "170 уворачивайся и стреляй", "50 "}));
    QCOMPARE(m.mmFire->shortcut(), QKeySequence(Qt::Key_Space));
    // With the intro still showing, saving, N7 and the three menus must be out of reach.
    QVERIFY(!m.savepoint->isEnabled());
    QVERIFY(!m.N7->isEnabled());
    for (QMenu *menu : {m.N11, m.N6, m.N22}) QVERIFY(!menu->menuAction()->isEnabled());

    // Music and sounds: opened at creation; the chase music plays with the intro.
    auto *chase = fake.media->player("MusLvl3.MID");
    // Checked before the pointer is used below, so a missing player fails the test instead of
    // crashing it.
    QVERIFY(chase);
    QCOMPARE(chase->file, QStringLiteral("..\\Music\\MusLvl3.MID"));
    QVERIFY(chase->playing);
    QCOMPARE(fake.media->player("MusLvl4.MID")->file, QStringLiteral("..\\Music\\MusLvl4.MID"));
    QVERIFY(!fake.media->player("MusLvl4.MID")->playing);
    for (const char *f : {"GUNSHOT.WAV", "SOUND240.WAV", "04_EXPLO.WAV", "J_CANS.WAV"})
        QCOMPARE(fake.media->player(QString::fromLatin1(f))->file, QStringLiteral("..\\Sound\\") + QString::fromLatin1(f));
    // Every picture the holder lends out is drawn.
    for (const char *name : {"SeaUp1", "ShoreDown4", "Grass", "Bush", "Tree", "Spot", "WormBoata", "WormBoatB", "xboat1", "xboat2",
                             "yboat4", "Image4", "AMent", "BandWrms", "boat", "Savers", "Helic", "jail", "WhiteHouse", "chest"})
        QVERIFY2(!game.Animation->picture(QString::fromLatin1(name)).isNull(), name);
    QCOMPARE(game.Animation->picture("jail").size(), QSize(510, 360));
}

void TestWindow::panelPicturesOnlyPause()
{
    const QStringList hints{"И куда ты пойдёшь ?", "Ты и так всё видишь", "Держи руль и пистолет", "Действуй молча", "Предметы сейчас не нужны"};
    for (int i = 0; i < 5; ++i) {
        // Every picture gets a new game, since the click leaves the previous one paused.
        Ep3 t;
        QLabel *picture = t.main().cursorPictures.at(i);
        QCOMPARE(picture->toolTip(), hints.at(i));
        QCOMPARE(picture->cursor().shape(), Qt::ForbiddenCursor);
        t.startChase();
        QTest::mouseClick(picture, Qt::LeftButton);
        // QCOMPARE wants both sides of one type, hence the cast to the type of Paused.
        QCOMPARE(t.game.state.Paused, std::uint8_t(1));
        QVERIFY(t.w().pauseShown());
        // The click must pause and nothing more: no dialog opened and no message box shown.
        QVERIFY(t.modals.isEmpty());
        QVERIFY(t.fake.messages->shown.isEmpty());
    }
}

void TestWindow::closingAsksFirst_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<bool>("yes");
    QTest::newRow("close box, Нет") << false << false;
    QTest::newRow("close box, Да") << false << true;
    QTest::newRow("Выход, Нет") << true << false;
    QTest::newRow("Выход, Да") << true << true;
}

void TestWindow::closingAsksFirst()
{
    QFETCH(bool, fromMenu);
    QFETCH(bool, yes);
    Ep3 t;
    QString question;
    bool pausedWhenAsked = false;
    // Stands in for the player at the question: it notes the text and the pause, presses the
    // chosen button and returns the result that button gave the dialog.
    t.answer = [&](QDialog &d) {
        for (QLabel *l : d.findChildren<QLabel *>())
            if (!l->text().isEmpty()) question = l->text();
        // Read while the question is open, which proves that the pause comes before the answer and
        // not after it.
        pausedWhenAsked = t.game.state.Paused;
        d.findChild<QPushButton *>(yes ? "yes" : "BitBtn1")->click();
        return d.result();
    };
    t.startChase();
    if (fromMenu) t.main().N1->trigger();
    else t.main().close();
    QCOMPARE(t.modals, QStringList{"Tareyousure"});
    QCOMPARE(question, QStringLiteral("Неужели ты выходишь в такой момент?"));
    QVERIFY(pausedWhenAsked);
    // The fake process only counts quits, so the test goes on after a yes and can still look at
    // the window.
    QCOMPARE(t.fake.process->quits, yes ? 1 : 0);
    QVERIFY(t.main().isVisible());
    QCOMPARE(t.game.state.Paused, std::uint8_t(1));
    if (!yes) {
        // Refusing to leave does not resume the chase: after another second of time it still
        // stands.
        t.advance(1000);
        QVERIFY(!t.chaseRunning());
    }
}

void TestWindow::minimiseAndRestore_data()
{
    QTest::addColumn<bool>("music");
    QTest::addColumn<bool>("award");
    QTest::newRow("chase, music on") << true << false;
    QTest::newRow("chase, music off") << false << false;
    QTest::newRow("award, music on") << true << true;
    QTest::newRow("award, music off") << false << true;
}

void TestWindow::minimiseAndRestore()
{
    QFETCH(bool, music);
    QFETCH(bool, award);
    Ep3 t;
    // The award rows first win the game with the cheat, so that the award is the window in front
    // when it is minimised.
    if (award) QVERIFY(winWithTheCheat(t));
    else t.startChase();
    if (!music) {
        t.game.soundpanel->musics->click();
        if (award) t.winMusic().stop(); // switched off during the chase, the award music would not start
    }
    // At most one tune may play: the chase's before the award, the award's after it, and neither
    // with the music off.
    QCOMPARE(t.chaseMusic().playing, music && !award);
    QCOMPARE(t.winMusic().playing, music && award);

    t.main().showMinimized();
    // Minimising silences both players whatever the row; restoring must bring back only the one
    // that was playing.
    QVERIFY(!t.chaseMusic().playing);
    QVERIFY(!t.winMusic().playing);
    if (!award) QCOMPARE(t.game.state.Paused, std::uint8_t(1));
    // Two seconds pass while minimised, so anything that would restart by itself has time to do
    // so.
    t.advance(2000);
    t.main().showNormal();
    QCOMPARE(t.chaseMusic().playing, music && !award);
    QCOMPARE(t.winMusic().playing, music && award);
    if (!award) {
        // Still paused until the player goes on.
        QCOMPARE(t.game.state.Paused, std::uint8_t(1));
        QVERIFY(!t.chaseRunning());
        t.resume();
        QVERIFY(t.chaseRunning());
    }
}

void TestWindow::chaseMusicLoopsAwardMusicDoesNot()
{
    Ep3 t;
    FakePlayer &chase = t.chaseMusic();
    // Moved off zero first, otherwise the position check below would pass even without a rewind.
    chase.pos = 200;
    chase.finish();
    QCOMPARE(chase.rewinds, 1);
    QVERIFY(chase.playing);
    QCOMPARE(chase.pos, 0);

    QVERIFY(winWithTheCheat(t));
    FakePlayer &win = t.winMusic();
    QVERIFY(win.playing);
    // Taken before the tune ends, so that an unchanged count shows it was not started again.
    const int plays = win.plays;
    win.finish();
    QCOMPARE(win.plays, plays);
    QCOMPARE(win.rewinds, 0);
    QVERIFY(!chase.playing);
}

void TestWindow::soundPanel_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("off");
    QTest::addColumn<QString>("on");
    // clang-format off
    QTest::newRow("sounds") << "sounds" << "ЗВУК ОТКЛЮЧЁН" << "ЗВУК ВКЛЮЧЁН";
    QTest::newRow("musics") << "musics" << "МУЗЫКА ОТКЛЮЧЕНА" << "МУЗЫКА ВКЛЮЧЕНА";
    // clang-format on
}

void TestWindow::soundPanel()
{
    QFETCH(QString, box);
    QFETCH(QString, off);
    QFETCH(QString, on);
    Ep3 t;
    ep3::TWorkForm &w = t.w();
    t.startChase();
    QCheckBox *check = t.game.soundpanel->findChild<QCheckBox *>(box);
    QVERIFY(check->isChecked());
    // The box is clicked while the panel is open, as a player would do it. The same answer serves
    // both openings: the first switches off, the second on again.
    t.answer = [&](QDialog &) {
        check->click();
        return int(QDialog::Rejected);
    };
    Ep3::openMenu(t.main().N6);
    t.main().N8->trigger();
    QCOMPARE(t.modals, QStringList{"soundpanel"});
    QVERIFY(!w.sndstate->isHidden());
    QCOMPARE(w.sndstate->text(), off);
    // Together with the next step this fixes the message's life at exactly 1500 ms: still there at
    // 1499, gone at 1500.
    t.advance(1499);
    QVERIFY(!w.sndstate->isHidden());
    t.advance(1);
    QVERIFY(w.sndstate->isHidden());
    // Opening the menu paused the chase, and the shot below needs it running.
    t.resume();

    if (box == "sounds") {
        QCOMPARE(t.game.state.SoundOn, std::uint8_t(0));
        t.pressRiver();
        // The shot itself must still happen; only its sound is missing.
        QVERIFY(w.bullet->isVisible());
        QCOMPARE(t.player("GUNSHOT.WAV").plays, 0);
    } else {
        QCOMPARE(t.game.state.MusicOn, std::uint8_t(0));
        QVERIFY(!t.chaseMusic().playing);
    }
    Ep3::openMenu(t.main().N6);
    t.main().N8->trigger();
    QCOMPARE(w.sndstate->text(), on);
    // Each row switched only its own setting off, so both must be on at the end.
    QVERIFY(t.game.state.SoundOn && t.game.state.MusicOn);
    QVERIFY(t.chaseMusic().playing);
}

void TestWindow::soundKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("music");
    QTest::newRow("s") << int(Qt::Key_S) << "s" << false;
    QTest::newRow("S") << int(Qt::Key_S) << "S" << false;
    // Qt gives a Cyrillic key as the code of its capital letter, here 0x042B for Ы, while the text
    // carries the small letter typed.
    QTest::newRow("ы (S on a Russian keyboard)") << 0x042B << "ы" << false;
    QTest::newRow("m") << int(Qt::Key_M) << "m" << true;
    QTest::newRow("M") << int(Qt::Key_M) << "M" << true;
    QTest::newRow("ь (M on a Russian keyboard)") << 0x042C << "ь" << true;
}

void TestWindow::soundKeys()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, music);
    Ep3 t;
    ep3::TWorkForm &w = t.w();
    t.startChase();
    // Reads the setting anew on each call, so one set of checks serves both the music and the
    // sound rows.
    auto state = [&] { return music ? t.game.state.MusicOn : t.game.state.SoundOn; };
    QCheckBox *box = music ? t.game.soundpanel->musics : t.game.soundpanel->sounds;

    t.key(Qt::Key(key), Qt::NoModifier, text);
    QCOMPARE(state(), std::uint8_t(0));
    QVERIFY(!box->isChecked());
    QCOMPARE(w.sndstate->text(), music ? QStringLiteral("МУЗЫКА ОТКЛЮЧЕНА") : QStringLiteral("ЗВУК ОТКЛЮЧЁН"));
    if (music) QVERIFY(!t.chaseMusic().playing);
    // Again while the message shows: nothing.
    t.advance(700);
    // Pressed 700 ms into the message, the key must be ignored, so the setting stays off.
    t.key(Qt::Key(key), Qt::NoModifier, text);
    QCOMPARE(state(), std::uint8_t(0));
    // 700 and 800 make the message's 1500 ms, so the ignored press did not prolong it either.
    t.advance(800);
    QVERIFY(w.sndstate->isHidden());
    t.key(Qt::Key(key), Qt::NoModifier, text);
    QCOMPARE(state(), std::uint8_t(1));
    QVERIFY(box->isChecked());
    if (music) QVERIFY(t.chaseMusic().playing);

    // Not while paused.
    t.advance(1500);
    // The second message has run out by now, so if the key does nothing below, it is the pause
    // that stops it and not the message.
    t.key(Qt::Key_Pause);
    QCOMPARE(t.game.state.Paused, std::uint8_t(1));
    t.key(Qt::Key(key), Qt::NoModifier, text);
    QCOMPARE(state(), std::uint8_t(1));
}

void TestWindow::helpAndAbout()
{
    Ep3 t;
    t.startChase();
    Ep3::openMenu(t.main().N22);
    t.main().N2->trigger();
    t.main().N10->trigger();
    // The order matters as well: help was opened first, then the about box.
    QCOMPARE(t.modals, (QStringList{"helper", "aboutbox"}));
    QCOMPARE(t.game.state.Paused, std::uint8_t(1));

    const QStringList lines = t.game.helper->findChild<QTextEdit *>("Memo1")->toPlainText().split('\n');
    // The help text is pinned by its line count and a few lines at fixed positions, so inserting a
    // line anywhere before them breaks the checks that follow.
    QCOMPARE(lines.size(), 37);
    // Counts only lines made of exactly 88 dashes; a rule one dash shorter would not be found.
    QCOMPARE(lines.count(QString(88, '-')), 4);
    QCOMPARE(lines.first(), QString());
    QCOMPARE(lines.at(3), QStringLiteral("     ЛИМБАСТО"));
    QCOMPARE(lines.at(12), QStringLiteral("     Итак, Вы являетесь рядовым, но незаурядным ра-"));
    QCOMPARE(lines.at(22), QStringLiteral("     Лодка управляется мышью (вверх-вниз),"));
    // The space at the end belongs to the text, and the comparison fails without it.
    QCOMPARE(lines.at(27), QStringLiteral("     чески. Выключатели для звуков и музыки - "));
    QCOMPARE(lines.at(32), QStringLiteral("     Удачи !"));
    QCOMPARE(lines.last(), QStringLiteral("Brelloft"));

    QStringList about;
    for (QLabel *l : t.game.aboutbox->findChildren<QLabel *>()) about << l->text();
    // A label must equal the whole string, as the list is searched for complete entries and not
    // for parts of them.
    for (const char *s : {"ЛИМБАСТО", "Приветствует Вас !", "Похищен сын президента Страны Червей !!! Ваша цель - разыскать",
                          "различные предметы и угадывайте, где их использовать.", "Играйте на здоровье !", "доработано 16.02.2004"})
        QVERIFY2(about.contains(QString::fromUtf8(s)), s);
    auto *play = t.game.aboutbox->findChild<QPushButton *>("Button1");
    QCOMPARE(play->text(), QStringLiteral("Играть !"));
    // Being the default button, it also answers to Enter.
    QVERIFY(play->isDefault());
}

QTEST_MAIN(TestWindow)
#include "trindle_window.moc"
