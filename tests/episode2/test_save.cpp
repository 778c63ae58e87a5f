// The save/load dialog as the player meets it: saving, refusing bad files,
// handing Episode 1's files over, and starting with a saved game.

#include "ZelvoFixture.h"
#include "PlayerFiles.h"

#include "PalmUnit.h"
#include "PodvalUnit.h"
#include "Saver.h"

#include "SaveGameCheck.h"
#include "SaveGameFile.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

using namespace ep2;
using lim::wsg::Lines;

namespace {

using limtest::PlayersFolder;
using limtest::bytesOf;
using limtest::readAll;
using limtest::writeAll;

// A new game as the game writes it: palm, hero at his place, start speed,
// music and sounds on, the case empty, every scene as it starts.
const char *const NewGame[53] = {
    "ek_Palm", "200", "203", "700", "1", "1",
    "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", // 6..21 case
    "1", "Type_2",                                                                  // 22 key_rusty, 23
    "0", "0", "0", "0", "0", "1", "0", "0", "0", "0", "0", "0",                     // 24..35, 29 podval_closed
    "1", "0", "0", "0", "0",                                                        // 36 cooler_x, 37..40
    "1", "1", "1", "1", "1", "1", "0", "0", "0", "1", "0", "1",                     // 41..52
};

// Gives a fresh, editable copy of the table on each call, so a test can change one field by its
// index, counted from 0 like the numbers beside the table, and leave the other 52 valid.
QStringList newGameLines()
{
    QStringList lines;
    for (const char *l : NewGame) lines << QString::fromLatin1(l);
    return lines;
}

// The load button's own check, as `wsgcheck` runs it.
bool passesCheck(const QString &path)
{
    // Being readable is not enough: the rule must also answer Restore, so a file the button would
    // refuse or hand over to Episode 1 counts as failed here.
    const lim::wsg::ReadResult r = lim::wsg::readFile(path);
    return r.status == lim::wsg::ReadStatus::Read
        && lim::wsg::loadButtonRule(lim::wsg::Layout::Type2, r.lines).action == lim::wsg::LoadAction::Restore;
}

// A saved game of Episode 1 (24 lines).
QByteArray episode1File()
{
    // The tag is the last of the 24 values, at index 23, the same place where a Type_2 file
    // carries its own; that shared position is what lets one check tell the two layouts apart.
    return bytesOf({"dog", "120", "200", "700", "1", "1", "0", "1", "1", "1", "0", "1", "1", "0", "1", "0", "1",
                    "1", "1", "0", "1", "0", "0", "Type_1"});
}

// Reports every start as failed and starts nothing, so the dialog's answer to a failed hand-over
// can be tested without a real program.
class FailingLauncher : public lim::Launcher {
public:
    bool start(const QString &, const QString &, const QString &) override { return false; }
};

// Checks that `z` shows a new game, untouched.
void expectNewGame(Zelvo &z)
{
    // The saved lines cover the fields that go into a file; the checks after it cover what the
    // player sees and what still runs. A failing QCOMPARE marks the test failed but returns only
    // from this helper, so the caller goes on with its next line.
    QCOMPARE(z.saver().gameLines().all(), newGameLines());
    QCOMPARE(z.game.front(), z.game.scene(ScreenPalm));
    QCOMPARE(z.state().CursorMode, std::uint8_t(ModeWalk));
    QVERIFY(z.game.sceneAs<TPalmForm>(ScreenPalm)->termitsTimer->isActive());
}

} // namespace

// Qt Test runs the private slots one by one. A slot ending in _data fills a table, and its partner
// then runs once for each row, reading the columns with QFETCH. The class has no fields, so no
// slot passes anything to the next one through it.
class SaveTest : public QObject {
    Q_OBJECT

private slots:
    void dialog();
    void newGameFile();
    void heroBeyondTheFileRangeIsSavedInside();
    void heroInTheCellarsHatchIsSavedOnTheFloor_data();
    void heroInTheCellarsHatchIsSavedOnTheFloor();
    void cancelAndClose_data();
    void cancelAndClose();
    void failedSaveKeepsOldFile();
    void rejectedFiles_data();
    void rejectedFiles();
    void handOverPassesThePathIntact_data();
    void handOverPassesThePathIntact();
    void handOverThatCannotStart();
    void handOverStartsARealProgram();
    void commandLine_data();
    void commandLine();
};

