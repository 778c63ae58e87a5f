// Zari's save/load dialog as the player meets it: what a saved game holds and
// brings back, the typed name and the player's folder, and starting with a
// saved game named on the command line. What Zelvo's dialog does alike is
// tested for both in tests/saves/save_dialog.cpp.

#include "start/RealPlatform.h"
#include "ZariEpisode.h"

#include "BtPnUnit.h"
#include "CaseUnit.h"

#include "windows/GameStatusBar.h"
#include "scene/Hints.h"
#include "scene/IconButton.h"
#include "SaveGameCheck.h"
#include "SaveGameFile.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace ep1;
using namespace ep1test;
using lim::wsg::Lines;

namespace {

using limtest::PlayersFolder;
using limtest::bytesOf;
using limtest::readAll;
using limtest::writeAll;

QStringList changed(QStringList lines, std::initializer_list<std::pair<int, const char *>> changes)
{
    for (const auto &[line, text] : changes) lines[line] = QString::fromLatin1(text);
    return lines;
}

lim::ImageComponent &casePicture(Zari &z, const char *name) { return z.game.Chumodan->item(QString::fromLatin1(name)); }

// A new game on the lake, past the intro.
struct Played : Zari {
    Played() { playIntro(); }
};

// One flag line of the file and what shows it in the game.
struct FlagRow {
    int line;
    const char *what;
    std::function<void(Zari &, bool)> set;
    std::function<bool(Zari &)> get;
};

std::function<void(Zari &, bool)> showing(std::function<lim::ImageComponent &(Zari &)> picture)
{
    return [picture](Zari &z, bool on) { picture(z).setVisible(on); };
}
std::function<bool(Zari &)> shown(std::function<lim::ImageComponent &(Zari &)> picture)
{
    return [picture](Zari &z) { return picture(z).isVisible(); };
}
auto inCase(const char *name)
{
    return [name](Zari &z) -> lim::ImageComponent & { return casePicture(z, name); };
}
// A map third is found when it is shown and enabled.
FlagRow mapRow(int line, const char *name)
{
    return {line, name,
            [name](Zari &z, bool on) {
                casePicture(z, name).setVisible(on);
                casePicture(z, name).setEnabled(on);
            },
            [name](Zari &z) { return casePicture(z, name).isVisible() && casePicture(z, name).isEnabled(); }};
}

const std::vector<FlagRow> &flagRows()
{
    static const std::vector<FlagRow> rows = {
        {4, "MusicOn", [](Zari &z, bool on) { z.game.soundpanel->musics->setChecked(on); },
         [](Zari &z) { return z.state().MusicOn == 1 && z.game.soundpanel->musics->isChecked(); }},
        {5, "SoundOn", [](Zari &z, bool on) { z.game.soundpanel->sounds->setChecked(on); },
         [](Zari &z) { return z.state().SoundOn == 1 && z.game.soundpanel->sounds->isChecked(); }},
        {6, "the lake's map piece", showing([](Zari &z) -> lim::ImageComponent & { return *z.game.LakeForm->mappiece; }),
         shown([](Zari &z) -> lim::ImageComponent & { return *z.game.LakeForm->mappiece; })},
        {7, "boulderup", [](Zari &z, bool on) { z.state().boulderup = on; }, [](Zari &z) { return z.state().boulderup == 1; }},
        {8, "access", [](Zari &z, bool on) { z.game.BuildingForm->access = on; }, [](Zari &z) { return z.game.BuildingForm->access; }},
        {9, "loadopendoor and the door",
         [](Zari &z, bool on) {
             z.state().loadopendoor = on;
             z.game.BuildingForm->showDoors(on);
         },
         [](Zari &z) {
             const QImage open = z.game.Animation->picture(QStringLiteral("opendoors"));
             return z.state().loadopendoor == 1 && z.game.BuildingForm->door->picture() == open;
         }},
        {10, "the dog in the way", showing([](Zari &z) -> lim::ImageComponent & { return *z.game.DogForm->block; }),
         shown([](Zari &z) -> lim::ImageComponent & { return *z.game.DogForm->block; })},
        {11, "the dog asleep",
         [](Zari &z, bool on) {
             z.game.DogForm->asleep->setVisible(on);
             z.game.DogForm->dog->setVisible(!on);
         },
         [](Zari &z) { return z.game.DogForm->asleep->isVisible() && !z.game.DogForm->dog->isVisible(); }},
        {12, "the pole in the ground", showing([](Zari &z) -> lim::ImageComponent & { return *z.game.KipautForm->pole; }),
         shown([](Zari &z) -> lim::ImageComponent & { return *z.game.KipautForm->pole; })},
        {13, "the shovel inside", showing([](Zari &z) -> lim::ImageComponent & { return *z.game.InsideForm->shovel; }),
         shown([](Zari &z) -> lim::ImageComponent & { return *z.game.InsideForm->shovel; })},
        {14, "GetdogFood", [](Zari &z, bool on) { z.state().GetdogFood = on; }, [](Zari &z) { return z.state().GetdogFood == 1; }},
        {15, "the tablets", showing(inCase("PicTablets")), shown(inCase("PicTablets"))},
        {16, "surprize", [](Zari &z, bool on) { z.state().surprize = on; }, [](Zari &z) { return z.state().surprize == 1; }},
        {17, "the shovel in the case", showing(inCase("picShovel")), shown(inCase("picShovel"))},
        {18, "the dog food", showing(inCase("PicDogfood")), shown(inCase("PicDogfood"))},
        {19, "the pole in the case", showing(inCase("picPole")), shown(inCase("picPole"))},
        mapRow(20, "mapu"),
        mapRow(21, "mapm"),
        mapRow(22, "mapd"),
    };
    return rows;
}

// Answers the real file dialog that is about to open with a typed name.
void typeIntoFileDialog(const QString &name)
{
    auto *poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, name] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *edit = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!edit) return;
        poll->deleteLater();
        poll->stop();
        edit->setText(name);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    poll->start();
}

} // namespace

