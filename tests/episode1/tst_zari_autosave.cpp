// Episode 1's automatic save: written when the player leaves a game (never
// from the newspaper), every five minutes of play unless a box is open, when a
// handed-over game arrives or this one is left for Episode 2; a failed write
// keeps the old file and shows nothing; the file loads like any saved game.
// And which automatic save "Продолжить игру" goes on with.

#include "ZariFixture.h"
#include "PlayerFiles.h"

#include "CaseUnit.h"

#include "AutoSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace ep1;
using namespace ep1test;
using lim::AutoSave;
using lim::wsg::Layout;

namespace {

using limtest::readAll;
using limtest::writeAll;

// In milliseconds, the unit the fake clock counts in, so 5 * Minute is 300000.
constexpr qint64 Minute = 60 * 1000;

// A fresh player's data folder, with the automatic saves' places in it.
struct PlayersFolder : limtest::PlayersFolder {
    // Both names are spelled out in full because the tests plant files under them and expect the
    // program to find or replace exactly these. Change them together with the names the program
    // uses.
    QString part1() const { return inSaves(QStringLiteral("Автосохранение (часть I).wsg")); }
    QString part2() const { return inSaves(QStringLiteral("Автосохранение (часть II).wsg")); }
};

// Encodes the game as it stands in memory now, not what is on disk. A comparison with the saved
// file therefore holds only while nothing has changed since the save; quitting is faked, so it
// still works after the player has left.
QByteArray gameBytes(Zari &z)
{
    return lim::wsg::encodeLines(z.saver().gameLines());
}

// The intro played and some progress: the dog asleep in its yard.
void playToTheYard(Zari &z)
{
    // The intro comes first, because no game exists until it has been played. The three components
    // are then switched by hand rather than by feeding the dog, which gives the save something
    // that differs from a new game.
    z.playIntro();
    z.enter(ScreenDog, {120, 190});
    z.game.DogForm->asleep->show();
    z.game.DogForm->dog->hide();
    z.game.DogForm->block->hide();
}

// Episode 2's game by the white lily.
QByteArray episode2Game()
{
    QByteArray bytes = "ek_Lily\r\n200\r\n200\r\n455\r\n0\r\n1\r\n";
    for (int i = 6; i <= 52; ++i) {
        const bool one = i == 22 || i == 29 || i == 36 || (i >= 41 && i <= 45) || i == 48 || i == 50 || i == 52;
        bytes += i == 23 ? "Type_2\r\n" : one ? "1\r\n"
                                              : "0\r\n";
    }
    return bytes;
}

// Not a game in either layout. It stands for a file that must survive untouched, and in the test
// of the newest save for one that can't be read.
const QByteArray Previous = "an older automatic save\r\n";

} // namespace