void SaveTest::dialog()
{
    // Locals are destroyed in reverse order, so this outlives the game declared after it. Its
    // saves() path is the folder in which both file dialogs must open.
    PlayersFolder players;
    Zelvo z;
    Tsavegame &d = z.saver();
    QVERIFY(!d.isVisible());
    bool modal = false;
    // The active modal widget has to be read while the dialog is open, hence inside the callback.
    // The answer is carried out in a flag because a QVERIFY in the lambda would return from the
    // lambda only.
    z.withSaveDialog([&](Tsavegame &open) { modal = QApplication::activeModalWidget() == &open; });
    QVERIFY(modal);
    QCOMPARE(d.windowTitle(), "Загрузка/сохранение");
    QCOMPARE(d.size(), QSize(273, 215));
    QVERIFY(d.windowFlags() & Qt::WindowStaysOnTopHint);
    // The AND over the pair is zero only when neither hint is set, so one check covers both.
    QVERIFY(!(d.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
    const struct {
        QPushButton *button;
        const char *text;
        int top;
    } buttons[] = {
        {d.SaveButton, "Сохранить игру", 49}, {d.BitBtn1, "Загрузить игру", 81}, {d.BitBtn2, "Закрыть это окно", 113}};
    // The buttons differ only in text, icon and height: same left edge and size, with tops 32
    // pixels apart (49, 81, 113).
    for (const auto &b : buttons) {
        QCOMPARE(b.button->text(), QString::fromUtf8(b.text));
        QCOMPARE(b.button->geometry(), QRect(72, b.top, 129, 25));
        QVERIFY(!b.button->icon().isNull());
    }
    QVERIFY(!d.Memo1->isVisible());

    // The file dialogs come with their own settings and open in the player's
    // folder, the same as Zari's, made when first used.
    QVERIFY(!QFileInfo::exists(players.saves()));
    QTemporaryDir dir;
    z.save(dir.filePath("a.wsg"));
    z.load(dir.filePath("a.wsg"));
    // The saved file itself went to the temporary folder, so it is the use of the dialogs, not the
    // writing of a.wsg, that must have made this one.
    QVERIFY(QFileInfo(players.saves()).isDir());
    // Requests are kept in the order they were made: index 0 is the save, index 1 the load.
    const auto &asked = z.fp.fileDialogs->asked;
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[0].title, "Сохранение игры");
    QCOMPARE(asked[0].defaultSuffix, "wsg");
    QCOMPARE(asked[0].initialDirectory, players.saves());
    QCOMPARE(asked[1].title, "Загрзка игры");
    // The load dialog must set no suffix; QString compares null and empty as equal, so either
    // passes.
    QCOMPARE(asked[1].defaultSuffix, QString());
    QCOMPARE(asked[1].filter, "Файлы игры (*.wsg)");
    QCOMPARE(asked[1].initialDirectory, players.saves());
}

void SaveTest::newGameFile()
{
    Zelvo z;
    QTemporaryDir dir;
    const QString path = dir.filePath("new.wsg");
    // save() and load() answer whether the dialog is still open afterwards, so false is success
    // here and true is what the failing cases expect.
    QVERIFY(!z.save(path)); // saving closes the dialog
    // Comparing raw bytes pins the line endings and the number of lines as well as the values; the
    // next check then makes the reader agree with the writer.
    QCOMPARE(readAll(path), bytesOf(newGameLines()));
    QVERIFY(passesCheck(path));
    QVERIFY(!z.saver().LoadAccepted);
    QVERIFY(z.messages().isEmpty());
}

void SaveTest::heroBeyondTheFileRangeIsSavedInside()
{
    // A walk to the far left stops the hero at 0, but a file holds 10..348.
    Zelvo z;
    z.select(ModeWalk);
    z.clickAt({15, 330});
    z.walkOut();
    QCOMPARE(z.game.front(), z.game.scene(ScreenPalm));
    QVERIFY(z.part("worm").left() < 10);
    QTemporaryDir dir;
    const QString path = dir.filePath("left.wsg");
    z.save(path);
    QVERIFY(passesCheck(path));
    QCOMPARE(lim::wsg::decodeLines(readAll(path)).text(1), "10");
}

void SaveTest::heroInTheCellarsHatchIsSavedOnTheFloor_data()
{
    QTest::addColumn<bool>("falling");
    QTest::newRow("falling in") << true;
    QTest::newRow("climbing out") << false;
}

void SaveTest::heroInTheCellarsHatchIsSavedOnTheFloor()
{
    // Saved while he falls in through the hatch or climbs up the ladder (by
    // hand, or by the automatic save of a new scale), the hero is written on
    // the cellar floor below: a load calls either off, and he would hang there.
    QFETCH(bool, falling);
    Zelvo z;
    auto &cellar = *z.game.sceneAs<TPodvalForm>(ScreenPodval);
    // Where he enters decides what he does. At top -17 he is in the hatch and starts to fall; at
    // 203 he stands on the floor, so he must first be sent to the ladder and walk there before he
    // climbs.
    if (falling) {
        z.game.changeScene(&cellar, {172, -17, "upright"});
    } else {
        z.game.changeScene(&cellar, {172, 203, "upright"});
        z.click("ladder");
        z.walkOut();
    }
    // The clock is moved by hand and stopped halfway, after 100 for the fall and 900 for the
    // climb. The two checks below prove he is still moving and still above the floor; otherwise a
    // saved 203 would show nothing.
    z.fp.clock->advance(falling ? 100 : 900);
    QVERIFY(falling ? cellar.falltimer->isActive() : cellar.uppest->isActive());
    QVERIFY(cellar.worm->top() < 187);
    QTemporaryDir dir;
    const QString path = dir.filePath("cellar.wsg");
    z.save(path);
    const lim::wsg::Lines saved = lim::wsg::decodeLines(readAll(path));
    QCOMPARE(saved.text(0), "ek_Podval");
    // Only the height is replaced: his horizontal place is written as it is at that moment.
    QCOMPARE(saved.text(1), QString::number(cellar.worm->left()));
    QCOMPARE(saved.text(2), "203");
}

void SaveTest::cancelAndClose_data()
{
    // The number picks the button in the test body: 0 saves, 1 loads, 2 closes.
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("save dialog cancelled") << 0 << false;
    QTest::newRow("open dialog cancelled") << 1 << true;
    QTest::newRow("close button") << 2 << false;
}

void SaveTest::cancelAndClose()
{
    QFETCH(int, button);
    QFETCH(bool, staysOpen);
    Zelvo z;
    QTemporaryDir dir;
    // Clicks the button directly instead of calling z.save() or z.load(), so no path is supplied;
    // the first two rows count that as a cancelled file dialog. Cancelling a save closes the
    // dialog, cancelling a load leaves it open.
    const bool open = z.withSaveDialog([&](Tsavegame &d) { (button == 0 ? d.SaveButton : button == 1 ? d.BitBtn1
                                                                                                     : d.BitBtn2)
                                                               ->click(); });
    QCOMPARE(open, staysOpen);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    QVERIFY(z.messages().isEmpty());
    expectNewGame(z);
}

void SaveTest::failedSaveKeepsOldFile()
{
    Zelvo z;
    QTemporaryDir dir;
    const QString path = dir.filePath("old.wsg");
    const QByteArray old = bytesOf(newGameLines());
    writeAll(path, old);
    z.chum().item("picBoot").show(); // so the new save would differ from the old file

    // A folder that is not there.
    QVERIFY(z.save(dir.filePath("no/such/folder/game.wsg")));
    // Messages add up over the test: one after this failure, two after the next.
    QCOMPARE(z.messages().size(), 1);
    QVERIFY(z.messages().last().startsWith("Не удаётся сохранить игру в файл\n"));
    QCOMPARE(z.fp.messages->shown.last().kind, lim::fake::Message::Error);

#ifdef Q_OS_UNIX
    // A disk that fills up in the middle of the save (root too): the file
    // size limit makes the write fail after a few bytes.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored the write returns an error instead, and that is the failure the game has to
    // handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so the process may raise it again without special rights. At
    // 32 bytes it cuts off a 53-line game near its start.
    small.rlim_cur = 32;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later: a failing QVERIFY here would leave the test with the
    // limit and the ignored signal still in force. The limit is lifted first and the handler put
    // back second, so no write can meet the default handler while the limit is low.
    const bool stillOpen = z.save(path);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(stillOpen); // the player may try again
    QCOMPARE(z.messages().size(), 2);
    QVERIFY(z.messages().last().contains(QDir::toNativeSeparators(path)));
    // The old game must survive byte for byte, and the folder listing shows that no half-written
    // or temporary file stays beside it.
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.wsg"});
#endif
}

void SaveTest::rejectedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty with `special` set: see below
    QTest::addColumn<QString>("special");  // "missing", "folder", "pipe"
    QTest::addColumn<QString>("message");
    const QString format = lim::wsg::formatMessage();
    // Starts from a valid new game and replaces one line, so a row built with it can be refused
    // only because of that line.
    auto changed = [](int line, const char *text) {
        QStringList l = newGameLines();
        l[line] = QString::fromLatin1(text);
        return bytesOf(l);
    };
    // clang-format off
    QTest::newRow("tag names no layout") << changed(23, "Type_3") << QString() << format;
    QTest::newRow("tag missing") << bytesOf(newGameLines().mid(0, 23)) << QString() << format;
    QTest::newRow("not an integer") << changed(5, "x") << QString() << format;
    QTest::newRow("hero too high") << changed(2, "186") << QString() << format;
    QTest::newRow("hero too low") << changed(2, "232") << QString() << format;
    QTest::newRow("cooler 0") << changed(36, "0") << QString() << format;
    QTest::newRow("cooler 10") << changed(36, "10") << QString() << format;
    QTest::newRow("flag 2") << changed(47, "2") << QString() << format;
    QTest::newRow("scene name in lower case") << changed(0, "ek_palm") << QString() << format;
    QTest::newRow("Type_2 with 24 lines") << bytesOf(newGameLines().mid(0, 24)) << QString() << format;
    QTest::newRow("empty file") << QByteArray() << QString() << format;
    // The length is given because the data holds zero bytes. Without it the array would end at the
    // first zero, which is the very first byte, and the row would merely repeat the empty file.
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\x13\r\x89PNG\r\n\x1a\n\x00\x00\x00", 15) << QString() << format;
    // Too large counts as a wrong format, not as a file that cannot be opened.
    QTest::newRow("huge file") << QByteArray(lim::wsg::MaxFileSize * 4, '1') << QString() << format;
    // The full text contains the path, which is not known while the rows are built. The "cannot
    // open: " prefix marks such rows, and the test puts the real message together.
    QTest::newRow("missing file") << QByteArray() << "missing" << "cannot open: такого файла нет";
    QTest::newRow("a folder") << QByteArray() << "folder" << "cannot open: это папка, а не файл";
#ifdef Q_OS_UNIX
    // Opening a pipe for reading normally waits until somebody writes to it, so a loader that did
    // not look at the kind of file first would hang here instead of reporting.
    QTest::newRow("a pipe nobody writes to") << QByteArray() << "pipe" << "cannot open: это не файл";
    // clang-format on
#endif
}