class SaveTest : public QObject {
    Q_OBJECT

private slots:
    void everySceneMenuOpensTheDialog();
    void everyFlagLineGoesThereAndBack_data();
    void everyFlagLineGoesThereAndBack();
    void sceneHeroAndSpeed_data();
    void sceneHeroAndSpeed();
    void heroPastTheEdgeIsSavedInside_data();
    void heroPastTheEdgeIsSavedInside();
    void savedWithNoSceneShown();
    void typedNameGetsSg1AndOpensTyped();
    void playersFolderThatCannotBeMade();
    void walkStopsWhenTheDialogOpens();
    void dogAsleepShowsOnlyTheSleepingDog_data();
    void dogAsleepShowsOnlyTheSleepingDog();
    void wholeMapFromTheCommandLine();
    void loadingBeforeTheMapWasWholeGivesTheCaseBack();
    void aGameLoadedWhileThePlaneFlies_data();
    void aGameLoadedWhileThePlaneFlies();
    void musicAcrossALoad_data();
    void musicAcrossALoad();
    void doorShutReleasesThePanelKeys();
};

void SaveTest::everySceneMenuOpensTheDialog()
{
    Played z;
    for (TSceneWindow *s : z.game.scenes) {
        z.enter(s->number(), s->worm->rect().topLeft());
        QVERIFY(s->N3->isEnabled());
        z.modals.clear();
        QVERIFY(!z.withSaveDialog([](Tsavegame &open) { open.BitBtn2->click(); }));
        QCOMPARE(z.modals, QStringList{"savegame"});
    }
}

void SaveTest::everyFlagLineGoesThereAndBack_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(flagRows().size()); ++i)
        QTest::newRow(qPrintable(QStringLiteral("line %1, %2").arg(flagRows()[i].line).arg(QString::fromUtf8(flagRows()[i].what))))
            << i;
}

void SaveTest::everyFlagLineGoesThereAndBack()
{
    // Each line is written from its own place in the game and comes back to
    // it: the other value than a new game's changes that line alone.
    QFETCH(int, row);
    const FlagRow &r = flagRows()[row];
    QTemporaryDir dir;
    const QString path = dir.filePath("game.wsg");
    Played z;
    const bool value = !Lines(newGameLines()).flag(r.line);
    r.set(z, value);
    QVERIFY(!z.save(path));
    const QStringList expected = changed(newGameLines(), {{r.line, value ? "1" : "0"}});
    QCOMPARE(lim::wsg::decodeLines(readAll(path)).all(), expected);

    Played fresh;
    QCOMPARE(r.get(fresh), !value);
    QVERIFY(!fresh.load(path));
    // Some lines alone lose what the end needs, and the player hears so: the
    // pole gone from the ground, the shovel from the building, the dog food
    // taken and not in the case, the tablets not in it.
    const bool lost = QList<int>{12, 13, 14, 15}.contains(r.line);
    QCOMPARE(fresh.messages(), lost ? QStringList{QString::fromUtf8(lim::LostGameText)} : QStringList{});
    QCOMPARE(r.get(fresh), value);
    QCOMPARE(fresh.saver().gameLines().all(), expected);
}

