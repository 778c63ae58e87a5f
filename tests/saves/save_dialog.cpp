// The save/load dialog as the player of either scene episode meets it: its
// looks and file dialogs, saving, cancelling, a failed save, refusing bad
// files at the load button and on the command line, and handing the other
// episode's games over. Built once for each program (SceneEpisode.h).

#include "start/RealPlatform.h"
#include "SceneEpisode.h"

#include "SaveGameCheck.h"
#include "SaveGameFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

using limtest::bytesOf;
using limtest::PlayersFolder;
using limtest::readAll;
using limtest::writeAll;
using E = Episode;

namespace {

// The load button's own check, as `wsgcheck` runs it.
bool passesCheck(const QString &path)
{
    const lim::wsg::ReadResult r = lim::wsg::readFile(path);
    return r.status == lim::wsg::ReadStatus::Read && lim::wsg::loadButtonRule(E::layout, r.lines).action == lim::wsg::LoadAction::Restore;
}

class FailingLauncher : public lim::Launcher {
public:
    bool start(const QString &, const QString &, const QString &) override { return false; }
};

// Makes `path` the bad input a row names: a folder, a named pipe, or a file.
void makeInput(const QString &path, const QString &special, const QByteArray &bytes)
{
    if (special == "folder") QVERIFY(QDir().mkpath(path));
#ifdef Q_OS_UNIX
    else if (special == "pipe") QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    else if (special.isEmpty()) writeAll(path, bytes);
}

// A new game's file with one line changed.
QByteArray changed(int line, const char *text)
{
    QStringList l = E::newGameLines();
    l[line] = QString::fromLatin1(text);
    return bytesOf(l);
}

// Lines each program's validation refuses, one at a time.
struct BadLine {
    const char *program, *what;
    int line;
    const char *text;
};
// clang-format off
const BadLine BadLines[] = {
    {"zari", "hero too far left", 1, "39"},
    {"zari", "hero too far right", 1, "409"},
    {"zari", "hero too high", 2, "151"},
    {"zari", "hero too low", 2, "225"},
    {"zelvo", "hero too high", 2, "186"},
    {"zelvo", "hero too low", 2, "232"},
    {"zari", "speed past the slider", 3, "946"},
    {"zari", "flag 2", 11, "2"},
    {"zelvo", "flag 2", 47, "2"},
    {"zari", "not a number", 7, "yes"},
    {"zelvo", "not an integer", 5, "x"},
    {"zelvo", "cooler 0", 36, "0"},
    {"zelvo", "cooler 10", 36, "10"},
    {"zari", "scene name in other letters", 0, "Lake"},
    {"zelvo", "scene name in lower case", 0, "ek_palm"},
};
// clang-format on

// The bad inputs both the load button and the command line must survive.
void badInputRows(bool commandLine)
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("special"); // "missing", "folder", "pipe"
    QTest::addColumn<QString>("message"); // "cannot open: " and the reason, or the text itself
    const QString format = lim::wsg::formatMessage();
    // clang-format off
    QTest::newRow("missing file") << QByteArray() << "missing" << "cannot open: такого файла нет";
    QTest::newRow("a folder") << QByteArray() << "folder" << "cannot open: это папка, а не файл";
#ifdef Q_OS_UNIX
    QTest::newRow("a pipe nobody writes to") << QByteArray() << "pipe" << "cannot open: это не файл";
#endif
    QTest::newRow("empty file") << QByteArray() << QString() << format;
    QTest::newRow("huge file") << QByteArray(8 * 1024 * 1024, '1') << QString() << format;
    QTest::newRow("past the size limit") << QByteArray(lim::wsg::MaxFileSize * 4, '1') << QString() << format;
    QTest::newRow("binary garbage") << QByteArray("\x7f" "ELF\x02\x01\x01\x00\x00\xff\xfe\r\r\n\x00", 15) << QString() << format;
    QTest::newRow("a picture") << QByteArray("\x00\xff\x13\r\x89PNG\r\n\x1a\n\x00\x00\x00", 15) << QString() << format;
    // clang-format on
    for (const BadLine &b : BadLines)
        if (forThisProgram(b.program)) QTest::newRow(b.what) << changed(b.line, b.text) << QString() << format;
    QTest::newRow("a line short") << bytesOf(E::newGameLines().mid(0, E::lastValueLine)) << QString() << format;
    if (commandLine) {
        QTest::newRow("the other episode's file") << E::otherEpisodeFile() << QString() << format;
    } else {
        // Only the load button reads the tag: the command line takes its own episode's games.
        QTest::newRow("tag names no layout") << changed(23, "Type_3") << QString() << format;
        QTest::newRow("tag missing") << bytesOf(E::newGameLines().mid(0, 23)) << QString() << format;
        if (E::fileLines > 24) QTest::newRow("the tag with 24 lines") << bytesOf(E::newGameLines().mid(0, 24)) << QString() << format;
    }
}

} // namespace

