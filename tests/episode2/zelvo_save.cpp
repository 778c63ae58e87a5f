// Zelvo's save/load dialog where it is Zelvo's own: the hero saved inside the
// file's range, and starting with a saved game named on the command line.
// What Zari's dialog does alike is tested for both in tests/saves/save_dialog.cpp.

#include "ZelvoEpisode.h"

#include "PalmUnit.h"
#include "PodvalUnit.h"
#include "Saver.h"

#include "SaveGameCheck.h"
#include "SaveGameFile.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace ep2;
using ep2test::newGameLines;
using lim::wsg::Lines;

namespace {

using limtest::bytesOf;
using limtest::readAll;
using limtest::writeAll;

// The load button's own check, as `wsgcheck` runs it.
bool passesCheck(const QString &path)
{
    const lim::wsg::ReadResult r = lim::wsg::readFile(path);
    return r.status == lim::wsg::ReadStatus::Read
        && lim::wsg::loadButtonRule(lim::wsg::Layout::Type2, r.lines).action == lim::wsg::LoadAction::Restore;
}

} // namespace

class SaveTest : public QObject {
    Q_OBJECT

private slots:
    void heroBeyondTheFileRangeIsSavedInside();
    void heroInTheCellarsHatchIsSavedOnTheFloor_data();
    void heroInTheCellarsHatchIsSavedOnTheFloor();
    void commandLine_data();
    void commandLine();
};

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
    if (falling) {
        z.game.changeScene(&cellar, {172, -17, "upright"});
    } else {
        z.game.changeScene(&cellar, {172, 203, "upright"});
        z.click("ladder");
        z.walkOut();
    }
    z.fp.clock->advance(falling ? 100 : 900);
    QVERIFY(falling ? cellar.falltimer->isActive() : cellar.uppest->isActive());
    QVERIFY(cellar.worm->top() < 187);
    QTemporaryDir dir;
    const QString path = dir.filePath("cellar.wsg");
    z.save(path);
    const lim::wsg::Lines saved = lim::wsg::decodeLines(readAll(path));
    QCOMPARE(saved.text(0), "ek_Podval");
    QCOMPARE(saved.text(1), QString::number(cellar.worm->left()));
    QCOMPARE(saved.text(2), "203");
}

void SaveTest::commandLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QStringList silent = newGameLines();
    silent[0] = "ek_Sea";
    silent[1] = "308";
    silent[2] = "187";
    silent[4] = "0";
    QStringList loud = silent;
    loud[4] = "1";
    QTest::newRow("saved game, music off") << bytesOf(silent);
    QTest::newRow("saved game, music on") << bytesOf(loud);
    QStringList type1Tag = silent;
    type1Tag[23] = "Type_1"; // the command line does not look at the tag
    QTest::newRow("tag not looked at") << bytesOf(type1Tag);
}

void SaveTest::commandLine()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath("start game.wsg");
    writeAll(path, bytes);

    // Restored before the music starts: a silent game never plays a note.
    Zelvo z(path);
    QVERIFY(z.messages().isEmpty());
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
    QCOMPARE(z.music().plays, musicOn ? 1 : 0);
}

QTEST_MAIN(SaveTest)
#include "zelvo_save.moc"
