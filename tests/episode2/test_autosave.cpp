// Episode 2's automatic save: written when the player leaves, every five
// minutes of play at a moment the menu's save would be allowed, when a game is
// taken over; never on the island; a failed write keeps the old file and
// shows nothing; the file loads like any saved game.

#include "ZelvoFixture.h"
#include "PlayerFiles.h"

#include "Closer.h"
#include "IsleUnit.h"
#include "LabUnit.h"
#include "LilyUnit.h"

#include "AutoSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace ep2;
using lim::AutoSave;
using lim::wsg::Layout;

namespace {

using limtest::readAll;
using limtest::writeAll;

constexpr qint64 Minute = 60 * 1000;

// A fresh player's data folder, with the automatic saves' places in it.
struct PlayersFolder : limtest::PlayersFolder {
    QString autosave() const { return inSaves(QStringLiteral("Автосохранение (часть II).wsg")); }
};

// The running game, as the automatic save must hold it.
QByteArray gameBytes(Zelvo &z)
{
    return lim::wsg::encodeLines(z.saver().gameLines());
}

// Some progress, so that a save is told from a new game: the boot in the case.
void makeProgress(Zelvo &z)
{
    z.chum().item(QStringLiteral("picBoot")).show();
    z.state().boot_taken = 1;
}

// The boat has reached the island: the scene no file can hold.
void sailToTheIsland(Zelvo &z)
{
    z.game.bringToFront(z.game.IsleForm);
    z.game.MainForm->itemsNoLongerNeeded();
}

// Answers the exit question that closing the main window asks.
void leave(Zelvo &z, bool yes)
{
    // clang-format off
    QWidget *asked = Zelvo::whileModal([&] { z.game.MainForm->close(); }, [&](QWidget *w) {
        auto *question = static_cast<lim::ExitConfirmDialog *>(w);
        (yes ? question->yes : question->BitBtn1)->click();
    });
    // clang-format on
    QCOMPARE(asked, static_cast<QWidget *>(z.game.areyousure));
}

const QByteArray Previous = "an older automatic save\r\n";

#ifdef Q_OS_UNIX
// Sends `sig` as the desktop does and lets the event loop, nested or not, see it.
void signalled(Zelvo &z, int sig)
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
        QTest::addColumn<bool>("island");
        QTest::addColumn<bool>("written");
        QTest::newRow("Да") << true << false << true;
        QTest::newRow("Нет") << false << false << false;
        QTest::newRow("Да on the island") << true << true << false;
    }
    void writtenOnLeaving()
    {
        QFETCH(bool, yes);
        QFETCH(bool, island);
        QFETCH(bool, written);
        PlayersFolder folder;
        writeAll(folder.autosave(), Previous);
        Zelvo z;
        makeProgress(z);
        const QByteArray expected = gameBytes(z);
        if (island) sailToTheIsland(z);

        leave(z, yes);

        QCOMPARE(z.fp.process->quits, yes ? 1 : 0);
        QCOMPARE(readAll(folder.autosave()), written ? expected : Previous);
        QVERIFY(z.messages().isEmpty()); // nothing is asked but the question itself
    }

    void writtenEveryFiveMinutesWhenTheMenuCouldSave_data()
    {
        QTest::addColumn<QString>("inTheWay"); // what holds the save at the tick
        QTest::addColumn<qint64>("savedAt");   // ms of play; -1: not at all within 11 minutes
        // Five minutes after the save the start made at its first second.
        QTest::newRow("nothing") << QString() << 5 * Minute + 1000;
        // A box opened eleven seconds before the tick and read for twenty:
        // saved at the first second after it is closed.
        QTest::newRow("a box open") << "box" << 5 * Minute + 11000;
        // The distillation holds the main window for thirteen seconds.
        QTest::newRow("the still running") << "still" << 5 * Minute + 4000;
        QTest::newRow("the island") << "island" << qint64(-1);
    }
    void writtenEveryFiveMinutesWhenTheMenuCouldSave()
    {
        QFETCH(QString, inTheWay);
        QFETCH(qint64, savedAt);
        PlayersFolder folder;
        Zelvo z;
        // Started by Episode 1's flight, Episode 2 keeps its new game at its
        // first second; that file is not this test's business.
        z.fp.clock->advance(AutoSave::RetryMs);
        QVERIFY(QFile::remove(folder.autosave()));
        makeProgress(z);

        z.fp.clock->advance(5 * Minute - 10000 - z.fp.clock->now());
        if (inTheWay == "box") {
            z.fp.keepMessagesOpenFor(20000);
            z.select(ModeLook);
            z.click("coconut");
            z.fp.messages->whileOpen = nullptr;
        } else if (inTheWay == "still") {
            z.game.changeScene(z.game.scene(ScreenLab), {20, 231, "upright"});
            auto &lab = *z.game.sceneAs<TLabForm>(ScreenLab);
            z.state().cooler_x = 8;
            lab.closedcork->show();
            lab.tubing->show();
            z.select(ModeTake);
            z.click("switchoff");
            QVERIFY(lab.mainWindowLocked());
        } else if (inTheWay == "island") {
            sailToTheIsland(z);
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
        QVERIFY(QFile::remove(folder.autosave()));

        // The next one five minutes of play later.
        z.fp.clock->advance(5 * Minute - 1);
        QVERIFY(!QFileInfo::exists(folder.autosave()));
        z.fp.clock->advance(1);
        QVERIFY(QFileInfo::exists(folder.autosave()));
    }

#ifdef Q_OS_UNIX
    void aFailedWriteKeepsTheOldFileAndShowsNothing()
    {
        PlayersFolder folder;
        Zelvo z;
        z.fp.clock->advance(5 * Minute);
        const QByteArray before = readAll(folder.autosave());
        QCOMPARE(before, gameBytes(z));
        makeProgress(z);

        // A disk that fills up in the middle of the write (root too).
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 32;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Лимбасто: the automatic save .*Автосохранение "
                                                              "\\(часть II\\)\\.wsg was not written: .+"));
        z.fp.clock->advance(5 * Minute);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(readAll(folder.autosave()), before);
        QCOMPARE(QDir(folder.saves()).entryList(QDir::Files | QDir::Hidden), QStringList{"Автосохранение (часть II).wsg"});
        QVERIFY(z.messages().isEmpty());
        QCOMPARE(z.fp.process->quits, 0);

        // The next tick tries again.
        z.fp.clock->advance(5 * Minute);
        QCOMPARE(readAll(folder.autosave()), gameBytes(z));
    }