// Each test that plays declares its folder before the Zari, so the game is destroyed first and the
// folder outlives it. Keep that order in new tests.
class AutoSaveTest : public QObject {
    Q_OBJECT

private slots:
    void writtenOnLeaving_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("inAScene");
        QTest::addColumn<bool>("written");
        QTest::newRow("Да in the yard") << true << true << true;
        QTest::newRow("Нет in the yard") << false << true << false;
        // No game yet: the one played last time stays.
        QTest::newRow("Да from the newspaper") << true << false << false;
    }
    void writtenOnLeaving()
    {
        // The file is planted before the game starts, so a save that didn't happen shows as
        // Previous and can't be confused with a missing file. The yard is left by a menu item, the
        // newspaper by closing its window, and both lead to the same question.
        QFETCH(bool, yes);
        QFETCH(bool, inAScene);
        QFETCH(bool, written);
        PlayersFolder folder;
        writeAll(folder.part1(), Previous);
        Zari z;
        if (inAScene) playToTheYard(z);
        // Stands in for the player at a modal dialog: it clicks one button and hands back the
        // result. The cast takes whatever dialog comes for the exit question, so the test must not
        // open another kind.
        z.answer = [yes](QDialog &d) {
            auto &q = static_cast<Tareyousure &>(d);
            (yes ? q.yes : q.BitBtn1)->click();
            return d.result();
        };
        if (inAScene) z.front().N1->trigger();
        else z.game.Form1->close();

        // Да quits in both rows, also from the newspaper where nothing is written, so the count
        // follows the answer and not the save.
        QCOMPARE(z.fp.process->quits, yes ? 1 : 0);
        QCOMPARE(readAll(folder.part1()), written ? gameBytes(z) : Previous);
        QVERIFY(z.messages().isEmpty());
        QVERIFY(!QFileInfo::exists(folder.part2()));
    }

    void writtenEveryFiveMinutesUnlessABoxIsOpen_data()
    {
        QTest::addColumn<bool>("box");
        QTest::addColumn<qint64>("savedAt");
        QTest::newRow("nothing open") << false << 5 * Minute;
        // Opened ten seconds before the tick and read for twenty.
        QTest::newRow("a box open") << true << 5 * Minute + 11000;
    }
    void writtenEveryFiveMinutesUnlessABoxIsOpen()
    {
        QFETCH(bool, box);
        QFETCH(qint64, savedAt);
        PlayersFolder folder;
        Zari z;
        playToTheYard(z);
        // Stops at 290000, ten seconds short of the tick, to show that nothing is written early.
        z.fp.clock->advance(5 * Minute - 10000);
        QVERIFY(!QFileInfo::exists(folder.part1()));
        // The box opens at 290000 and keeps the clock running to 310000, so the tick at 300000
        // falls inside it. The file must still be absent right after the box closes; the hook is
        // cleared so that it doesn't run for a later box.
        if (box) {
            z.fp.keepMessagesOpenFor(20000);
            z.front().say(QStringLiteral("Червепёс спит"));
            z.fp.messages->whileOpen = nullptr;
            QVERIFY(!QFileInfo::exists(folder.part1()));
        }
        // Steps to the next whole second and stops at the first one with a file: 300000 with
        // nothing open, 311000 after the box. The limit of six minutes ends the loop if no save
        // comes, and the comparison below then fails instead of hanging.
        while (z.fp.clock->now() < 6 * Minute && !QFileInfo::exists(folder.part1()))
            z.fp.clock->advance(1000 - z.fp.clock->now() % 1000);
        QCOMPARE(z.fp.clock->now(), savedAt);
        QCOMPARE(readAll(folder.part1()), gameBytes(z));
        QVERIFY(z.messages().size() == (box ? 1 : 0));
    }

#ifdef Q_OS_UNIX
    // Ended by the desktop while a box is open, the game is kept as it stood
    // before the box, in the scene just walked into; a session's request to
    // quit asks nothing.
    void anEndingWithABoxOpenKeepsTheWalkBeforeIt_data()
    {
        QTest::addColumn<int>("sig"); // 0: the session's request to quit
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("the session quits") << 0;
    }
    void anEndingWithABoxOpenKeepsTheWalkBeforeIt()
    {
        QFETCH(int, sig);
        PlayersFolder folder;
        writeAll(folder.part1(), Previous);
        Zari z;
        // Must come before the signals: by default SIGTERM and SIGHUP end the process, and the
        // whole test run with it.
        z.game.autosave->watchSessionEnd();
        z.playIntro();
        z.clickGround(500);
        z.walkOut();
        QCOMPARE(&z.front(), static_cast<TSceneWindow *>(z.game.BuildingForm));
        // Taken after the walk and before the box, because this is the state the file has to hold
        // although the ending comes while the box is up.
        const QByteArray walked = gameBytes(z);

        // Runs inside the open box. The signal or the quit event is delivered first, then events
        // are processed until the fake process has been told to quit; 100 passes at most, so an
        // ending that gets lost fails the test and doesn't block it.
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            if (sig) {
                std::raise(sig);
            } else {
                QEvent quit(QEvent::Quit);
                QCoreApplication::sendEvent(qApp, &quit);
            }
            for (int i = 0; i < 100 && !z.fp.process->quits; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        };
        z.front().say(QStringLiteral("Здание из камня"));

        QCOMPARE(z.fp.process->quits, 1);
        QCOMPARE(readAll(folder.part1()), walked);
        QVERIFY(z.modals.isEmpty()); // no exit question
    }
#endif

    void nothingIsWrittenBeforeTheFirstScene()
    {
        PlayersFolder folder;
        Zari z;
        // Long enough for two five-minute ticks, at 300000 and 600000. Without playIntro there is
        // no scene, and neither tick may leave a file.
        z.fp.clock->advance(11 * Minute); // the newspaper read for a long time
        QVERIFY(!QFileInfo::exists(folder.part1()));
    }