void SaveTest::sceneHeroAndSpeed_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<int>("screen");
    QTest::addColumn<QPoint>("hero");
    QTest::addColumn<int>("slider");   // in the file
    QTest::addColumn<int>("position"); // where the slider stands then
    QTest::newRow("the lake, as it was") << "lake" << int(ScreenLake) << QPoint(240, 152) << 700 << 700;
    QTest::newRow("the building, at the corners of the file") << "building" << int(ScreenBuilding) << QPoint(40, 224) << 945 << 945;
    QTest::newRow("inside, slowest") << "inside" << int(ScreenInside) << QPoint(408, 168) << 455 << 455;
    QTest::newRow("the dog yard, below the slider") << "dog" << int(ScreenDog) << QPoint(192, 216) << 100 << 455;
    QTest::newRow("the wooden building, slider at 0") << "kipaut" << int(ScreenKipaut) << QPoint(208, 152) << 0 << 455;
}

void SaveTest::sceneHeroAndSpeed()
{
    QFETCH(QString, scene);
    QFETCH(int, screen);
    QFETCH(QPoint, hero);
    QFETCH(int, slider);
    QFETCH(int, position);
    QTemporaryDir dir;
    const QString path = dir.filePath("there.wsg");
    QStringList lines = newGameLines();
    lines[0] = scene;
    lines[1] = QString::number(hero.x());
    lines[2] = QString::number(hero.y());
    lines[3] = QString::number(slider);
    writeAll(path, bytesOf(lines));

    Played z;
    z.game.LakeForm->LookClick();
    QVERIFY(!z.load(path));
    QVERIFY(z.messages().isEmpty());
    QCOMPARE(z.visibleScenes(), 1);
    QCOMPARE(&z.front(), z.game.scene(screen));
    QCOMPARE(int(z.state().CurrentScreen), screen);
    QCOMPARE(z.front().worm->rect().topLeft(), hero);
    QCOMPARE(z.game.velocity->TrackBar1->value(), position);
    QCOMPARE(z.state().Speed, 1000 - position);
    // The restored scene selects walking, whatever was selected before.
    QCOMPARE(z.state().CursorMode, std::uint8_t(ModeWalk));
    QCOMPARE(z.front().pointer(), int(PointerGo));
    QCOMPARE(z.game.LakeForm->WavesTimer->isActive(), screen == ScreenLake);
}

void SaveTest::heroPastTheEdgeIsSavedInside_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<int>("clickX");
    QTest::addColumn<int>("saved");
    // The first step of a walk is always taken, so pressing on against an
    // edge takes the hero a step further than a file may hold.
    QTest::newRow("left") << QPoint(52, 216) << 30 << 40;
    QTest::newRow("right") << QPoint(398, 216) << 480 << 408;
}

void SaveTest::heroPastTheEdgeIsSavedInside()
{
    QFETCH(QPoint, from);
    QFETCH(int, clickX);
    QFETCH(int, saved);
    Played z;
    z.enter(ScreenBuilding, from);
    z.clickGround(clickX);
    z.walkOut();
    QCOMPARE(&z.front(), static_cast<TSceneWindow *>(z.game.BuildingForm));
    const int left = z.front().worm->left();
    QVERIFY2(left < 40 || left > 408, qPrintable(QString::number(left)));
    QTemporaryDir dir;
    const QString path = dir.filePath("edge.wsg");
    z.save(path); // the fixture makes sure it passes the load button's check
    QCOMPARE(lim::wsg::decodeLines(readAll(path)).text(1), QString::number(saved));
}

void SaveTest::savedWithNoSceneShown()
{
    // No play leads to the dialog without a scene on the screen (it is opened
    // from a scene's menu, and a minimised scene still counts as shown); should
    // one ever, the hero of the current scene is written rather than "-".
    Played z;
    z.enter(ScreenDog, {192, 216});
    for (TSceneWindow *s : z.game.scenes) s->hide();
    QTemporaryDir dir;
    const QString path = dir.filePath("nowhere.wsg");
    z.fp.fileDialogs->saveAnswers = {path};
    z.saver().SaveButtonClick();
    const Lines file = lim::wsg::decodeLines(readAll(path));
    QCOMPARE(file.all().mid(0, 3), (QStringList{"dog", "192", "216"}));
    QCOMPARE(lim::wsg::loadButtonRule(lim::wsg::Layout::Type1, file).action, lim::wsg::LoadAction::Restore);
}