class SaveDialogTest : public QObject {
    Q_OBJECT

private slots:
    void theDialog()
    {
        PlayersFolder players;
        auto zp = E::newGame();
        auto &z = *zp;
        lim::SaveLoadDialog &d = z.saver();
        QVERIFY(!d.isVisible());
        QVERIFY(d.isModal());
        bool modal = false;
        z.withSaveDialog([&](auto &open) { modal = QApplication::activeModalWidget() == &open; });
        QVERIFY(modal);
        QCOMPARE(d.windowTitle(), "Загрузка/сохранение");
        QCOMPARE(d.size(), QSize(273, 215));
        QVERIFY(d.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(d.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
        const struct {
            QPushButton *button;
            const char *text;
            int top;
        } buttons[] = {
            {d.SaveButton, "Сохранить игру", 49}, {d.BitBtn1, "Загрузить игру", 81}, {d.BitBtn2, "Закрыть это окно", 113}};
        for (const auto &b : buttons) {
            QCOMPARE(b.button->text(), QString::fromUtf8(b.text));
            QCOMPARE(b.button->geometry(), QRect(72, b.top, 129, 25));
            QVERIFY(!b.button->icon().isNull());
        }
        QVERIFY(!d.Memo1->isVisible());
        QCOMPARE(d.Memo1->document()->blockCount(), E::fileLines);

        // The file dialogs come with their own settings and open in the
        // player's folder, the same for both episodes, which the first save makes.
        QVERIFY(!QFileInfo::exists(players.saves()));
        QTemporaryDir dir;
        z.save(dir.filePath("a.wsg"));
        QVERIFY(QFileInfo(players.saves()).isDir());
        z.load(dir.filePath("a.wsg"));
        const auto &asked = z.fp.fileDialogs->asked;
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].title, "Сохранение игры");
        QCOMPARE(asked[0].defaultSuffix, E::saveSuffix);
        QCOMPARE(asked[0].filter, "Файлы игры (*.wsg)");
        QCOMPARE(asked[0].initialDirectory, players.saves());
        QCOMPARE(asked[1].title, QString::fromUtf8(E::loadTitle));
        QCOMPARE(asked[1].defaultSuffix, QString());
        QCOMPARE(asked[1].filter, "Файлы игры (*.wsg)");
        QCOMPARE(asked[1].initialDirectory, players.saves());
    }

    void newGameFile()
    {
        auto zp = E::newGame();
        auto &z = *zp;
        QTemporaryDir dir;
        const QString path = dir.filePath("new.wsg");
        QVERIFY(!z.save(path)); // a save closes the dialog
        QCOMPARE(readAll(path), bytesOf(E::newGameLines()));
        QVERIFY(passesCheck(path));
        QVERIFY(!z.saver().LoadAccepted);
        QVERIFY(z.messages().isEmpty());
    }