#ifdef Q_OS_UNIX
    void aFailedWriteKeepsTheOldFileAndShowsNothing()
    {
        PlayersFolder folder;
        Zari z;
        playToTheYard(z);
        // A good save has to exist first, otherwise there would be no old file for the failed
        // write to spare.
        QVERIFY(z.game.autosave->saveNow().written);
        const QByteArray before = readAll(folder.part1());
        z.game.DogForm->asleep->hide(); // so the next save would differ

        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // A write past the size limit raises SIGXFSZ, which ends the process by default. Ignored,
        // it lets the write fail with an error instead, and that is the case under test.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Sixteen bytes are fewer than the first four lines of the game take. Only the soft limit
        // is lowered, so the old value can be put back without special rights.
        small.rlim_cur = 16;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        // Has to be announced before the clock moves. It also makes the test fail if the warning
        // doesn't come, so the failure is silent for the player but not in the log.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Лимбасто: the automatic save .* was not written: .+"));
        z.fp.clock->advance(5 * Minute);
        // Put back before the comparisons: a failing QCOMPARE leaves the function at once, and the
        // limit would then stay on for the tests that follow.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(readAll(folder.part1()), before);
        // Hidden files are listed too, so a half-written temporary file left beside the save would
        // be noticed.
        QCOMPARE(QDir(folder.saves()).entryList(QDir::Files | QDir::Hidden), QStringList{"Автосохранение (часть I).wsg"});
        QVERIFY(z.messages().isEmpty());
        QVERIFY(z.modals.isEmpty());

        // One failure must not end the automatic saves: the next tick writes the game with the dog
        // no longer shown asleep.
        z.fp.clock->advance(5 * Minute);
        QCOMPARE(readAll(folder.part1()), gameBytes(z));
    }