void SaveTest::typedNameGetsSg1AndOpensTyped()
{
    // The real file dialogs, run from a game folder that still has its old
    // Saves: a typed name lands in the player's folder, made on the way.
    PlayersFolder players;
    QTemporaryDir game;
    QVERIFY(QDir(game.path()).mkpath("Saves"));
    const QString was = QDir::currentPath();
    QVERIFY(QDir::setCurrent(game.path()));
    auto real = lim::makeRealPlatform({});
    {
        Played z;
        z.fp.platform.fileDialogs = std::move(real->fileDialogs);
        z.enter(ScreenKipaut, {208, 224});
        typeIntoFileDialog("на стройке");
        QVERIFY(!z.withSaveDialog([](Tsavegame &d) { d.SaveButton->click(); }));
        const QString saved = players.saves() + "/на стройке.sg1";
        QVERIFY2(QFileInfo(saved).isFile(), qPrintable(QDir(game.filePath("Saves")).entryList().join(", ")));
        QVERIFY(QDir(game.filePath("Saves")).isEmpty());

        // Not among "*.wsg", but it opens when its name is typed.
        z.enter(ScreenLake, {376, 152});
        typeIntoFileDialog("на стройке.sg1");
        QVERIFY(!z.withSaveDialog([](Tsavegame &d) { d.BitBtn1->click(); }));
        QVERIFY(z.messages().isEmpty());
        QCOMPARE(&z.front(), static_cast<TSceneWindow *>(z.game.KipautForm));
    }
    QDir::setCurrent(was);
}

void SaveTest::playersFolderThatCannotBeMade()
{
    // A file stands where the folder should be made.
    PlayersFolder players;
    writeAll(players.home.filePath("limbasto"), "a file");
    Played z;
    QTemporaryDir dir;
    const QString path = dir.filePath("elsewhere.wsg");
    // The player is told why, and may still save the game somewhere else.
    QVERIFY(!z.save(path));
    QCOMPARE(z.messages(), QStringList{QStringLiteral("Не удаётся создать папку для сохранённых игр\n%1\n(на месте папки %2 лежит файл)")
                                           .arg(QDir::toNativeSeparators(players.saves()),
                                                QDir::toNativeSeparators(players.home.filePath("limbasto")))});
    QCOMPARE(z.fp.messages->shown.last().kind, lim::fake::Message::Error);
    QCOMPARE(z.fp.fileDialogs->asked.size(), 1);
    QCOMPARE(readAll(path), bytesOf(newGameLines()));
    // Loading says nothing about it: the open dialog simply starts elsewhere.
    QVERIFY(!z.load(path));
    QCOMPARE(z.messages().size(), 1);
}

void SaveTest::walkStopsWhenTheDialogOpens()
{
    Played z;
    z.clickGround(330);
    z.fp.clock->advance(z.state().Speed);
    QVERIFY(z.front().gotimer->isActive());
    bool walking = true;
    z.withSaveDialog([&](Tsavegame &d) {
        walking = false;
        for (TSceneWindow *s : z.game.scenes) walking = walking || s->gotimer->isActive();
        d.BitBtn2->click();
    });
    QVERIFY(!walking);
    // He stands where he was, and walks again only at the next walk click.
    const QPoint stood = z.front().worm->rect().topLeft();
    z.fp.clock->advance(5000);
    QCOMPARE(z.front().worm->rect().topLeft(), stood);
    QVERIFY(!z.front().gotimer->isActive());
}

void SaveTest::dogAsleepShowsOnlyTheSleepingDog_data()
{
    QTest::addColumn<bool>("commandLine");
    QTest::newRow("load button") << false;
    QTest::newRow("command line") << true;
}

