// What a restore puts back on the scenes beyond the lines themselves: the
// scenes' animations, the lab's can and gauges, the cooler's and the cellar
// door's pictures, the wormlets' places, the sick worm's bed.

#include "ZelvoFixture.h"

#include "DedHomeUnit.h"
#include "IllWormHomeUnit.h"
#include "LabUnit.h"
#include "LilyUnit.h"
#include "PalmUnit.h"
#include "SeaUnit1.h"
#include "Saver.h"
#include "TrashCanUnit.h"

#include "SaveGameFile.h"

#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace ep2;
using lim::wsg::Lines;

namespace {

QStringList newGame()
{
    Zelvo z;
    return z.saver().gameLines().all();
}

QString writeGame(const QTemporaryDir &dir, const QStringList &lines, const QString &name = QStringLiteral("game.wsg"))
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(lim::wsg::encodeLines(Lines(lines))) < 0) qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A scene dresses itself when it is first shown; what a restore gave it must outlive that.
void visit(Zelvo &z, int screen)
{
    z.game.bringToFront(z.game.scene(screen));
    QCoreApplication::processEvents();
}

// The scenes' own animations, by scene.
lim::Timer *animation(Zelvo &z, int screen)
{
    switch (screen) {
    case ScreenSea: return z.game.sceneAs<TSeaForm>(screen)->waveTimer.get();
    case ScreenPalm: return z.game.sceneAs<TPalmForm>(screen)->termitsTimer.get();
    case ScreenTrash: return z.game.sceneAs<TTrashCanForm>(screen)->drinkTimer.get();
    case ScreenLily: return z.game.sceneAs<TLilyForm>(screen)->BugTimer.get();
    case ScreenIllWorm: return z.game.sceneAs<TIllWormHomeForm>(screen)->eyeTimer.get();
    case ScreenDed: return z.game.sceneAs<TDedHomeForm>(screen)->clocktimer.get();
    default: return nullptr;
    }
}

} // namespace

class SceneRestoreTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheSavedScenesAnimationRuns_data();
    void onlyTheSavedScenesAnimationRuns();
    void labCanComesBackFull();
    void coolerPicture_data();
    void coolerPicture();
    void cellarDoorPicture_data();
    void cellarDoorPicture();
    void wormletsAtTheirPlaces();
    void sickWormsBed();
    void boatAtTheBollard_data();
    void boatAtTheBollard();
};

void SceneRestoreTest::onlyTheSavedScenesAnimationRuns_data()
{
    QTest::addColumn<int>("screen");
    for (int s = 0; s < SceneCount; ++s) QTest::addRow("%s", lim::wsg::ScreenKeys[s]) << s;
}

void SceneRestoreTest::onlyTheSavedScenesAnimationRuns()
{
    QFETCH(int, screen);
    QStringList file = newGame();
    file[0] = QString::fromLatin1(lim::wsg::ScreenKeys[screen]);
    QTemporaryDir dir;
    // From a game on the lily, whose termites run, and on the trash can's
    // wormlets, who drink from the start.
    Zelvo z;
    z.game.changeScene(z.game.scene(ScreenLily), {72, 216, "upright"});
    QVERIFY(animation(z, ScreenLily)->isActive());
    QVERIFY(animation(z, ScreenTrash)->isActive());
    z.load(writeGame(dir, file));
    for (int s : {ScreenSea, ScreenPalm, ScreenTrash, ScreenLily, ScreenIllWorm, ScreenDed})
        QCOMPARE(animation(z, s)->isActive(), s == screen);
}

