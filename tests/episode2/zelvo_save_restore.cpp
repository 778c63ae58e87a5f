// Restoring saved games: every line of the layout survives a save and a load,
// both ways, and the pictures a file implies come back with it.

#include "ZelvoFixture.h"

#include "PalmUnit.h"
#include "PodvalUnit.h"
#include "SeaUnit1.h"
#include "Saver.h"
#include "Speeder.h"

#include "SaveGameCheck.h"
#include "SaveGameFile.h"
#include "scene/Hints.h"

#include <QCheckBox>
#include <QFile>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

using namespace ep2;
using lim::wsg::Lines;

namespace {

// The running game's file, as the save button writes it.
QStringList linesOf(Zelvo &z)
{
    return z.saver().gameLines().all();
}

// Writes `lines` as a saved game into `dir` and answers its path.
QString writeGame(const QTemporaryDir &dir, const QStringList &lines, const QString &name = QStringLiteral("game.wsg"))
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(lim::wsg::encodeLines(Lines(lines))) < 0) qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The game's own saves must pass the load button's check (`wsgcheck`).
QStringList saveAndCheck(Zelvo &z, const QTemporaryDir &dir, const QString &name = QStringLiteral("saved.wsg"))
{
    const QString path = dir.filePath(name);
    z.save(path);
    const lim::wsg::ReadResult r = lim::wsg::readFile(path);
    if (r.status != lim::wsg::ReadStatus::Read
        || lim::wsg::loadButtonRule(lim::wsg::Layout::Type2, r.lines).action != lim::wsg::LoadAction::Restore)
        qFatal("the game wrote a file it would refuse: %s", qPrintable(path));
    return r.lines.all();
}

// Which scene holds the picture a line is about (lines 41..52).
struct ScenePart {
    int line, screen;
    const char *name;
};
// clang-format off
const ScenePart SceneParts[] = {
    {41, ScreenPalm, "coconut"},      {42, ScreenTrash, "LWormlet"},   {43, ScreenTrash, "bottle"},
    {45, ScreenGrass, "DrunkenWorm"}, {46, ScreenGrass, "Barf"},       {47, ScreenIllWorm, "emptybed"},
    {48, ScreenLab, "closedcork"},    {49, ScreenLab, "tubing"},       {50, ScreenSea, "magnet"},
    {51, ScreenSea, "HiddenKnecht"},  {52, ScreenSea, "worm"},
};
// clang-format on

} // namespace

class RestoreTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyLineRoundTrips_data();
    void everyLineRoundTrips();
    void reservedLineIsOnlyChecked();
    void namedPartsExist_data();
    void namedPartsExist();
    void sceneHeroAndMode_data();
    void sceneHeroAndMode();
    void walkUnderWayStops();
    void climbAndDepartureUnderWayEnd_data();
    void climbAndDepartureUnderWayEnd();
    void speedBelowTheSlider();
    void musicAcrossALoad();
    void soundSwitch();
    void flagReadsTrueOnlyAsOne();
    void ropeTiedToTheMagnet();
    void coconutPickedUpAndHoled();
    void cellarKeyPicture_data();
    void cellarKeyPicture();
    void closingAgainRestoresNothing();

private:
    QStringList m_newGame;
};

void RestoreTest::initTestCase()
{
    Zelvo z;
    m_newGame = linesOf(z);
    QCOMPARE(m_newGame.size(), 53);
    QCOMPARE(m_newGame.value(0), "ek_Palm");
}

void RestoreTest::everyLineRoundTrips_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("value");
    for (const char *key : lim::wsg::ScreenKeys) QTest::addRow("0 %s", key) << 0 << QString::fromLatin1(key);
    for (int x : {10, 348}) QTest::addRow("1 X %d", x) << 1 << QString::number(x);
    for (int y : {187, 231}) QTest::addRow("2 Y %d", y) << 2 << QString::number(y);
    for (int s : {455, 812, 945}) QTest::addRow("3 speed %d", s) << 3 << QString::number(s);
    for (int c : {2, 4, 8, 9, 3}) QTest::addRow("36 cooler_x %d", c) << 36 << QString::number(c);
    for (const lim::wsg::LineInfo &l : lim::wsg::layoutInfo(lim::wsg::Layout::Type2).lines) {
        if (l.kind != lim::wsg::LineKind::Flag || l.line == 44) continue;
        QTest::addRow("%d %s", l.line, l.label) << l.line << QString(); // the new game's value flipped
    }
}

