// Walk-then-act across the scenes: an action queued by a click waits for the
// walk that click started, and no longer. Each row queues an action, breaks
// its walk off as a player might (another walk, a message, a load) and checks
// that nothing of the old action happens.

#include "ZelvoFixture.h"

#include "DedHomeUnit.h"
#include "DedHouseUnit.h"
#include "HiGrassUnit.h"
#include "IllWormHomeUnit.h"
#include "IllWormHouseUnit.h"
#include "LabTreeUnit.h"
#include "LilyUnit.h"
#include "PodvalUnit.h"
#include "TrashCanUnit.h"

#include <QFile>
#include <QFrame>
#include <QTemporaryDir>
#include <QtTest>

using namespace ep2;

namespace {

// Every pending walk-then-act flag of every scene that is set, by name.
QStringList queued(Zelvo &z)
{
    const Game &g = z.game;
    // The bools are copied when the function is called, so the list is a snapshot of that moment.
    // A new walk-then-act flag has to be added here, or an action left over in it would go
    // unnoticed.
    const std::pair<const char *, bool> flags[] = {
        {"enter_lab", g.sceneAs<TLabTreeForm>(ScreenLabTree)->enter_lab},
        {"drunk_talk_pending", g.sceneAs<THighGrassForm>(ScreenGrass)->drunk_talk_pending},
        {"drunk_beer_pending", g.sceneAs<THighGrassForm>(ScreenGrass)->drunk_beer_pending},
        {"enter_cellar", g.sceneAs<TLilyForm>(ScreenLily)->enter_cellar},
        {"enter_ded_home", g.sceneAs<TDedHouseForm>(ScreenDedHouse)->enter_ded_home},
        {"ded_sack_pending", g.sceneAs<TDedHomeForm>(ScreenDed)->ded_sack_pending},
        {"ded_talk_pending", g.sceneAs<TDedHomeForm>(ScreenDed)->ded_talk_pending},
        {"climb_pending", g.sceneAs<TPodvalForm>(ScreenPodval)->climb_pending},
        {"scare_pending", g.sceneAs<TTrashCanForm>(ScreenTrash)->scare_pending},
        {"enter_ill_home", g.sceneAs<TIllWormHouseForm>(ScreenIllWormHouse)->enter_ill_home},
        {"ill_talk_pending", g.sceneAs<TIllWormHomeForm>(ScreenIllWorm)->ill_talk_pending},
        {"ill_medicine_pending", g.sceneAs<TIllWormHomeForm>(ScreenIllWorm)->ill_medicine_pending},
    };
    QStringList on;
    // Returning names rather than a count lets a failed comparison show which action was left
    // over.
    for (const auto &[name, set] : flags)
        if (set) on << QString::fromLatin1(name);
    return on;
}

// Advances by exactly one interval of the front scene's walk timer, which moves a walking hero by
// one step of 30. That leaves the walk begun but unfinished, the moment at which the rows break it
// off.
void step(Zelvo &z) { z.fp.clock->advance(z.front().gotimer->interval()); }

// Loads the game as it stood before anything was queued, as the player's own save.
void loadSaved(Zelvo &z, const QStringList &lines)
{
    // The directory and the file in it are removed when this function returns, so the load has to
    // happen inside it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("before.wsg"));
    QFile f(path);
    // A failure here ends the program through qFatal, because a QVERIFY would merely return from
    // this helper and let the row continue without its load.
    if (!f.open(QIODevice::WriteOnly) || f.write(lim::wsg::encodeLines(lim::wsg::Lines(lines))) < 0)
        qFatal("cannot write %s", qPrintable(path));
    // Closing flushes the buffered text to disk; loading before that could read an incomplete
    // file.
    f.close();
    // A true result from load() means refusal, so success is the false case.
    if (z.load(path)) qFatal("the saved game was refused");
}

// Must stay above rows: objects at namespace scope in one file are initialised in order of
// definition, and the table copies this string.
const QString WindowLook = QStringLiteral("Это окно. Великолепная панорама!");

// Filled by position in the table below, so the order of the fields is part of the table's format.
struct Row {
    const char *name;
    int screen;
    int heroLeft, heroTop;
    // Queues an action and breaks its walk off; the walk left over then runs out.
    std::function<void(Zelvo &)> play;
    // Where it all ends: the scene in front, the hero's left, the messages.
    int endScreen;
    // Tells the outcomes apart: it shows that the second walk ran to its own goal, that a message
    // stopped the hero, or that a load put him back.
    int endLeft;
    // Compared as a whole, so an empty list demands that no message appeared at all.
    QStringList messages;
};

// clang-format off
const Row rows[] = {
    {"lily: the open cellar door, then the lily", ScreenLily, 284, 203,
     [](Zelvo &z) {
         // Zero stands for the open cellar, so that the click on the door has an entry to queue.
         z.state().podval_closed = 0;
         z.click("door");
         step(z);   // 254
         // The lily turns him round after one step: 284 -> 254 -> 284. Nothing may take him into
         // the cellar on the way.
         z.click("Lily");
     },
     ScreenLily, 284, {}},
    {"trash can: the wormlets called to, then the can", ScreenTrash, 250, 187,
     [](Zelvo &z) {
         z.select(ModeTalk);
         z.click("LWormlet");
         step(z);   // 220
         z.select(ModeWalk);
         // The can lies the other way, so he goes 250 -> 220 and back through 250 to 280.
         z.click("TrashCan");
     },
     ScreenTrash, 280, {}},
    {"high grass: the drunk talked to, then the grass", ScreenGrass, 20, 216,
     [](Zelvo &z) {
         z.select(ModeTalk);
         z.click("DrunkenWorm");
         step(z);   // 50
         z.select(ModeWalk);
         // Both walks lead the same way here, 20 -> 50 -> 80, so it is the new click and not a
         // change of direction that must drop the talk.
         z.click("Bgrass");
     },
     ScreenGrass, 80, {}},
    {"high grass: the beer given, then the grass", ScreenGrass, 20, 216,
     [](Zelvo &z) {
         // The beer is shown among the items before it is selected, so the cursor holds something
         // the player owns.
         z.chum().item("picBeer").show();
         z.select(ItemBeer);
         z.click("DrunkenWorm");
         step(z);
         z.select(ModeWalk);
         z.click("Bgrass");
     },
     ScreenGrass, 80, {}},
    {"old worm's house: the door, then the house", ScreenDedHouse, 300, 203,
     [](Zelvo &z) {
         z.click("door");
         step(z);   // 270
         // From 270 the new walk takes three more steps left, to 180, and he must stay outside.
         z.click("House");
     },
     ScreenDedHouse, 180, {}},
    {"sick worm's house: the door, then the house", ScreenIllWormHouse, 20, 211,
     [](Zelvo &z) {
         z.click("door");
         step(z);   // 50
         // From 50, nine steps reach 320 and a tenth would give 350, so the walk is cut off at
         // 348.
         z.click("House");
     },
     ScreenIllWormHouse, 348, {}},
    {"old worm's home: talk, then the radiator", ScreenDed, 300, 227,
     [](Zelvo &z) {
         z.select(ModeTalk);
         z.click("Ded");
         step(z);   // 270
         z.select(ModeWalk);
         // Nine steps of 30 take him from 270 to exactly 0.
         z.click("radiator");
     },
     ScreenDed, 0, {}},
    {"old worm's home: the pouch, then the radiator", ScreenDed, 300, 227,
     [](Zelvo &z) {
         z.chum().item("picSack").show();
         z.select(ItemSack);
         z.click("Ded");
         step(z);
         z.select(ModeWalk);
         z.click("radiator");
     },
     ScreenDed, 0, {}},
    {"sick worm's home: talk, then the cupboard", ScreenIllWorm, 288, 219,
     [](Zelvo &z) {
         z.select(ModeTalk);
         z.click("illwormbed");
         step(z);   // 258
         z.select(ModeWalk);
         // Eight steps left of 258 end at 18, away from the bed where the talk was to happen.
         z.click("cupboard");
     },
     ScreenIllWorm, 18, {}},
    {"sick worm's home: the medicine, then the bed walk", ScreenIllWorm, 288, 219,
     [](Zelvo &z) {
         z.select(ItemBeaker);
         z.click("illwormbed");
         step(z);   // 258
         z.select(ModeWalk);
         // The same hotspot is clicked again, now just to walk: 258 -> 288 -> 318 -> 348. He
         // arrives at the bed all the same, so reaching it must not be enough to hand over the
         // medicine.
         z.click("illwormbed");
     },
     ScreenIllWorm, 348, {}},
    {"sick worm's home: the medicine, then a look out of the window", ScreenIllWorm, 288, 219,
     [](Zelvo &z) {
         z.select(ItemBeaker);
         z.click("illwormbed");
         step(z);
         z.select(ModeLook);
         // Looking starts no new walk; the message itself stops him at 258, and the medicine must
         // be forgotten with the walk.
         z.click("window");
     },
     ScreenIllWorm, 258, {WindowLook}},
    {"load: the medicine on its way", ScreenIllWorm, 288, 219,
     [](Zelvo &z) {
         // Taken before the item is selected and the bed clicked, so the load returns him to 288
         // although he has already stepped to 258.
         const QStringList before = z.saver().gameLines().all();
         z.select(ItemBeaker);
         z.click("illwormbed");
         step(z);
         loadSaved(z, before);
     },
     ScreenIllWorm, 288, {}},
    {"load: talk to the sick worm on its way", ScreenIllWorm, 288, 219,
     [](Zelvo &z) {
         const QStringList before = z.saver().gameLines().all();
         z.select(ModeTalk);
         z.click("illwormbed");
         step(z);
         loadSaved(z, before);
     },
     ScreenIllWorm, 288, {}},
    {"load: the pouch on its way", ScreenDed, 300, 227,
     [](Zelvo &z) {
         z.chum().item("picSack").show();
         // The pouch is shown first so that the saved lines include it; otherwise the loaded game
         // would be without it.
         const QStringList before = z.saver().gameLines().all();
         z.select(ItemSack);
         z.click("Ded");
         step(z);
         loadSaved(z, before);
     },
     ScreenDed, 300, {}},
    {"load: talk to the old worm on its way", ScreenDed, 300, 227,
     [](Zelvo &z) {
         const QStringList before = z.saver().gameLines().all();
         z.select(ModeTalk);
         z.click("Ded");
         step(z);
         loadSaved(z, before);
     },
     ScreenDed, 300, {}},
    {"load: into the old worm's house", ScreenDedHouse, 300, 203,
     [](Zelvo &z) {
         // The step takes him to 270 and the load back to 300. An entry still queued would lead
         // him inside from a game in which the door was not clicked.
         const QStringList before = z.saver().gameLines().all();
         z.click("door");
         step(z);
         loadSaved(z, before);
     },
     ScreenDedHouse, 300, {}},
    {"load: into the sick worm's house", ScreenIllWormHouse, 20, 211,
     [](Zelvo &z) {
         const QStringList before = z.saver().gameLines().all();
         z.click("door");
         step(z);
         loadSaved(z, before);
     },
     ScreenIllWormHouse, 20, {}},
};
// clang-format on

} // namespace