void SceneRestoreTest::labCanComesBackFull()
{
    QTemporaryDir dir;
    Zelvo z;
    auto *lab = z.game.sceneAs<TLabForm>(ScreenLab);
    // As after the distillation: the gauges half and full, the can taken.
    lab->oil->setValue(50);
    lab->petrol->setValue(100);
    lab->Can->hide();
    z.chum().item("picCan").show();
    z.state().have_petrol = 1;
    const QString withCan = dir.filePath("can.wsg");
    z.save(withCan);
    // The can poured into the boat; a game without it is loaded.
    z.chum().item("picCan").hide();
    z.load(writeGame(dir, newGame()));
    QVERIFY(lab->Can->isVisible());
    QCOMPARE(lab->oil->value(), 150);
    QCOMPARE(lab->petrol->value(), 0);
    // And the game with the can in the case takes it off the lab's floor again.
    z.load(withCan);
    QVERIFY(!lab->Can->isVisible());
    QVERIFY(z.chum().item("picCan").isVisible());
}

void SceneRestoreTest::coolerPicture_data()
{
    QTest::addColumn<int>("cooler_x");
    QTest::addColumn<QString>("picture"); // empty: the cooler keeps the one it has
    QTest::newRow("1 broken") << 1 << "cooler";
    QTest::newRow("2 straightened") << 2 << "colderhole";
    QTest::newRow("4 screw in") << 4 << "colderbolt";
    QTest::newRow("8 tightened") << 8 << "colderbolt";
    QTest::newRow("9 running") << 9 << "colderbolt";
    QTest::newRow("3 keeps") << 3 << QString();
    QTest::newRow("7 keeps") << 7 << QString();
}

void SceneRestoreTest::coolerPicture()
{
    QFETCH(int, cooler_x);
    QFETCH(QString, picture);
    QStringList file = newGame();
    file[36] = QString::number(cooler_x);
    QTemporaryDir dir;
    const QString path = writeGame(dir, file);
    const auto &store = [](Zelvo &z) -> const lim::PictureStore & { return *z.game.Animation; };

    // Into a game whose lab was never shown, and into one whose cooler shows the hole.
    for (bool seen : {false, true}) {
        Zelvo z;
        auto *lab = z.game.sceneAs<TLabForm>(ScreenLab);
        if (seen) {
            visit(z, ScreenLab);
            lab->cooler->setPicture(store(z).picture("colderhole"));
        }
        const QImage before = lab->cooler->picture();
        z.load(path);
        visit(z, ScreenLab);
        QCOMPARE(z.state().cooler_x, cooler_x);
        if (picture.isEmpty()) {
            if (seen) QCOMPARE(lab->cooler->picture(), before);
        } else {
            QCOMPARE(lab->cooler->picture(), store(z).picture(picture));
        }
    }
}

void SceneRestoreTest::cellarDoorPicture_data()
{
    QTest::addColumn<bool>("locked");
    QTest::newRow("locked") << true;
    QTest::newRow("broken open") << false;
}

void SceneRestoreTest::cellarDoorPicture()
{
    QFETCH(bool, locked);
    QStringList file = newGame();
    file[29] = locked ? "1" : "0";
    QTemporaryDir dir;
    const QString path = writeGame(dir, file);
    const char *want = locked ? TLilyForm::DoorLocked : TLilyForm::DoorBroken;
    const char *other = locked ? TLilyForm::DoorBroken : TLilyForm::DoorLocked;
    for (bool seen : {false, true}) {
        Zelvo z;
        auto *lily = z.game.sceneAs<TLilyForm>(ScreenLily);
        if (seen) {
            visit(z, ScreenLily);
            lily->door->setPicture(z.game.Animation->picture(other));
            z.state().podval_closed = !locked;
        }
        z.load(path);
        visit(z, ScreenLily);
        QCOMPARE(lily->door->picture(), z.game.Animation->picture(want));
        QCOMPARE(z.state().podval_closed, std::uint8_t(locked));
    }
}