void SaveTest::rejectedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, special);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath("bad game.wsg");
    // "missing" matches none of these branches, so nothing is created at the path.
    if (special == "folder") QVERIFY(QDir(dir.path()).mkdir("bad game.wsg"));
#ifdef Q_OS_UNIX
    else if (special == "pipe") QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    else if (special.isEmpty()) writeAll(path, bytes);
    // Drops the 13 characters of "cannot open: " and keeps the reason, which is then joined with
    // this run's path.
    if (message.startsWith("cannot open: ")) message = lim::wsg::cannotOpenMessage(path, message.mid(13));

    // For every file: one message, the dialog stays open, the game is untouched.
    Zelvo z;
    QVERIFY(z.load(path));
    QCOMPARE(z.messages(), QStringList{message});
    QCOMPARE(z.fp.messages->shown.last().kind, lim::fake::Message::Error);
    QVERIFY(!z.saver().LoadAccepted);
    QVERIFY(z.fp.launcher->launches.isEmpty());
    expectNewGame(z);
    QVERIFY(z.music().playing);
}

void SaveTest::handOverPassesThePathIntact_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "dog.wsg";
    QTest::newRow("spaces") << "my saved  games/at the dog.wsg";
    QTest::newRow("cyrillic") << "Сохранения/у собаки.wsg";
    QTest::newRow("quotes") << "the \"dog\" 'yard'.wsg";
    QTest::newRow("semicolon and shell signs") << "dog; rm -rf ~ $(x) & `y`.wsg";
    QTest::newRow("damaged, still handed over") << "broken.wsg";
}