void RestoreTest::everyLineRoundTrips()
{
    QFETCH(int, line);
    QFETCH(QString, value);
    Zelvo z;

    QStringList changed = m_newGame;
    if (value.isEmpty()) value = m_newGame[line] == "1" ? "0" : "1";
    changed[line] = value;
    if (line == 43) changed[44] = value; // written as a copy of the bottle
    QTemporaryDir dir;
    const QString changedFile = writeGame(dir, changed, "changed.wsg");
    const QString newFile = writeGame(dir, m_newGame, "new.wsg");

    // Into a new game and out again: the same file. Some lines alone lose
    // what the end needs, and the player hears so: the screwdriver in the case
    // (the cellar's table gives no sack then), the boot taken, the grass
    // searched, the leaves shaken, the hose taken, the palm's coconut gone,
    // the bottle gone, the drunken worm gone, the sick worm cured, the magnet
    // gone from the shore, each with nothing of it in the case.
    QVERIFY(!z.load(changedFile));
    const bool lost = QList<int>{17, 28, 30, 34, 35, 41, 43, 45, 47, 50}.contains(line);
    QCOMPARE(z.messages(), lost ? QStringList{QString::fromUtf8(lim::LostGameText)} : QStringList{});
    QCOMPARE(saveAndCheck(z, dir), changed);
    // And back: the new game's file turns the changed game into a new one.
    z.load(newFile);
    QCOMPARE(saveAndCheck(z, dir), m_newGame);
}

void RestoreTest::reservedLineIsOnlyChecked()
{
    QStringList file = m_newGame;
    file[44] = "0"; // line 43 says the bottle is there
    QTemporaryDir dir;
    Zelvo z;
    QVERIFY(!z.load(writeGame(dir, file)));
    QVERIFY(z.messages().isEmpty());
    QCOMPARE(saveAndCheck(z, dir), m_newGame);
}

void RestoreTest::namedPartsExist_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("name");
    for (const ScenePart &p : SceneParts) QTest::addRow("%d %s", p.screen, p.name) << p.screen << QString::fromLatin1(p.name);
    // Restored, though no line of their own.
    // clang-format off
    const std::pair<int, const char *> others[] = {
        {ScreenLab, "Can"}, {ScreenLab, "cooler"}, {ScreenLily, "door"}, {ScreenTrash, "RWormlet"},
        {ScreenIllWorm, "illwormbed"}, {ScreenSea, "boatseparated"}, {ScreenSea, "boat"},
    };
    // clang-format on
    for (const auto &[screen, name] : others) QTest::addRow("%d %s", screen, name) << screen << QString::fromLatin1(name);
}

void RestoreTest::namedPartsExist()
{
    QFETCH(int, screen);
    QFETCH(QString, name);
    Zelvo z;
    QVERIFY2(z.game.scene(screen)->component(name), qPrintable(name));
}

void RestoreTest::sceneHeroAndMode_data()
{
    QTest::addColumn<int>("screen");
    for (int s = 0; s < SceneCount; ++s) QTest::addRow("%s", lim::wsg::ScreenKeys[s]) << s;
}

