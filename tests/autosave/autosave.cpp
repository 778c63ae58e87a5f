// The automatic save of either scene episode: written when the player leaves
// a game, every five minutes of play at a moment the menu's save would be
// allowed, when a game is taken over or left for the other episode; never
// before the first scene nor on the island; a failed write keeps the old file
// and shows nothing; the file loads like any saved game. And which automatic
// save "Продолжить игру" goes on with. Built once for each program
// (SceneEpisode.h).

#include "SceneEpisode.h"

#include "saves/AutoSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using lim::AutoSave;
using lim::wsg::Layout;
using limtest::readAll;
using limtest::writeAll;
using E = Episode;

namespace {

constexpr qint64 Minute = 60 * 1000;

// A fresh player's data folder, with the automatic saves' places in it.
struct PlayersFolder : limtest::PlayersFolder {
    QString autosave() const { return inSaves(QString::fromUtf8(E::autosaveName)); }
    QString otherAutosave() const { return inSaves(QString::fromUtf8(E::otherAutosaveName)); }
    QString part1() const { return inSaves(QStringLiteral("Автосохранение (часть I).wsg")); }
    QString part2() const { return inSaves(QStringLiteral("Автосохранение (часть II).wsg")); }
};

// The running game, as the automatic save must hold it.
QByteArray gameBytes(E::Fixture &z)
{
    return lim::wsg::encodeLines(z.saver().gameLines());
}

const QByteArray Previous = "an older automatic save\r\n";

#ifdef Q_OS_UNIX
// Sends `sig` as the desktop does and lets the event loop, nested or not, see it.
void signalled(E::Fixture &z, int sig)
{
    const int before = z.fp.process->quits;
    std::raise(sig);
    for (int i = 0; i < 100 && z.fp.process->quits == before; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
#endif

} // namespace

class AutoSaveTest : public QObject {
    Q_OBJECT

private slots:
    void writtenOnLeaving_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("where"); // "": in a game; "newspaper" before one; a moment of standIn
        QTest::addColumn<bool>("written");
        const struct {
            const char *program, *what;
            bool yes;
            const char *where;
            bool written;
        } rows[] = {
            {"both", "Да", true, "", true},
            {"both", "Нет", false, "", false},
            // No game yet: the one played last time stays.
            {"zari", "Да from the newspaper", true, "newspaper", false},
            {"zelvo", "Да on the island", true, "island", false},
        };
        for (const auto &r : rows)
            if (forThisProgram(r.program)) QTest::newRow(r.what) << r.yes << r.where << r.written;
    }
    void writtenOnLeaving()
    {
        QFETCH(bool, yes);
        QFETCH(QString, where);
        QFETCH(bool, written);
        PlayersFolder folder;
        writeAll(folder.autosave(), Previous);
        auto zp = E::atTheStart();
        auto &z = *zp;
        if (where != "newspaper") E::makeProgress(z);
        const QByteArray expected = gameBytes(z);
        if (!where.isEmpty() && where != "newspaper") E::standIn(z, where);

        E::leave(z, yes);

        QCOMPARE(z.fp.process->quits, yes ? 1 : 0);
        QCOMPARE(readAll(folder.autosave()), written ? expected : Previous);
        QVERIFY(z.messages().isEmpty()); // nothing is asked but the question itself
        QVERIFY(!QFileInfo::exists(folder.otherAutosave()));
    }

    void writtenEveryFiveMinutesWhenTheMenuCouldSave_data()
    {
        QTest::addColumn<QString>("inTheWay"); // what holds the save at the tick: "box" or a moment of standIn
        QTest::addColumn<qint64>("savedAt");   // ms of play; -1: not at all within 11 minutes
        const struct {
            const char *program, *what, *inTheWay;
            qint64 savedAt;
        } rows[] = {
            {"zari", "nothing open", "", 5 * Minute},
            // Zelvo saved at its first second: five minutes after that.
            {"zelvo", "nothing open", "", 5 * Minute + 1000},
            // A box opened ten seconds before the tick and read for twenty:
            // saved at the first second after it is closed.
            {"both", "a box open", "box", 5 * Minute + 11000},
            {"zelvo", "the still running", "still", 5 * Minute + 4000},
            {"zelvo", "the island", "island", -1},
        };
        for (const auto &r : rows)
            if (forThisProgram(r.program)) QTest::newRow(r.what) << r.inTheWay << r.savedAt;
    }
    void writtenEveryFiveMinutesWhenTheMenuCouldSave()
    {
        QFETCH(QString, inTheWay);
        QFETCH(qint64, savedAt);
        PlayersFolder folder;
        auto zp = E::atTheStart();
        auto &z = *zp;
        // Started by Episode 1's flight, Zelvo keeps its new game at its first
        // second; that file is not this test's business.
        z.fp.clock->advance(AutoSave::RetryMs);
        if (E::savesAtTheStart) QVERIFY(QFile::remove(folder.autosave()));
        E::makeProgress(z);

        z.fp.clock->advance(5 * Minute - 10000 - z.fp.clock->now());
        QVERIFY(!QFileInfo::exists(folder.autosave()));
        if (inTheWay == "box") {
            z.fp.keepMessagesOpenFor(20000);
            E::showABox(z);
            z.fp.messages->whileOpen = nullptr;
            QVERIFY(!QFileInfo::exists(folder.autosave()));
        } else if (!inTheWay.isEmpty()) {
            E::standIn(z, inTheWay);
        }

        // Second by second: the save is made at `savedAt` and no earlier.
        while (z.fp.clock->now() < 11 * Minute && !QFileInfo::exists(folder.autosave()))
            z.fp.clock->advance(1000 - z.fp.clock->now() % 1000);
        if (savedAt < 0) {
            QVERIFY(!QFileInfo::exists(folder.autosave()));
            return;
        }
        QCOMPARE(z.fp.clock->now(), savedAt);
        QCOMPARE(readAll(folder.autosave()), gameBytes(z));
        if (inTheWay.isEmpty() || inTheWay == "box") QCOMPARE(z.messages().size(), inTheWay == "box" ? 1 : 0);
        QVERIFY(QFile::remove(folder.autosave()));

        // The next one five minutes of play later.
        z.fp.clock->advance(5 * Minute - 1);
        QVERIFY(!QFileInfo::exists(folder.autosave()));
        z.fp.clock->advance(1);
        QVERIFY(QFileInfo::exists(folder.autosave()));
    }

    void nothingIsWrittenBeforeTheFirstScene()
    {
        if (!E::hasNewspaper) QSKIP("Zelvo begins in its first scene");
        PlayersFolder folder;
        auto zp = E::atTheStart();
        zp->fp.clock->advance(11 * Minute); // the newspaper read for a long time
        QVERIFY(!QFileInfo::exists(folder.autosave()));
    }

#ifdef Q_OS_UNIX
    void aFailedWriteKeepsTheOldFileAndShowsNothing()
    {
        PlayersFolder folder;
        auto zp = E::newGame();
        auto &z = *zp;
        z.fp.clock->advance(AutoSave::RetryMs);
        QVERIFY(z.game.autosave->saveNow().written);
        const QByteArray before = readAll(folder.autosave());
        QCOMPARE(before, gameBytes(z));
        E::makeProgress(z); // so the next save would differ

        // A disk that fills up in the middle of the write (root too).
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 16;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Лимбасто: the automatic save .*%1 was not written: .+")
                                                                  .arg(QRegularExpression::escape(QString::fromUtf8(E::autosaveName)))));
        z.fp.clock->advance(5 * Minute);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(readAll(folder.autosave()), before);
        QCOMPARE(QDir(folder.saves()).entryList(QDir::Files | QDir::Hidden), QStringList{QString::fromUtf8(E::autosaveName)});
        QVERIFY(z.messages().isEmpty());
        QVERIFY(z.modals.isEmpty());
        QCOMPARE(z.fp.process->quits, 0);