void SceneRestoreTest::wormletsAtTheirPlaces()
{
    QTemporaryDir dir;
    Zelvo z;
    auto *trash = z.game.sceneAs<TTrashCanForm>(ScreenTrash);
    z.game.changeScene(trash, {72, 216, "upright"});
    const QImage own = trash->RWormlet->picture();
    // They shift between drinking poses, then run off when shouted at.
    z.fp.clock->advance(5000);
    z.select(ModeTalk);
    z.click("LWormlet");
    z.walkOut();
    QVERIFY(!trash->LWormlet->isVisible());
    QVERIFY(!trash->RWormlet->isVisible());
    QVERIFY(trash->RWormlet->picture() != own); // he ran off in the other one's picture
    const QString scared = dir.filePath("scared.wsg");
    z.save(scared);

    z.load(writeGame(dir, newGame()));
    QVERIFY(trash->LWormlet->isVisible());
    QVERIFY(trash->RWormlet->isVisible());
    QCOMPARE(trash->LWormlet->rect().topLeft(), QPoint(128, 192));
    QCOMPARE(trash->RWormlet->rect().topLeft(), QPoint(56, 192));
    QCOMPARE(trash->RWormlet->picture(), own);
    QVERIFY(trash->bottle->isVisible());
    QVERIFY(animation(z, ScreenPalm)->isActive());

    z.load(scared);
    QVERIFY(!trash->LWormlet->isVisible());
    QVERIFY(!trash->RWormlet->isVisible());
    QCOMPARE(z.game.front(), trash);
    QVERIFY(animation(z, ScreenTrash)->isActive()); // started as the scene comes up; idle without wormlets
}

void SceneRestoreTest::sickWormsBed()
{
    QStringList cured = newGame();
    cured[47] = "1";
    QTemporaryDir dir;
    const QString curedFile = writeGame(dir, cured, "cured.wsg");
    const QString sickFile = writeGame(dir, newGame(), "sick.wsg");
    Zelvo z;
    auto *home = z.game.sceneAs<TIllWormHomeForm>(ScreenIllWorm);
    z.load(curedFile);
    visit(z, ScreenIllWorm);
    QVERIFY(home->emptybed->isVisible());
    QVERIFY(!home->illwormbed->isVisible());
    z.load(sickFile);
    QVERIFY(!home->emptybed->isVisible());
    QVERIFY(home->illwormbed->isVisible());
}

void SceneRestoreTest::boatAtTheBollard_data()
{
    QTest::addColumn<bool>("onboard");
    QTest::addColumn<bool>("untied");
    QTest::newRow("moored, empty") << false << false;
    QTest::newRow("moored, hero aboard") << true << false;
    QTest::newRow("untied, hero aboard") << true << true;
}

void SceneRestoreTest::boatAtTheBollard()
{
    QFETCH(bool, onboard);
    QFETCH(bool, untied);
    QStringList file = newGame();
    file[0] = "ek_Sea";
    file[1] = "308";
    file[2] = "187";
    file[39] = onboard ? "1" : "0";
    file[51] = untied ? "1" : "0";
    file[52] = onboard ? "0" : "1";
    QTemporaryDir dir;
    const QString path = writeGame(dir, file);

    // Into a new game, and into one whose boat is untied with the hero aboard.
    for (bool fromUntied : {false, true}) {
        Zelvo z;
        auto *sea = z.game.sceneAs<TSeaForm>(ScreenSea);
        if (fromUntied) {
            z.chum().item("picBoatKey").show();
            z.select(ModeWalk);
            z.clickAt({5, 345});
            z.walkOut();
            z.select(ModeTake);
            z.click("boat");
            z.click("knecht");
            QVERIFY(sea->boatseparated->isVisible());
            QVERIFY(!sea->boat->isVisible());
        }
        z.load(path);
        QCOMPARE(z.game.front(), sea);
        QCOMPARE(sea->boat->isVisible(), !untied);
        QCOMPARE(sea->boatseparated->isVisible(), untied);
        QCOMPARE(sea->HiddenKnecht->isVisible(), untied);
        QCOMPARE(sea->worm->isVisible(), !onboard);
        QCOMPARE(sea->boat->picture(), z.game.Animation->picture(onboard ? "wormboattied" : "emptyboat"));
        QCOMPARE(z.state().onboard, std::uint8_t(onboard));
        QVERIFY(sea->waveTimer->isActive());
    }
}

QTEST_MAIN(SceneRestoreTest)
#include "zelvo_save_scenes.moc"