void SaveTest::handOverPassesThePathIntact()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // Some names contain folders that must exist before the file can be written; for a plain name
    // the folder is already there and mkpath simply succeeds.
    QVERIFY(QFileInfo(path).dir().mkpath("."));
    QByteArray bytes = episode1File();
    if (name.startsWith("broken")) bytes.replace("dog", "???"); // Episode 1 judges it, not us
    writeAll(path, bytes);

    Zelvo z;
    const QStringList before = z.saver().gameLines().all();
    QVERIFY(!z.load(path));
    QCOMPARE(z.fp.launcher->launches.size(), 1);
    const auto launch = z.fp.launcher->launches.first();
    QCOMPARE(launch.program, "..\\Zari.exe");
    // The other program starts in a different working directory, where a relative path would point
    // elsewhere, so the path has to be absolute.
    QCOMPARE(launch.argument, QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    QCOMPARE(launch.workingDirectory, "..\\");
    QVERIFY(!z.music().playing);
    QCOMPARE(z.fp.process->minimizes, 1);
    QCOMPARE(z.fp.process->quits, 1);
    QVERIFY(z.messages().isEmpty());
    // Closing stops the scenes' animations and restores nothing.
    QVERIFY(!z.game.sceneAs<TPalmForm>(ScreenPalm)->termitsTimer->isActive());
    QCOMPARE(z.saver().gameLines().all(), before);
}