#endif

    void loadsLikeAnySavedGame()
    {
        PlayersFolder folder;
        QByteArray saved;
        {
            // The first game lives in its own block and is gone before the second one starts, so
            // the file is all that can carry the state across.
            Zari played;
            playToTheYard(played);
            QVERIFY(played.game.autosave->saveNow().written);
            saved = gameBytes(played);
        }
        Zari z;
        z.playIntro();
        // A false result goes with a load that went through, as the equal bytes and the yard in
        // front confirm below.
        QVERIFY(!z.load(folder.part1()));
        QVERIFY(z.messages().isEmpty());
        QCOMPARE(gameBytes(z), saved);
        QCOMPARE(&z.front(), static_cast<TSceneWindow *>(z.game.DogForm));
    }

    // Episode 2's automatic save opened here goes over to Episode 2; the game
    // left here is kept first.
    void leftForEpisode2Keeps()
    {
        PlayersFolder folder;
        writeAll(folder.part2(), episode2Game());
        Zari z;
        playToTheYard(z);
        z.load(folder.part2());
        // The launcher and the process are fakes that record what they are asked, so the test can
        // check one start of the other episode and one quit without either happening.
        QCOMPARE(z.fp.launcher->launches.size(), 1);
        QCOMPARE(z.fp.launcher->launches[0].program, QString("Exes\\Zelvo.exe"));
        QCOMPARE(z.fp.launcher->launches[0].argument, QDir::toNativeSeparators(folder.part2()));
        QCOMPARE(z.fp.process->quits, 1);
        QCOMPARE(readAll(folder.part1()), gameBytes(z));
        QCOMPARE(readAll(folder.part2()), episode2Game()); // only read
    }

    // A game handed over on the command line is the one to go on with from
    // the first second; a refused one leaves the automatic save alone.
    void writtenSoonAfterAHandedOverGame_data()
    {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<bool>("written");
        QTest::newRow("Episode 1's game") << QByteArray("dog\r\n120\r\n190\r\n455\r\n0\r\n1\r\n0\r\n1\r\n1\r\n1\r\n1\r\n1\r\n0\r\n"
                                                        "0\r\n1\r\n0\r\n1\r\n0\r\n0\r\n1\r\n1\r\n1\r\n0\r\nType_1\r\n")
                                          << true;
        QTest::newRow("Episode 2's game") << episode2Game() << false;
    }
    void writtenSoonAfterAHandedOverGame()
    {
        QFETCH(QByteArray, argument);
        QFETCH(bool, written);
        PlayersFolder folder;
        writeAll(folder.part1(), Previous);
        const QString file = folder.home.filePath("handed.wsg");
        writeAll(file, argument);
        Zari z;
        z.startWith(file);
        // Still the old file straight after the start. The save waits for the clock, so the
        // accepted game is written after RetryMs, and the refused one leaves Previous in place
        // even then.
        QCOMPARE(readAll(folder.part1()), Previous);
        z.fp.clock->advance(AutoSave::RetryMs);
        QCOMPARE(readAll(folder.part1()), written ? gameBytes(z) : Previous);
    }

    void continueTakesTheNewestItCanRead_data()
    {
        QTest::addColumn<int>("part1Age"); // seconds; -1: no such file
        QTest::addColumn<int>("part2Age");
        // What each file holds: its episode's game, some other text, or the other episode's game.
        QTest::addColumn<QString>("part1");
        QTest::addColumn<QString>("part2");
        QTest::addColumn<int>("chosen"); // 1, 2, or 0 for none
        QTest::addColumn<QString>("message");
        const QString none;
        QTest::newRow("none") << -1 << -1 << none << none << 0 << none;
        QTest::newRow("only Episode 1's") << 10 << -1 << "game" << none << 1 << none;
        QTest::newRow("only Episode 2's") << -1 << 10 << none << "game" << 2 << none;
        QTest::newRow("Episode 1's newer") << 5 << 60 << "game"
                                           << "game" << 1 << none;
        QTest::newRow("Episode 2's newer") << 60 << 5 << "game"
                                           << "game" << 2 << none;
        // Equal times go to Episode 2. The row fixes this rule, since the order of the two files
        // alone wouldn't tell which one wins.
        QTest::newRow("the same moment") << 5 << 5 << "game"
                                         << "game" << 2 << none;
        // No message here: an unreadable file is mentioned when it was the newest and had to be
        // passed over, not when a newer one was chosen anyway.
        QTest::newRow("the older one unreadable") << 60 << 5 << "text"
                                                  << "game" << 2 << none;
        QTest::newRow("Episode 2's newer, unreadable")
            << 60 << 5 << "game"
            << "text" << 1
            << "Последнее автосохранение (часть II) не удаётся прочитать.\nЧто ж, продолжим с автосохранения (часть I)!";
        QTest::newRow("Episode 1's newer, another episode's game")
            << 5 << 60 << "other"
            << "game" << 2
            << "Последнее автосохранение (часть I) не удаётся прочитать.\nЧто ж, продолжим с автосохранения (часть II)!";
        QTest::newRow("the only one unreadable")
            << -1 << 10 << none << "text" << 0
            << "Последнее автосохранение (часть II) не удаётся прочитать.\nЧто ж, начнём расследование заново!";
        QTest::newRow("both unreadable")
            << 5 << 60 << "text"
            << "other" << 0
            << "Автосохранения обеих частей не удаётся прочитать.\nЧто ж, начнём расследование заново!";
    }
    void continueTakesTheNewestItCanRead()
    {
        QFETCH(int, part1Age);
        QFETCH(int, part2Age);
        QFETCH(QString, part1);
        QFETCH(QString, part2);
        QFETCH(int, chosen);
        QFETCH(QString, message);
        PlayersFolder folder;
        const QByteArray episode1Game = limtest::bytesOf({"dog", "120", "190", "455", "0", "1", "0", "1", "1", "1", "1", "1",
                                                          "0", "0", "1", "0", "1", "0", "0", "1", "1", "1", "0", "Type_1"});
        // Read once for both files, so equal ages give exactly equal times.
        const QDateTime now = QDateTime::currentDateTime();
        // The last two fields are crossed over: each file's own game is the other file's wrong
        // one, which lets "other" plant a valid game under the wrong name.
        const struct {
            QString path;
            int age;
            QString holds;
            QByteArray own, other;
        } files[] = {{folder.part1(), part1Age, part1, episode1Game, episode2Game()},
                     {folder.part2(), part2Age, part2, episode2Game(), episode1Game}};
        for (const auto &f : files) {
            if (f.age < 0) continue;
            writeAll(f.path, f.holds == "game" ? f.own : f.holds == "other" ? f.other
                                                                            : Previous);
            // The time is set after the writing, which would otherwise stamp the file with the
            // present moment. setFileTime needs an open file, hence ReadWrite although nothing
            // more is written.
            QFile file(f.path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(now.addSecs(-f.age), QFileDevice::FileModificationTime));
        }
        const lim::ContinueChoice c = lim::newestAutoSave();
        QCOMPARE(c.path, chosen == 0 ? QString() : chosen == 1 ? folder.part1()
                                                               : folder.part2());
        // With nothing chosen the path is empty and the layout is left unchecked.
        if (chosen) QCOMPARE(c.layout, chosen == 1 ? Layout::Type1 : Layout::Type2);
        QCOMPARE(c.message(), message);
    }
};

QTEST_MAIN(AutoSaveTest)
#include "tst_zari_autosave.moc"