#endif

    // Only a game the program has taken over is written at once: a handed-over
    // or continued one, and the new game Episode 1's flight starts. A file that
    // is refused leaves the automatic save alone.
    void writtenSoonAfterAStart_data()
    {
        QTest::addColumn<QByteArray>("argument"); // the file on the command line, none when empty
        QTest::addColumn<bool>("written");
        QTest::newRow("the end of Episode 1") << QByteArray() << true;
        QTest::newRow("a handed-over game") << lim::wsg::encodeLines(Zelvo().saver().gameLines()).replace("ek_Palm", "ek_Lily") << true;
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
        Zelvo z(argument.isEmpty() ? QString() : file);
        QCOMPARE(readAll(folder.autosave()), Previous); // not on the way to the first picture
        z.fp.clock->advance(AutoSave::RetryMs);
        QCOMPARE(readAll(folder.autosave()), written ? gameBytes(z) : Previous);
        if (!argument.isEmpty() && written) QCOMPARE(z.game.front(), z.game.scene(ScreenLily));
    }

    void loadsLikeAnySavedGame()
    {
        PlayersFolder folder;
        QByteArray saved;
        {
            Zelvo played;
            played.game.changeScene(played.game.scene(ScreenLily), {120, 200, "upleft"});
            makeProgress(played);
            QVERIFY(played.game.autosave->saveNow().written);
            saved = gameBytes(played);
        }
        Zelvo z;
        QVERIFY(!z.load(folder.autosave())); // restored: the dialog closed
        QVERIFY(z.messages().isEmpty());
        QCOMPARE(gameBytes(z), saved);
        QCOMPARE(z.game.front(), z.game.scene(ScreenLily));
    }

#ifdef Q_OS_UNIX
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
        QFETCH(QString, ending);
        QFETCH(QString, during);
        QFETCH(bool, fresh);
        const int sig = ending == "SIGTERM" ? SIGTERM : ending == "SIGHUP" ? SIGHUP
                                                                           : SIGINT;
        PlayersFolder folder;
        writeAll(folder.autosave(), Previous);
        Zelvo z;
        z.game.autosave->watchSessionEnd();
        auto &lab = *z.game.sceneAs<TLabForm>(ScreenLab);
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
            z.select(ModeTake);
            z.click("switchoff");
            QVERIFY(lab.mainWindowLocked());
            z.fp.clock->advance(4000); // the run goes on
        } else {
            z.select(ItemCork);
            z.click("bak");
        }
        QCOMPARE(z.messages().size(), 1);
        if (during != "box") {
            if (ending == "Да") leave(z, true);
            else signalled(z, sig);
        }

        QCOMPARE(z.fp.process->quits, 1);
        QVERIFY(whileOpen != walked && gameBytes(z) != walked); // the game did change
        QCOMPARE(readAll(folder.autosave()), fresh ? gameBytes(z) : walked);
    }

    // The desktop session's request to quit (logging out) ends the game
    // without the exit question, which would hold the logout, and keeps it.
    void theSessionsQuitAsksNothing()
    {
        PlayersFolder folder;
        writeAll(folder.autosave(), Previous);
        Zelvo z;
        z.game.autosave->watchSessionEnd();
        makeProgress(z);
        QEvent quit(QEvent::Quit);
        QCOMPARE(Zelvo::whileModal([&] { QCoreApplication::sendEvent(qApp, &quit); }, [](QWidget *) {}), nullptr);
        QCOMPARE(z.fp.process->quits, 1);
        QCOMPARE(readAll(folder.autosave()), gameBytes(z));
    }
#endif

    // Loading Episode 1's game hands it over; the game left here is kept first.
    void leftForEpisode1Keeps()
    {
        PlayersFolder folder;
        const QString episode1 = QDir(folder.saves()).filePath("Автосохранение (часть I).wsg");
        writeAll(episode1, "dog\r\n120\r\n200\r\n700\r\n1\r\n1\r\n0\r\n1\r\n1\r\n1\r\n0\r\n1\r\n1\r\n0\r\n1\r\n0\r\n1\r\n1\r\n"
                           "1\r\n0\r\n1\r\n0\r\n0\r\nType_1\r\n");
        Zelvo z;
        makeProgress(z);
        z.load(episode1);
        QCOMPARE(z.fp.launcher->launches.size(), 1);
        QCOMPARE(z.fp.launcher->launches[0].program, QString("..\\Zari.exe"));
        QCOMPARE(z.fp.launcher->launches[0].argument, QDir::toNativeSeparators(episode1));
        QCOMPARE(readAll(folder.autosave()), gameBytes(z));
    }
};

QTEST_MAIN(AutoSaveTest)
#include "test_autosave.moc"