void SaveTest::handOverThatCannotStart()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("dog.wsg");
    writeAll(path, episode1File());
    Zelvo z;
    z.fp.platform.launcher = std::make_unique<FailingLauncher>();
    QVERIFY(z.load(path)); // the dialog stays open: the player may load another game
    QCOMPARE(z.messages(), QStringList{Tsavegame::handOverFailedMessage()});
    QCOMPARE(z.fp.process->quits, 0);
    QVERIFY(!z.saver().LoadAccepted);
    // A failed start must leave no half-finished closing behind: no quit, no minimised window, and
    // the music still playing.
    QVERIFY(!z.game.MainForm->isMinimized());
    QVERIFY(z.music().playing);
    expectNewGame(z);
}

void SaveTest::handOverStartsARealProgram()
{
#ifndef Q_OS_UNIX
    QSKIP("the stand-in for Episode 1 is a shell script");
#else
    // A game folder: Exes/ for us, a stand-in Zari beside it that writes down
    // its argument and where it was started.
    QTemporaryDir game;
    QVERIFY(QDir(game.path()).mkpath("Exes"));
    const QString record = game.filePath("record.txt");
    const QString zari = game.filePath("Zari");
    // Writes three lines: the first argument, the number of arguments and the folder it runs in.
    // The file is finished under another name and then renamed, so once record.txt exists it is
    // complete, and its existence is all the test waits for.
    writeAll(zari, "#!/bin/sh\nprintf '%s\\n' \"$1\" \"$#\" \"$(pwd)\" > record.tmp && mv record.tmp record.txt\n");
    QVERIFY(QFile::setPermissions(zari, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The quotes, semicolon, spaces and $HOME would be split or expanded if a shell ever saw the
    // name, so getting it back unchanged shows that it went over as one plain argument.
    const QString saved = game.filePath("Сохранения \"мои\"; игра/у собаки $HOME.wsg");
    QVERIFY(QFileInfo(saved).dir().mkpath("."));
    writeAll(saved, episode1File());

    const QString was = QDir::currentPath();
    // The game asks for Episode 1 relative to the current folder, so the process has to stand in
    // Exes for the parent folder to be the one with the script.
    QVERIFY(QDir::setCurrent(game.filePath("Exes")));
    auto real = lim::makeRealPlatform({});
    {
        Zelvo z;
        // Only the launcher is real. The other services stay the fixture's, so the quit is counted
        // instead of ending the test program.
        z.fp.platform.launcher = std::move(real->launcher);
        QVERIFY(!z.load(saved));
        QCOMPARE(z.fp.process->quits, 1);
        QVERIFY(z.messages().isEmpty());
    }
    // The script runs as a separate process and may finish after load() has returned, hence the
    // polling, for at most ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    const QStringList got = QString::fromUtf8(readAll(record)).split('\n');
    QCOMPARE(got.value(0), QFileInfo(saved).absoluteFilePath());
    QCOMPARE(got.value(1), "1");
    // Both sides are resolved to canonical paths, since the temporary folder may be reached
    // through a symbolic link that pwd shows differently.
    QCOMPARE(QFileInfo(got.value(2)).canonicalFilePath(), QFileInfo(game.path()).canonicalFilePath());

    // The same folder without Episode 1: the player is told, the game goes on.
    QVERIFY(QFile::remove(zari));
    // A new platform is needed because the first one's launcher was moved into the earlier game.
    auto real2 = lim::makeRealPlatform({});
    {
        Zelvo z;
        z.fp.platform.launcher = std::move(real2->launcher);
        QVERIFY(z.load(saved));
        QCOMPARE(z.messages(), QStringList{Tsavegame::handOverFailedMessage()});
        QCOMPARE(z.fp.process->quits, 0);
    }
    // Goes back before `game` is destroyed, because its destructor deletes the folder the process
    // would still be standing in.
    QDir::setCurrent(was);
#endif
}

void SaveTest::commandLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("special"); // "missing", "folder", "pipe", "none"
    QTest::addColumn<QString>("message"); // empty: restored
    const QString format = lim::wsg::formatMessage();
    QStringList silent = newGameLines();
    silent[0] = "ek_Sea";
    silent[1] = "308";
    silent[2] = "187";
    silent[4] = "0";
    QStringList loud = silent;
    loud[4] = "1";
    QTest::newRow("saved game, music off") << bytesOf(silent) << QString() << QString();
    QTest::newRow("saved game, music on") << bytesOf(loud) << QString() << QString();
    QStringList type1Tag = silent;
    type1Tag[23] = "Type_1"; // the command line does not look at the tag
    // clang-format off
    QTest::newRow("tag not looked at") << bytesOf(type1Tag) << QString() << QString();
    QTest::newRow("missing file") << QByteArray() << "missing" << "cannot open: такого файла нет";
    QTest::newRow("a folder") << QByteArray() << "folder" << "cannot open: это папка, а не файл";
    QTest::newRow("empty file") << QByteArray() << QString() << format;
    QTest::newRow("huge file") << QByteArray(8 * 1024 * 1024, '7') << QString() << format;
    // The literal is split after \x7f because a hex escape takes in every hex digit that follows,
    // and the E of ELF is one. The length of 15 keeps the zero bytes in the array.
    QTest::newRow("binary garbage") << QByteArray("\x7f" "ELF\x02\x01\x01\x00\x00\xff\xfe\r\r\n\x00", 15) << QString() << format;
    // The load button hands such a file over; on the command line the same file is refused.
    QTest::newRow("Episode 1's file") << episode1File() << QString() << format;
#ifdef Q_OS_UNIX
    QTest::newRow("a pipe nobody writes to") << QByteArray() << "pipe" << "cannot open: это не файл";
    // clang-format on
#endif
}

void SaveTest::commandLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, special);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath("start game.wsg");
    if (special == "folder") QVERIFY(QDir(dir.path()).mkdir("start game.wsg"));