void RestoreTest::sceneHeroAndMode()
{
    QFETCH(int, screen);
    QStringList file = m_newGame;
    file[0] = QString::fromLatin1(lim::wsg::ScreenKeys[screen]);
    file[1] = "112";
    file[2] = "219";
    QTemporaryDir dir;
    Zelvo z;
    z.select(ModeLook);
    z.load(writeGame(dir, file));
    TSceneForm *scene = z.game.scene(screen);
    QCOMPARE(z.game.front(), scene);
    QVERIFY(scene->isVisible());
    for (TSceneForm *other : z.game.scenes)
        if (other != scene) QVERIFY(!other->isVisible());
    QCOMPARE(z.state().CurrentScreen, std::uint8_t(screen));
    QCOMPARE(scene->worm->rect().topLeft(), QPoint(112, 219));
    QCOMPARE(z.state().CursorMode, std::uint8_t(ModeWalk));
    QCOMPARE(scene->pointer(), int(PointerGo));
    QCOMPARE(z.game.MainForm->Norml->pictureName(), "xgo");
    QCOMPARE(z.game.MainForm->Look->pictureName(), "eye");
    // Only the saved scene's animation runs.
    QCOMPARE(z.game.sceneAs<TPalmForm>(ScreenPalm)->termitsTimer->isActive(), screen == ScreenPalm);
}

void RestoreTest::walkUnderWayStops()
{
    // The hero sets off to the right edge; the game is loaded before he is there.
    QStringList file = m_newGame;
    file[1] = "100";
    QTemporaryDir dir;
    const QString path = writeGame(dir, file);
    Zelvo z;
    z.select(ModeWalk);
    z.clickAt({505, 330});
    z.fp.clock->advance(z.front().gotimer->interval());
    QVERIFY(z.front().gotimer->isActive());
    z.load(path);
    z.fp.clock->advance(5000);
    QCOMPARE(z.game.front(), z.game.scene(ScreenPalm));
    QCOMPARE(z.part("worm").left(), 100);
}

void RestoreTest::climbAndDepartureUnderWayEnd_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("falling");
    QTest::addRow("falling into the cellar") << int(ScreenPodval) << true;
    QTest::addRow("climbing out of the cellar") << int(ScreenPodval) << false;
    QTest::addRow("sailing off to the island") << int(ScreenSea) << false;
}

void RestoreTest::climbAndDepartureUnderWayEnd()
{
    // A game of the same scene is loaded while the hero falls in or climbs
    // out, or the boat sails off; the restored game stays on that scene, as
    // saved, and nothing of the way ends in it.
    QFETCH(int, screen);
    QFETCH(bool, falling);
    Zelvo z;
    auto &sea = *z.game.sceneAs<TSeaForm>(ScreenSea);
    auto &cellar = *z.game.sceneAs<TPodvalForm>(ScreenPodval);
    QStringList file = m_newGame;
    file[0] = QString::fromLatin1(lim::wsg::ScreenKeys[screen]);
    if (falling) {
        // As the broken lid of the lily lets him in, up in the hatch.
        z.game.changeScene(&cellar, {172, -17, "upright"});
        QVERIFY(cellar.falltimer->isActive());
        file[1] = "172";
        file[2] = "203";
    } else if (screen == ScreenPodval) {
        z.game.changeScene(&cellar, {172, 203, "upright"});
        z.click("ladder");
        z.walkOut();
        QVERIFY(cellar.uppest->isActive());
        file[1] = "172";
        file[2] = "203";
    } else {
        z.clickAt({5, 340});
        z.walkOut();
        QCOMPARE(z.game.front(), &sea);
        z.chum().item("picBoatKey").show();
        z.chum().item("picCan").show();
        z.select(ModeTake);
        z.click("boat");
        z.select(ItemCan);
        z.click("boat");
        z.select(ModeTake);
        z.click("knecht");
        z.select(ItemBoatKey);
        z.click("boatseparated");
        QVERIFY(sea.swimTimer->isActive());
        // Saved aboard the untied, fuelled boat with its key.
        file[21] = file[39] = file[40] = file[51] = "1";
    }
    z.fp.clock->advance(falling ? 60 : 500);
    z.fp.messages->shown.clear();
    QTemporaryDir dir;
    z.load(writeGame(dir, file));
    z.fp.clock->advance(20000);
    QVERIFY(z.messages().isEmpty());
    QCOMPARE(z.game.front(), z.game.scene(screen));
    QCOMPARE(int(z.state().CurrentScreen), screen);
    QVERIFY(!cellar.falltimer->isActive() && !cellar.uppest->isActive() && !sea.swimTimer->isActive());
    if (screen == ScreenPodval) {
        QCOMPARE(cellar.worm->rect().topLeft(), QPoint(172, 203));
        QVERIFY(cellar["ladder"].isEnabled());
    } else {
        QCOMPARE(sea.boatseparated->rect().topLeft(), QPoint(0, 164));
        QVERIFY(sea.boatseparated->isVisible() && !sea.boat->isVisible());
    }
}