        // The next tick tries again.
        z.fp.clock->advance(5 * Minute);
        QCOMPARE(readAll(folder.autosave()), gameBytes(z));
    }
#endif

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
#if defined(LIMBASTO_TEST_ZARI)
        QFETCH(int, sig);
        PlayersFolder folder;
        writeAll(folder.part1(), Previous);
        E::Fixture z;
        z.game.autosave->watchSessionEnd();
        z.playIntro();
        z.clickGround(500);
        z.walkOut();
        QCOMPARE(&z.front(), static_cast<ep1::TSceneWindow *>(z.game.BuildingForm));
        const QByteArray walked = gameBytes(z);

        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            if (sig) {
                signalled(z, sig);
            } else {
                QEvent quit(QEvent::Quit);
                QCoreApplication::sendEvent(qApp, &quit);
            }
        };
        z.front().say(QStringLiteral("Здание из камня"));

        QCOMPARE(z.fp.process->quits, 1);
        QCOMPARE(readAll(folder.part1()), walked);
        QVERIFY(z.modals.isEmpty()); // no exit question
#else
        QSKIP("Zelvo's endings are the next test's");
#endif
    }

    // However the game ends, the file holds it as it stood at the last moment
    // the menu could have saved it: with the walk just made (nothing older),
    // without what the cork's answer showed before its box (that moment was
    // no such moment), and before the still was switched on, which holds the
    // window. With nothing open, the game as it stands.
    void anEndingKeepsTheLastMomentTheMenuCouldSave_data()
    {
        QTest::addColumn<QString>("ending"); // a signal, or "Да" in the exit question
        QTest::addColumn<QString>("during"); // "box": the cork's answer; "still": the still's run
        QTest::addColumn<bool>("fresh");     // the game as it stands, not as it was before the cork
        QTest::newRow("SIGTERM, a box open") << "SIGTERM"
                                             << "box" << false;
        QTest::newRow("SIGHUP, a box open") << "SIGHUP"
                                            << "box" << false;
        QTest::newRow("SIGINT, nothing open") << "SIGINT"
                                              << "" << true;
        QTest::newRow("SIGTERM, the still running") << "SIGTERM"
                                                    << "still" << false;
        QTest::newRow("Да, the still running") << "Да"
                                               << "still" << false;
    }
    void anEndingKeepsTheLastMomentTheMenuCouldSave()
    {
#if defined(LIMBASTO_TEST_ZELVO)
        QFETCH(QString, ending);
        QFETCH(QString, during);
        QFETCH(bool, fresh);
        const int sig = ending == "SIGTERM" ? SIGTERM : ending == "SIGHUP" ? SIGHUP
                                                                           : SIGINT;
        PlayersFolder folder;
        writeAll(folder.autosave(), Previous);
        E::Fixture z;
        z.game.autosave->watchSessionEnd();
        auto &lab = *z.game.sceneAs<ep2::TLabForm>(ep2::ScreenLab);
        z.game.changeScene(&lab, {20, 231, "upright"});
        z.chum().item("picCork").show();
        if (during == "still") {
            z.state().cooler_x = 8;
            lab.tubing->show();
        }
        z.clickAt({300, 345});
        z.walkOut();
        QVERIFY(lab.worm->left() > 100);
        const QByteArray walked = gameBytes(z);

        QByteArray whileOpen;
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            whileOpen = gameBytes(z);
            if (during == "box") signalled(z, sig);
        };
        if (during == "still") {
            lab.closedcork->show();
            z.select(ep2::ModeTake);
            z.click("switchoff");
            QVERIFY(lab.mainWindowLocked());
            z.fp.clock->advance(4000); // the run goes on
        } else {
            z.select(ep2::ItemCork);
            z.click("bak");
        }
        QCOMPARE(z.messages().size(), 1);
        if (during != "box") {
            if (ending == "Да") E::leave(z, true);
            else signalled(z, sig);
        }

        QCOMPARE(z.fp.process->quits, 1);
        QVERIFY(whileOpen != walked && gameBytes(z) != walked); // the game did change
        QCOMPARE(readAll(folder.autosave()), fresh ? gameBytes(z) : walked);