void SaveTest::dogAsleepShowsOnlyTheSleepingDog()
{
    QFETCH(bool, commandLine);
    QTemporaryDir dir;
    const QString path = dir.filePath("asleep.wsg");
    // clang-format off
    writeAll(path, bytesOf(changed(newGameLines(), {{0, "dog"}, {1, "192"}, {2, "216"}, {10, "0"}, {11, "1"},
                                                     {15, "0"}, {16, "1"}, {14, "1"}})));
    // clang-format on
    Zari z;
    TDogForm &dog = *z.game.DogForm;
    if (commandLine) {
        z.startWith(path);
    } else {
        // The awake dog's glint is on when the game is loaded.
        z.playIntro();
        z.enter(ScreenDog, {192, 216});
        z.fp.clock->advance(6000 + 800);
        QVERIFY(dog.star->isVisible());
        QVERIFY(!z.load(path));
    }
    QVERIFY(z.messages().isEmpty());
    QCOMPARE(&z.front(), static_cast<TSceneWindow *>(&dog));
    QVERIFY(dog.asleep->isVisible());
    QVERIFY(!dog.dog->isVisible());
    QVERIFY(!dog.block->isVisible());
    QVERIFY(!dog.star->isVisible());
    QVERIFY(!dog.starTimer->isActive() && !dog.blinkTimer->isActive());
    // And the way east is open.
    z.clickGround(500);
    z.walkOut();
    QCOMPARE(&z.front(), static_cast<TSceneWindow *>(z.game.KipautForm));
}

void SaveTest::wholeMapFromTheCommandLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("map.wsg");
    // clang-format off
    writeAll(path, bytesOf(changed(newGameLines(), {{0, "building"}, {1, "136"}, {2, "216"}, {6, "0"}, {7, "1"},
                                                     {12, "0"}, {17, "1"}, {19, "1"},
                                                     {20, "1"}, {21, "1"}, {22, "1"}})));
    // clang-format on
    Zari z;
    z.startWith(path);
    QVERIFY(z.messages().isEmpty());
    TSceneWindow &building = *z.game.BuildingForm;
    QCOMPARE(&z.front(), &building);
    QCOMPARE(building.StatusBar1->panels()[3].text, QStringLiteral("100% карты найдено"));
    // The whole map goes on as when the third piece was found: by the plane.
    TChumodan &c = chum(z);
    QVERIFY(c.isVisible());
    QVERIFY(c.Panel1->isVisible());
    c.Button1->click();
    z.fp.clock->advance(630);
    QCOMPARE(z.fp.launcher->launches.size(), 1);
    QCOMPARE(z.fp.launcher->launches.first().program, "Exes\\Zelvo.exe");
    QCOMPARE(z.fp.launcher->launches.first().argument, QString());
    QCOMPARE(z.fp.process->quits, 1);
}

void SaveTest::loadingBeforeTheMapWasWholeGivesTheCaseBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("one piece.wsg");
    writeAll(path, bytesOf(changed(newGameLines(), {{21, "1"}})));
    Played z;
    TChumodan &c = chum(z);
    c.CheatButtonClick(); // the whole map at once, and the case in its final state
    QVERIFY(c.isVisible() && c.Panel1->isVisible());
    z.fp.messages->shown.clear();

    QVERIFY(!z.load(path));
    QVERIFY(z.messages().isEmpty());
    QVERIFY(!c.isVisible());
    QVERIFY(!c.Panel1->isVisible());
    QVERIFY(!c.mapTimer->isActive());
    QCOMPARE(z.front().StatusBar1->panels()[3].text, QStringLiteral("33 % карты найдено"));
    // The case opens from the scene and closes again as before the map was whole.
    z.answer = [&c](QDialog &) {
        c.OkImage->click();
        return int(QDialog::Accepted);
    };
    z.front().UseClick();
    QCOMPARE(z.modals.last(), c.objectName());
    QVERIFY(!c.isVisible());
}

void SaveTest::aGameLoadedWhileThePlaneFlies_data()
{
    QTest::addColumn<bool>("wholeMap");
    QTest::newRow("a game with the whole map") << true;
    QTest::newRow("a game with one third") << false;
}