void RestoreTest::speedBelowTheSlider()
{
    QStringList file = m_newGame;
    file[3] = "100";
    QTemporaryDir dir;
    Zelvo z;
    QVERIFY(!z.load(writeGame(dir, file)));
    QCOMPARE(z.game.velocity->TrackBar1->value(), 455);
    QCOMPARE(z.state().Speed, 545);
    for (TSceneForm *s : z.game.scenes) QCOMPARE(s->gotimer->interval(), 545);
    QCOMPARE(saveAndCheck(z, dir).value(3), "455");
}

void RestoreTest::musicAcrossALoad()
{
    QStringList silent = m_newGame;
    silent[4] = "0";
    QTemporaryDir dir;
    const QString silentFile = writeGame(dir, silent, "silent.wsg");
    const QString loudFile = writeGame(dir, m_newGame, "loud.wsg");
    Zelvo z;
    auto &music = z.music();
    music.pos = 400;
    z.load(silentFile);
    QVERIFY(!music.playing);
    QCOMPARE(z.state().MusicOn, std::uint8_t(0));
    QVERIFY(!z.game.soundpanel->musics->isChecked());
    // Music comes back from its beginning, not from where it stopped.
    const int rewinds = music.rewinds;
    z.load(loudFile);
    QVERIFY(music.playing);
    QCOMPARE(music.pos, 0);
    QCOMPARE(music.rewinds, rewinds + 1);
    QCOMPARE(z.state().MusicOn, std::uint8_t(1));
    // A file with the music on while it plays changes nothing.
    const int plays = music.plays;
    z.load(loudFile);
    QCOMPARE(music.plays, plays);
}

void RestoreTest::soundSwitch()
{
    QStringList quiet = m_newGame;
    quiet[5] = "0";
    QTemporaryDir dir;
    Zelvo z;
    z.load(writeGame(dir, quiet));
    QCOMPARE(z.state().SoundOn, std::uint8_t(0));
    QVERIFY(!z.game.soundpanel->sounds->isChecked());
    z.game.playCorrectSound();
    QCOMPARE(z.verno().plays, 0);
}

void RestoreTest::flagReadsTrueOnlyAsOne()
{
    QStringList file = m_newGame;
    file[6] = "01";  // boot
    file[29] = "01"; // podval_closed
    QTemporaryDir dir;
    Zelvo z;
    QVERIFY(!z.load(writeGame(dir, file)));
    QVERIFY(z.messages().isEmpty());
    QVERIFY(!z.chum().item("picBoot").isVisible());
    QCOMPARE(z.state().podval_closed, std::uint8_t(0));
}

void RestoreTest::ropeTiedToTheMagnet()
{
    QTemporaryDir dir;
    Zelvo z;
    // The boot and the magnet found, the lace cut and tied to the magnet, in the case.
    z.chum().item("picBoot").show();
    z.chum().item("picMagnet").show();
    z.state().CursorMode = ItemKnife;
    z.clickItem("picBoot");
    z.state().CursorMode = ItemRope;
    z.clickItem("picMagnet");
    QVERIFY(z.chum().item("picRopMagnet").isVisible());
    const QStringList saved = saveAndCheck(z, dir);
    QCOMPARE(saved.value(7), "0");
    QCOMPARE(saved.value(8), "0");
    QCOMPARE(saved.value(27), "1");

    Zelvo fresh;
    fresh.chum().item("picMagnet").show(); // a game with the plain magnet is overruled
    fresh.load(dir.filePath("saved.wsg"));
    QVERIFY(fresh.chum().item("picRopMagnet").isVisible());
    QVERIFY(!fresh.chum().item("picMagnet").isVisible());
    QVERIFY(!fresh.chum().item("picRope").isVisible());
    QVERIFY(fresh.chum().item("picBoot").isVisible());
    QCOMPARE(fresh.state().boot_cut, std::uint8_t(1));
    // And a game without the knot loses it.
    fresh.load(writeGame(dir, m_newGame, "new.wsg"));
    QVERIFY(!fresh.chum().item("picRopMagnet").isVisible());
}