class QueuedTest : public QObject {
    Q_OBJECT

private slots:
    void noActionOutlivesItsWalk_data()
    {
        QTest::addColumn<int>("row");
        // Only the index travels through the test column, since Row holds a std::function and is
        // not a registered Qt type. The test looks the row up again by it.
        for (int i = 0; i < int(std::size(rows)); ++i) QTest::newRow(rows[i].name) << i;
    }
    void noActionOutlivesItsWalk()
    {
        QFETCH(int, row);
        const Row &r = rows[row];
        Zelvo z;
        auto *main = z.game.MainForm;
        // The sick worm's medicine is ready, should a row carry it over.
        z.chum().item("picBeaker").show();
        z.state().bk_milk = z.state().bk_leaves = z.state().bk_powder = 1;
        // The scene change comes first, because play() clicks in the front scene and the row's
        // numbers count from this position.
        z.game.changeScene(z.game.scene(r.screen), {r.heroLeft, r.heroTop, "upright"});
        z.select(ModeWalk);
        r.play(z);
        // Lets the walk left over from play() reach its end, the point at which a forgotten action
        // would fire.
        z.walkOut();

        QCOMPARE(queued(z), QStringList());
        QVERIFY(!main->idea->isVisibleTo(main));
        QCOMPARE(int(z.state().CurrentScreen), r.endScreen);
        // The number in the state and the form in front are stored apart, so both are checked.
        QCOMPARE(z.game.front(), z.game.scene(r.endScreen));
        QCOMPARE(z.front().worm->left(), r.endLeft);
        QCOMPARE(z.messages(), r.messages);
        // No puzzle moved on: the people are where they were, the items unchanged.
        QVERIFY((*z.game.scene(ScreenGrass))[QStringLiteral("DrunkenWorm")].isVisible());
        QVERIFY((*z.game.scene(ScreenTrash))[QStringLiteral("LWormlet")].isVisible());
        QVERIFY(z.game.sceneAs<TIllWormHomeForm>(ScreenIllWorm)->illwormbed->isVisible());
        // A used beaker would be the trace of medicine given, while the boat key and the anchor
        // would show up as items gained.
        QVERIFY(z.chum().item("picBeaker").isVisible());
        QVERIFY(!z.chum().item("picBoatKey").isVisible());
        QVERIFY(!z.chum().item("picAnchor").isVisible());
        // One comparison covers the three talks; a single flag set to 1 already makes the sum
        // differ from 0.
        QCOMPARE(int(z.state().drunkenworm_talked) + int(z.state().ded_talked) + int(z.state().illworm_talked), 0);
    }
};

QTEST_MAIN(QueuedTest)
#include "zelvo_queued.moc"