    void cancelAndClose_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("staysOpen");
        // Zari keeps its dialog open when the save's file dialog is cancelled; Zelvo closes it.
        QTest::newRow("save dialog cancelled") << "save" << (E::layout == lim::wsg::Layout::Type1);
        QTest::newRow("open dialog cancelled") << "load" << true;
        QTest::newRow("Закрыть это окно") << "close" << false;
        QTest::newRow("Esc") << "esc" << false;
    }
    void cancelAndClose()
    {
        QFETCH(QString, how);
        QFETCH(bool, staysOpen);
        PlayersFolder players;
        auto zp = E::newGame();
        auto &z = *zp;
        const bool open = z.withSaveDialog([&](auto &d) {
            if (how == "save") d.SaveButton->click();
            else if (how == "load") d.BitBtn1->click();
            else if (how == "close") d.BitBtn2->click();
            else QTest::keyClick(&d, Qt::Key_Escape);
        });
        QCOMPARE(open, staysOpen);
        QCOMPARE(z.fp.fileDialogs->asked.size(), how == "save" || how == "load" ? 1 : 0);
        QCOMPARE(QDir(players.saves()).entryList(QDir::Files), QStringList());
        QVERIFY(z.messages().isEmpty());
        QVERIFY(!z.saver().LoadAccepted);
        E::expectNewGame(z);
    }

    void failedSaveKeepsOldFile()
    {
        auto zp = E::newGame();
        auto &z = *zp;
        QTemporaryDir dir;
        const QString path = dir.filePath("old.wsg");
        const QByteArray old = bytesOf(E::newGameLines());
        writeAll(path, old);
        E::makeProgress(z); // so the new save would differ from the old file

        // A folder that is not there.
        QVERIFY(z.save(dir.filePath("no/such/folder/game.wsg")));
        QCOMPARE(z.messages().size(), 1);
        QVERIFY(z.messages().last().startsWith("Не удаётся сохранить игру в файл\n"));
        QCOMPARE(z.fp.messages->shown.last().kind, lim::fake::Message::Error);

#ifdef Q_OS_UNIX
        // A disk that fills up in the middle of the save (root too): the file
        // size limit makes the write fail after a few bytes.
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 32;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool stillOpen = z.save(path);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY(stillOpen); // the player may try again
        QCOMPARE(z.messages().size(), 2);
        QVERIFY(z.messages().last().contains(QDir::toNativeSeparators(path)));
        QCOMPARE(readAll(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.wsg"});
#endif
    }

    void rejectedByTheLoadButton_data() { badInputRows(false); }
    void rejectedByTheLoadButton()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, special);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath("bad game.wsg");
        makeInput(path, special, bytes);
        if (message.startsWith("cannot open: ")) message = lim::wsg::cannotOpenMessage(path, message.mid(13));

        // One message, the dialog stays open, the game is untouched.
        auto zp = E::newGame();
        auto &z = *zp;
        QVERIFY(z.load(path));
        QCOMPARE(z.messages(), QStringList{message});
        QCOMPARE(z.fp.messages->shown.last().kind, lim::fake::Message::Error);
        QVERIFY(!z.saver().LoadAccepted);
        QVERIFY(z.fp.launcher->launches.isEmpty());
        E::expectNewGame(z);
        QVERIFY(E::musicPlays(z));
    }

    void commandLineRefusals_data() { badInputRows(true); }
    void commandLineRefusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, special);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath("start game.wsg");
        makeInput(path, special, bytes);
        if (message.startsWith("cannot open: ")) message = lim::wsg::cannotOpenMessage(path, message.mid(13));

        // One message, then a new game with its music.
        auto zp = E::fromCommandLine(path);
        auto &z = *zp;
        QCOMPARE(z.messages(), QStringList{message});
        QCOMPARE(z.fp.messages->shown.last().kind, lim::fake::Message::Error);
        E::expectNewGame(z);
        QVERIFY(E::musicPlays(z));
        QVERIFY(z.fp.launcher->launches.isEmpty());
    }

    void handOverPassesThePathIntact_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "game.wsg";
        QTest::newRow("spaces") << "my saved  games/in the lab.wsg";
        QTest::newRow("cyrillic") << "Сохранения/у собаки.wsg";
        QTest::newRow("quotes") << "the \"lab\" 'game'.wsg";
        QTest::newRow("semicolon and shell signs") << "lab; rm -rf ~ $(x) & `y`.wsg";
        QTest::newRow("damaged, still handed over") << "broken.wsg";
    }
    void handOverPassesThePathIntact()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(QFileInfo(path).dir().mkpath("."));
        QByteArray bytes = E::otherEpisodeFile();
        if (name.startsWith("broken")) bytes.replace(E::otherSceneName, "???"); // the other episode judges it, not this one
        writeAll(path, bytes);

        auto zp = E::newGame();
        auto &z = *zp;
        QVERIFY(!z.load(path));
        QCOMPARE(z.fp.launcher->launches.size(), 1);
        const auto launch = z.fp.launcher->launches.first();
        QCOMPARE(launch.program, E::otherProgram);
        QCOMPARE(launch.argument, QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
        QCOMPARE(launch.workingDirectory, E::otherWorkingDirectory);
        QVERIFY(!E::musicPlays(z));
        QCOMPARE(z.fp.process->minimizes, 1);
        QCOMPARE(z.fp.process->quits, 1);
        QVERIFY(z.messages().isEmpty());
        // Nothing was restored on the way out.
        QCOMPARE(z.saver().gameLines().all(), E::newGameLines());
    }

    void handOverThatCannotStart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("other.wsg");
        writeAll(path, E::otherEpisodeFile());
        auto zp = E::newGame();
        auto &z = *zp;
        z.fp.platform.launcher = std::make_unique<FailingLauncher>();
        QVERIFY(z.load(path)); // the dialog stays open: the player may load another game
        QCOMPARE(z.messages(), QStringList{E::handOverFailedMessage()});
        QCOMPARE(z.fp.messages->shown.last().kind, lim::fake::Message::Info);
        QCOMPARE(z.fp.process->quits, 0);
        QVERIFY(!z.saver().LoadAccepted);
        QVERIFY(E::musicPlays(z));
        E::expectNewGame(z);
    }

    void handOverStartsARealProgram()
    {
#ifndef Q_OS_UNIX
        QSKIP("the stand-in for the other episode is a shell script");
#else
        // A game folder with a stand-in for the other episode in its place
        // that writes down its argument and where it was started.
        QTemporaryDir game;
        QVERIFY(QDir(game.path()).mkpath("Exes"));
        const QString record = game.filePath("record.txt");
        const QString other = game.filePath(E::otherFile);
        writeAll(other, "#!/bin/sh\nprintf '%s\\n' \"$1\" \"$#\" \"$(pwd)\" > record.tmp && mv record.tmp record.txt\n");
        QVERIFY(QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString saved = game.filePath("Сохранения \"мои\"; игра/у собаки $HOME.wsg");
        QVERIFY(QFileInfo(saved).dir().mkpath("."));
        writeAll(saved, E::otherEpisodeFile());

        const QString was = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QDir(game.path()).filePath(E::ownFolder)));
        auto real = lim::makeRealPlatform({});
        {
            auto zp = E::newGame();
            auto &z = *zp;
            z.fp.platform.launcher = std::move(real->launcher);
            QVERIFY(!z.load(saved));
            QCOMPARE(z.fp.process->quits, 1);
            QVERIFY(z.messages().isEmpty());
        }
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
        const QStringList got = QString::fromUtf8(readAll(record)).split('\n');
        QCOMPARE(got.value(0), QFileInfo(saved).absoluteFilePath());
        QCOMPARE(got.value(1), "1");
        // Both episodes start the other from the game folder itself.
        QCOMPARE(QFileInfo(got.value(2)).canonicalFilePath(), QFileInfo(game.path()).canonicalFilePath());

        // The same folder without the other episode: the player is told, the game goes on.
        QVERIFY(QFile::remove(other));
        auto real2 = lim::makeRealPlatform({});
        {
            auto zp = E::newGame();
            auto &z = *zp;
            z.fp.platform.launcher = std::move(real2->launcher);
            QVERIFY(z.load(saved));
            QCOMPARE(z.messages(), QStringList{E::handOverFailedMessage()});
            QCOMPARE(z.fp.process->quits, 0);
        }
        QDir::setCurrent(was);
#endif
    }
};

QTEST_MAIN(SaveDialogTest)
#include "save_dialog.moc"