#else
        QSKIP("Zari's endings are the test before");
#endif
    }

    // The desktop session's request to quit (logging out) ends the game
    // without the exit question, which would hold the logout, and keeps it.
    void theSessionsQuitAsksNothing()
    {
        PlayersFolder folder;
        writeAll(folder.autosave(), Previous);
        auto zp = E::newGame();
        auto &z = *zp;
        z.game.autosave->watchSessionEnd();
        E::makeProgress(z);
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
        QCOMPARE(z.fp.process->quits, 1);
        QCOMPARE(readAll(folder.autosave()), gameBytes(z));
        QVERIFY(z.modals.isEmpty()); // no exit question
    }
#endif

    void loadsLikeAnySavedGame()
    {
        PlayersFolder folder;
        QByteArray saved;
        {
            auto played = E::newGame();
            E::makeProgress(*played);
            E::goElsewhere(*played);
            QVERIFY(played->game.autosave->saveNow().written);
            saved = gameBytes(*played);
        }
        auto zp = E::newGame();
        auto &z = *zp;
        QVERIFY(!z.load(folder.autosave())); // restored: the dialog closed
        QVERIFY(z.messages().isEmpty());
        QCOMPARE(gameBytes(z), saved);
        QCOMPARE(E::screenInFront(z), E::elsewhere);
    }

    // The other episode's automatic save opened here goes over to that
    // episode; the game left here is kept first.
    void leftForTheOtherEpisodeKeeps()
    {
        PlayersFolder folder;
        writeAll(folder.otherAutosave(), E::otherEpisodeFile());
        auto zp = E::newGame();
        auto &z = *zp;
        E::makeProgress(z);
        z.load(folder.otherAutosave());
        QCOMPARE(z.fp.launcher->launches.size(), 1);
        QCOMPARE(z.fp.launcher->launches[0].program, E::otherProgram);
        QCOMPARE(z.fp.launcher->launches[0].argument, QDir::toNativeSeparators(folder.otherAutosave()));
        QCOMPARE(z.fp.process->quits, 1);
        QCOMPARE(readAll(folder.autosave()), gameBytes(z));
        QCOMPARE(readAll(folder.otherAutosave()), E::otherEpisodeFile()); // only read
    }

    // Only a game the program has taken over is written at once: a handed-over
    // or continued one, and the new game Episode 1's flight starts Zelvo with.
    // A file that is refused leaves the automatic save alone.
    void writtenSoonAfterAStart_data()
    {
        QTest::addColumn<QByteArray>("argument"); // the file on the command line, none when empty
        QTest::addColumn<bool>("written");
        QTest::newRow("nothing named") << QByteArray() << E::savesAtTheStart;
        QTest::newRow("a handed-over game") << E::ownGameElsewhere() << true;
        QTest::newRow("the other episode's game") << E::otherEpisodeFile() << false;
        QTest::newRow("a refused file") << QByteArray("ek_Lily\r\n") << false;
    }
    void writtenSoonAfterAStart()
    {
        QFETCH(QByteArray, argument);
        QFETCH(bool, written);
        PlayersFolder folder;
        writeAll(folder.autosave(), Previous);
        const QString file = folder.home.filePath("handed.wsg");
        if (!argument.isEmpty()) writeAll(file, argument);
        auto zp = argument.isEmpty() ? E::atTheStart() : E::fromCommandLine(file);
        auto &z = *zp;
        QCOMPARE(readAll(folder.autosave()), Previous); // not on the way to the first picture
        z.fp.clock->advance(AutoSave::RetryMs);
        QCOMPARE(readAll(folder.autosave()), written ? gameBytes(z) : Previous);
        if (!argument.isEmpty() && written)
            QCOMPARE(lim::wsg::decodeLines(readAll(folder.autosave())).text(0), lim::wsg::decodeLines(argument).text(0));
    }

    void continueTakesTheNewestItCanRead_data()
    {
        // Zari's start makes the choice, for both episodes.
        if (!E::hasNewspaper) QSKIP("Zari's start chooses which automatic save to go on with");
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
        QTest::newRow("the same moment") << 5 << 5 << "game"
                                         << "game" << 2 << none;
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
        const QByteArray episode2Game = E::otherEpisodeFile();
        const QDateTime now = QDateTime::currentDateTime();
        const struct {
            QString path;
            int age;
            QString holds;
            QByteArray own, other;
        } files[] = {{folder.part1(), part1Age, part1, episode1Game, episode2Game},
                     {folder.part2(), part2Age, part2, episode2Game, episode1Game}};
        for (const auto &f : files) {
            if (f.age < 0) continue;
            writeAll(f.path, f.holds == "game" ? f.own : f.holds == "other" ? f.other
                                                                            : Previous);
            QFile file(f.path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(now.addSecs(-f.age), QFileDevice::FileModificationTime));
        }
        const lim::ContinueChoice c = lim::newestAutoSave();
        QCOMPARE(c.path, chosen == 0 ? QString() : chosen == 1 ? folder.part1()
                                                               : folder.part2());
        if (chosen) QCOMPARE(c.layout, chosen == 1 ? Layout::Type1 : Layout::Type2);
        QCOMPARE(c.message(), message);
    }
};

QTEST_MAIN(AutoSaveTest)
#include "autosave.moc"