void SaveTest::aGameLoadedWhileThePlaneFlies()
{
    // The save/load window is opened from the scene behind the case as the
    // plane takes off; the game loaded from it stays here, the plane put back.
    QFETCH(bool, wholeMap);
    QTemporaryDir dir;
    const QString path = dir.filePath("loaded.wsg");
    // The lake's third comes with the boulder lifted.
    writeAll(path, bytesOf(wholeMap ? changed(newGameLines(), {{6, "0"}, {7, "1"}, {20, "1"}, {21, "1"}, {22, "1"}})
                                    : changed(newGameLines(), {{21, "1"}})));
    Played z;
    TChumodan &c = chum(z);
    c.CheatButtonClick();
    c.Button1->click();
    z.fp.messages->shown.clear();
    z.fp.fileDialogs->openAnswers = {path};
    z.withSaveDialog([&](Tsavegame &d) {
        z.fp.clock->advance(300);
        QVERIFY(c.PlaneTimer->isActive());
        d.BitBtn1->click();
    });
    z.fp.clock->advance(1000);
    QVERIFY(z.messages().isEmpty());
    QVERIFY(z.fp.launcher->launches.isEmpty());
    QCOMPARE(z.fp.process->quits, 0);
    QVERIFY(!c.PlaneTimer->isActive());
    QVERIFY(!c.Plane->isVisible());
    QCOMPARE(c.Plane->pos(), QPoint(325, 232));
    QVERIFY(c.isEnabled());
    QCOMPARE(c.isVisible() && c.Panel1->isVisible(), wholeMap);
    if (!wholeMap) return;
    // The whole map goes on by the plane, when the button is pressed again.
    c.Button1->click();
    z.fp.clock->advance(630);
    QCOMPARE(z.fp.launcher->launches.size(), 1);
    QCOMPARE(z.fp.process->quits, 1);
}

void SaveTest::musicAcrossALoad_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("inFile");
    QTest::addColumn<QString>("scene");
    QTest::addColumn<bool>("plays");
    QTest::addColumn<bool>("fromTheStart");
    QTest::newRow("on, loads off") << true << false << "lake" << false << false;
    QTest::newRow("off, loads on") << false << true << "dog" << true << true;
    QTest::newRow("on, loads on") << true << true << "lake" << true << false;
    QTest::newRow("off, loads off") << false << false << "kipaut" << false << false;
    // Inside the stone building the switch changes only the flag, as it does
    // when the player clicks it there.
    QTest::newRow("on, loads off inside") << true << false << "inside" << true << false;
}

void SaveTest::musicAcrossALoad()
{
    QFETCH(bool, before);
    QFETCH(bool, inFile);
    QFETCH(QString, scene);
    QFETCH(bool, plays);
    QFETCH(bool, fromTheStart);
    QTemporaryDir dir;
    const QString path = dir.filePath("music.wsg");
    const QByteArray onOff = inFile ? "1" : "0";
    writeAll(path, bytesOf(changed(newGameLines(), {{0, qPrintable(scene)}, {1, "208"}, {2, "168"}, {4, onOff.constData()}})));
    Played z;
    z.game.soundpanel->musics->setChecked(before);
    z.music().pos = 400; // somewhere in the tune
    QVERIFY(!z.load(path));
    QCOMPARE(z.state().MusicOn, std::uint8_t(inFile));
    QCOMPARE(z.game.soundpanel->musics->isChecked(), inFile);
    QCOMPARE(z.music().playing, plays);
    QCOMPARE(z.music().pos == 0, fromTheStart);
}

void SaveTest::doorShutReleasesThePanelKeys()
{
    // A game from before the code was found shuts the doors and lets the
    // panel's keys up; one after it leaves the keys as they are.
    QTemporaryDir dir;
    const QString shut = dir.filePath("shut.wsg");
    const QString open = dir.filePath("open.wsg");
    writeAll(shut, bytesOf(newGameLines()));
    writeAll(open, bytesOf(changed(newGameLines(), {{8, "1"}, {9, "1"}})));
    Played z;
    Tbtpn &panel = *z.game.btpn;
    QPushButton *keys[] = {panel.SpeedButton1, panel.SpeedButton2, panel.SpeedButton3};
    panel.SpeedButton1->setChecked(true);
    panel.SpeedButton3->setChecked(true);

    QVERIFY(!z.load(open));
    QVERIFY(z.game.BuildingForm->access);
    QCOMPARE(z.game.BuildingForm->door->picture(), z.game.Animation->picture(QStringLiteral("opendoors")));
    QVERIFY(panel.SpeedButton1->isChecked() && panel.SpeedButton3->isChecked());

    QVERIFY(!z.load(shut));
    QVERIFY(!z.game.BuildingForm->access);
    QCOMPARE(z.state().loadopendoor, std::uint8_t(0));
    QCOMPARE(z.game.BuildingForm->door->picture(), z.game.Animation->picture(QStringLiteral("closeddoors")));
    for (QPushButton *k : keys) QVERIFY(!k->isChecked());
}

QTEST_MAIN(SaveTest)
#include "zari_save.moc"