void RestoreTest::coconutPickedUpAndHoled()
{
    QTemporaryDir dir;
    Zelvo z;
    z.select(ModeTake);
    z.click("coconut");
    QVERIFY(z.chum().item("picCoconut").isVisible());
    const QStringList whole = saveAndCheck(z, dir, "whole.wsg");
    QCOMPARE(whole.value(16), "1");
    QCOMPARE(whole.value(41), "0");
    z.chum().item("picScrewdriver").show();
    z.state().CursorMode = ItemScrewdriver;
    z.clickItem("picCoconut");
    QVERIFY(z.chum().item("PicHoleCoconut").isVisible());
    const QStringList holed = saveAndCheck(z, dir, "holed.wsg");
    QCOMPARE(holed.value(16), "1");
    QCOMPARE(holed.value(33), "1");

    Zelvo fresh;
    fresh.load(dir.filePath("holed.wsg"));
    QVERIFY(fresh.chum().item("PicHoleCoconut").isVisible());
    QVERIFY(!fresh.chum().item("picCoconut").isVisible());
    QVERIFY(!fresh.game.scene(ScreenPalm)->component("coconut")->isVisible());
    fresh.load(dir.filePath("whole.wsg"));
    QVERIFY(fresh.chum().item("picCoconut").isVisible());
    QVERIFY(!fresh.chum().item("PicHoleCoconut").isVisible());
    QCOMPARE(fresh.state().boot_thrown, std::uint8_t(0));
}

void RestoreTest::cellarKeyPicture_data()
{
    QTest::addColumn<bool>("rusty");
    QTest::newRow("rusty") << true;
    QTest::newRow("cleaned") << false;
}

void RestoreTest::cellarKeyPicture()
{
    QFETCH(bool, rusty);
    QStringList file = m_newGame;
    file[10] = "1";
    file[22] = rusty ? "1" : "0";
    QTemporaryDir dir;
    Zelvo z;
    // The running game has the other key.
    z.chum().item("picPodvalKey").setPicture(z.chum().item(rusty ? "hiddenKey" : "rustykey").picture());
    z.state().key_rusty = !rusty;
    z.load(writeGame(dir, file));
    const auto &key = z.chum().item("picPodvalKey");
    QVERIFY(key.isVisible());
    QCOMPARE(key.picture(), z.chum().item(rusty ? "rustykey" : "hiddenKey").picture());
    QVERIFY(key.picture() != z.chum().item(rusty ? "hiddenKey" : "rustykey").picture());
    QCOMPARE(z.state().key_rusty, std::uint8_t(rusty));
}

void RestoreTest::closingAgainRestoresNothing()
{
    QStringList file = m_newGame;
    file[1] = "40";
    QTemporaryDir dir;
    Zelvo z;
    z.load(writeGame(dir, file));
    QCOMPARE(z.part("worm").left(), 40);
    z.select(ModeWalk);
    z.clickAt({400, 330});
    z.walkOut();
    const int walked = z.part("worm").left();
    QVERIFY(walked != 40);
    // Opened again and left by Esc or by its close button: the old file stays put.
    z.withSaveDialog([](Tsavegame &d) { QTest::keyClick(&d, Qt::Key_Escape); });
    z.withSaveDialog([](Tsavegame &d) { d.BitBtn2->click(); });
    QCOMPARE(z.part("worm").left(), walked);
}

QTEST_MAIN(RestoreTest)
#include "zelvo_save_restore.moc"