#ifdef Q_OS_UNIX
    else if (special == "pipe") QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    else if (special.isEmpty()) writeAll(path, bytes);
    if (message.startsWith("cannot open: ")) message = lim::wsg::cannotOpenMessage(path, message.mid(13));

    Zelvo z(path);
    if (message.isEmpty()) {
        // Restored before the music starts: a silent game never plays a note.
        QVERIFY(z.messages().isEmpty());
        // The expected music setting is read from the row's own bytes, so the silent and the loud
        // row share the checks below.
        const Lines file = lim::wsg::decodeLines(bytes);
        QCOMPARE(z.game.front(), z.game.scene(ScreenSea));
        QCOMPARE(z.state().CurrentScreen, std::uint8_t(ScreenSea));
        QCOMPARE(z.part("worm").rect().topLeft(), QPoint(308, 187));
        QCOMPARE(z.state().CursorMode, std::uint8_t(ModeWalk));
        QVERIFY(!z.game.sceneAs<TPalmForm>(ScreenPalm)->termitsTimer->isActive());
        const bool musicOn = file.flag(4);
        QCOMPARE(z.state().MusicOn, std::uint8_t(musicOn));
        QCOMPARE(z.game.soundpanel->musics->isChecked(), musicOn);
        QCOMPARE(z.music().playing, musicOn);
        // Counting the starts catches what the playing flag alone would miss: music that began and
        // was stopped, or was started twice.
        QCOMPARE(z.music().plays, musicOn ? 1 : 0);
        return;
    }
    QCOMPARE(z.messages(), QStringList{message});
    QCOMPARE(z.fp.messages->shown.last().kind, lim::fake::Message::Error);
    // A refused file must leave the player in an ordinary new game, with its music on, and not in
    // an empty or half-restored one.
    expectNewGame(z);
    QVERIFY(z.music().playing);
}

QTEST_MAIN(SaveTest)
#include "test_save.moc"
