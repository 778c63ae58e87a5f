// Episode 2 played from the palm to Trindle by clicks, saved after every step
// of the way. Each saved game, loaded into a new Zelvo, is the same game (the
// new Zelvo saves the very same file) and can be played on from there to the end.

#include "ZelvoFixture.h"

#include "IsleUnit.h"
#include "LockPanelUnit.h"
#include "Saver.h"

#include "SaveGameCheck.h"
#include "SaveGameFile.h"

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace ep2;

namespace {

// One move of the walkthrough: act drives the game, and done is asked right after it, once the
// walks and timers act has played out are over. The text in what is both the failure message and
// the name of the data row made from the step.
struct Step {
    const char *what;
    std::function<void(Zelvo &)> act;
    std::function<bool(Zelvo &)> done; // what must hold afterwards
    // Only go and enter set this. The trips down to the cellar and up the ladder change the scene
    // too but keep -1, so they count as puzzle steps and get a data row of their own.
    int arrival = -1;                  // a step that only takes the hero to this scene
};

bool on(Zelvo &z, int screen) { return z.game.front() == z.game.scene(screen); }
// An item belongs to the hero when its picture in the case is visible. Steps that use an item up
// check the opposite, as with the cork and the hose.
bool owns(Zelvo &z, const char *picture) { return z.chum().item(QString::fromLatin1(picture)).isVisible(); }

// Off the scene's left or right edge, in walk mode.
std::function<void(Zelvo &)> walkOff(bool right)
{
    // The previous step may have left a hand or an item as the cursor, so walk mode is selected
    // first. The click only sets the hero walking; walkOut then has to finish the walk before done
    // looks at the front scene.
    return [right](Zelvo &z) {
        z.select(ModeWalk);
        z.clickAt({right ? 505 : 5, 345});
        z.walkOut();
    };
}
// A click on a hotspot in a mode or with an item; any walk it starts is walked out.
std::function<void(Zelvo &)> use(int mode, const char *hotspot)
{
    // The lambda keeps the bare pointer, not a copy of the name. That holds because the callers
    // pass string literals, which outlive the static list of steps. The mode may be a Mode or an
    // Item constant, since both end up in select.
    return [mode, hotspot](Zelvo &z) {
        z.select(mode);
        z.click(hotspot);
        z.walkOut();
    };
}
// Steps that only take the hero elsewhere: off an edge, or in at a door.
Step go(const char *what, bool right, int screen)
{
    // The screen number goes in twice: captured by the check that the hero got there, and as
    // arrival, which lets the data function drop repeated visits.
    return {what, walkOff(right), [screen](Zelvo &z) { return on(z, screen); }, screen};
}
Step enter(const char *what, const char *door, int screen)
{
    return {what, use(ModeWalk, door), [screen](Zelvo &z) { return on(z, screen); }, screen};
}

// An item of the case used on another in the case.
std::function<void(Zelvo &)> combine(int item, const char *picture)
{
    return [item, picture](Zelvo &z) {
        // The item in hand is written straight into the saved state rather than chosen with
        // select, so the following click on the second item finds it already in use.
        z.state().CursorMode = std::uint8_t(item);
        z.clickItem(QString::fromLatin1(picture));
    };
}

const QList<Step> &walkthrough()
{
    // Built once, on the first call, and shared by both tests. The order is a chain of
    // dependencies: the lace must be cut before the magnet is tied to it, and the screw found
    // before it goes into the cooler. A step's index also fixes its file: the game before step i
    // is saved as i.wsg and the game after it as i + 1, so inserting a step renumbers what
    // follows.
    static const QList<Step> steps = {
        {"palm: take the coconut", use(ModeTake, "coconut"), [](Zelvo &z) { return owns(z, "picCoconut"); }},
        go("to the sea", false, ScreenSea),
        {"sea: take the magnet", use(ModeTake, "magnet"), [](Zelvo &z) { return owns(z, "picMagnet"); }},
        go("to the palm", true, ScreenPalm),
        go("to the sick worm's house", true, ScreenIllWormHouse),
        go("to the trash can", true, ScreenTrash),
        {"trash: the boot out of the can", use(ModeTake, "TrashCan"), [](Zelvo &z) { return owns(z, "picBoot"); }},
        {"trash: shout at the wormlets", use(ModeTalk, "LWormlet"),
         [](Zelvo &z) { return !z.game.scene(ScreenTrash)->component("LWormlet")->isVisible(); }},
        {"trash: take the bottle", use(ModeTake, "bottle"), [](Zelvo &z) { return owns(z, "picBeer") && owns(z, "picCork"); }},
        {"case: cut the lace off the boot", combine(ItemKnife, "picBoot"), [](Zelvo &z) { return owns(z, "picRope"); }},
        {"case: tie the magnet to the lace", combine(ItemRope, "picMagnet"), [](Zelvo &z) { return owns(z, "picRopMagnet"); }},
        go("to the old worm's house", true, ScreenDedHouse),
        enter("in at the old worm's door", "door", ScreenDed),
        {"old worm: his story", use(ModeTalk, "Ded"), [](Zelvo &z) { return z.state().ded_talked == 1; }},
        go("out of the old worm's home", false, ScreenDedHouse),
        go("to the lily", true, ScreenLily),
        go("to the high grass", true, ScreenGrass),
        {"grass: the magnet through the grass", use(ItemRopMagnet, "Bgrass"),
         [](Zelvo &z) { return owns(z, "picScrew") && owns(z, "picPodvalKey"); }},
        {"grass: beer for the drunk", use(ItemBeer, "DrunkenWorm"), [](Zelvo &z) { return owns(z, "picBeaker"); }},
        go("to the lab tree", true, ScreenLabTree),
        enter("into the lab", "Lab", ScreenLab),
        {"lab: straighten the casing", use(ModeTake, "cooler"), [](Zelvo &z) { return z.state().cooler_x == 2; }},
        {"lab: the screw into the cooler", use(ItemScrew, "cooler"), [](Zelvo &z) { return z.state().cooler_x == 4; }},
        {"lab: the key into the acid", use(ItemPodvalKey, "HCl"), [](Zelvo &z) { return z.state().key_rusty == 0; }},
        {"lab: the cork into the tank", use(ItemCork, "bak"), [](Zelvo &z) { return !owns(z, "picCork"); }},
        go("out to the lab tree", false, ScreenLabTree),
        go("to the high grass", false, ScreenGrass),
        go("to the lily", false, ScreenLily),
        {"lily: the clean key opens the cellar", use(ItemPodvalKey, "door"), [](Zelvo &z) { return z.state().podval_closed == 0; }},
        {"lily: down into the cellar", [](Zelvo &z) { use(ModeWalk, "door")(z); z.fp.clock->advance(1000); },
         [](Zelvo &z) { return on(z, ScreenPodval); }},
        {"cellar: search the table", use(ModeTake, "table"), [](Zelvo &z) { return owns(z, "picScrewdriver") && owns(z, "picSack"); }},
        {"cellar: up the ladder", [](Zelvo &z) { use(ModeWalk, "ladder")(z); z.fp.clock->advance(17 * 300); },
         [](Zelvo &z) { return on(z, ScreenLily); }},
        {"lily: pollen into the cup", use(ItemBeaker, "Lily"), [](Zelvo &z) { return z.state().bk_powder == 1; }},
        {"case: holes in the coconut", combine(ItemScrewdriver, "picCoconut"), [](Zelvo &z) { return owns(z, "PicHoleCoconut"); }},
        {"case: coconut milk into the cup", combine(ItemHoleCoconut, "picBeaker"), [](Zelvo &z) { return z.state().bk_milk == 1; }},
        go("to the old worm's house", false, ScreenDedHouse),
        enter("in at the old worm's door", "door", ScreenDed),
        {"old worm: the pouch for the hook", use(ItemSack, "Ded"), [](Zelvo &z) { return owns(z, "picAnchor"); }},
        go("out of the old worm's home", false, ScreenDedHouse),
        go("to the lily", true, ScreenLily),
        go("to the high grass", true, ScreenGrass),
        go("to the lab tree", true, ScreenLabTree),
        {"lab tree: the hook into the crown", use(ItemAnchor, "leaves"), [](Zelvo &z) { return owns(z, "picLeaves"); }},
        {"case: leaf juice into the cup", combine(ItemLeaves, "picBeaker"), [](Zelvo &z) { return z.state().bk_leaves == 1; }},
        go("to the high grass", false, ScreenGrass),
        go("to the lily", false, ScreenLily),
        go("to the old worm's house", false, ScreenDedHouse),
        go("to the trash can", false, ScreenTrash),
        go("to the sick worm's house", false, ScreenIllWormHouse),
        enter("in at the sick worm's door", "door", ScreenIllWorm),
        {"sick worm: the medicine", use(ItemBeaker, "illwormbed"), [](Zelvo &z) { return owns(z, "picBoatKey"); }},
        {"sick worm's cupboard: the hose", use(ModeTake, "cupboard"), [](Zelvo &z) { return owns(z, "picTubing"); }},
        go("out of the sick worm's home", false, ScreenIllWormHouse),
        go("to the trash can", true, ScreenTrash),
        go("to the old worm's house", true, ScreenDedHouse),
        go("to the lily", true, ScreenLily),
        go("to the high grass", true, ScreenGrass),
        go("to the lab tree", true, ScreenLabTree),
        enter("into the lab", "Lab", ScreenLab),
        {"lab: the hose from tank to cooler", use(ItemTubing, "bak"), [](Zelvo &z) { return !owns(z, "picTubing"); }},
        {"lab: tighten the screw", use(ItemScrewdriver, "cooler"), [](Zelvo &z) { return z.state().cooler_x == 8; }},
        {"lab: the still runs", [](Zelvo &z) { use(ModeTake, "switchoff")(z); z.fp.clock->advance(100 * 130); },
         [](Zelvo &z) { return z.state().have_petrol == 1; }},
        {"lab: take the fuel", use(ModeTake, "Can"), [](Zelvo &z) { return owns(z, "picCan"); }},
        go("out to the lab tree", false, ScreenLabTree),
        go("to the high grass", false, ScreenGrass),
        go("to the lily", false, ScreenLily),
        go("to the old worm's house", false, ScreenDedHouse),
        go("to the trash can", false, ScreenTrash),
        go("to the sick worm's house", false, ScreenIllWormHouse),
        go("to the palm", false, ScreenPalm),
        go("to the sea", false, ScreenSea),
        {"sea: aboard", use(ModeTake, "boat"), [](Zelvo &z) { return z.state().onboard == 1; }},
        {"sea: fuel into the tank", use(ItemCan, "boat"), [](Zelvo &z) { return z.state().petrol_loaded == 1; }},
        {"sea: untie the boat", use(ModeTake, "knecht"),
         [](Zelvo &z) { return z.game.scene(ScreenSea)->component("HiddenKnecht")->isVisible(); }},
    };
    return steps;
}

// From the untied boat to Trindle: no saving there any more.
void sailToTheEnd(Zelvo &z)
{
    // Needs the boat untied and fuelled and the boat key in the case, which is how the last step
    // of the walkthrough leaves the game.
    use(ItemBoatKey, "boatseparated")(z);
    // The crossing lasts 22 ticks of 100 ms, and the last one brings the isle to the front. One
    // tick less and the sea would still be showing.
    z.fp.clock->advance(22 * 100);
    QVERIFY(z.game.front() == z.game.IsleForm);
    // The save button is off from here on, which is why the list of saved steps stops at the
    // untied boat.
    QVERIFY(!z.game.MainForm->savepoint->isEnabled());
    z.fp.clock->advance(21 * 100);
    z.select(ModeWalk);
    z.clickAt({250, 330}); // ashore
    z.select(ModeTake);
    // The first click on the door opens the lock panel as a modal window, so the click does not
    // return until the panel is closed. The second lambda acts on the panel in the meantime.
    z.whileModal([&] { z.click("door"); }, [&](QWidget *) { z.game.fmLockPanel->cheatClick(); });
    // With the lock dealt with, the door needs another click. The 2200 ms after it lead up to the
    // launch and the quit.
    z.click("door");
    z.fp.clock->advance(22 * 100);
    // The fixture's launcher and process only record what they are asked to do, so the test can
    // count exactly one launch and one quit without ending itself.
    QCOMPARE(z.fp.launcher->launches.size(), 1);
    QCOMPARE(z.fp.launcher->launches.first().program, "Trindle.exe");
    QCOMPARE(z.fp.process->quits, 1);
}

// Plays steps from `first` on and sails off; false when a step did not do what it should.
void playOn(Zelvo &z, int first)
{
    const QList<Step> &steps = walkthrough();
    // The number of steps already played is also the index of the next one. With first equal to
    // the size of the list no step is left, and only the sailing is played.
    for (int i = first; i < steps.size(); ++i) {
        steps[i].act(z);
        // A failed check returns from playOn at once, so the boat is not sailed from a game that
        // has gone astray.
        QVERIFY2(steps[i].done(z), steps[i].what);
    }
    sailToTheEnd(z);
}

// Saves the game, then reads the file back by the same rule as the load button and insists on
// Restore. The lines are returned so that callers can compare whole files.
QStringList saveAndCheck(Zelvo &z, const QString &path)
{
    z.save(path);
    const lim::wsg::ReadResult r = lim::wsg::readFile(path);
    // QVERIFY contains a plain return and cannot be used in a function with a result, so a refused
    // file ends the whole test program through qFatal.
    if (r.status != lim::wsg::ReadStatus::Read
        || lim::wsg::loadButtonRule(lim::wsg::Layout::Type2, r.lines).action != lim::wsg::LoadAction::Restore)
        qFatal("the game wrote a file it would refuse: %s", qPrintable(path));
    return r.lines.all();
}

} // namespace

// The slots depend on their order. Qt Test runs them as declared, so theWholeWay fills m_dir and
// m_saved before fromEverySavedStep starts from those files. Swapping them, or running the second
// alone, stops at the size check.
class WalkthroughSaveTest : public QObject {
    Q_OBJECT

private slots:
    void theWholeWay();
    void fromEverySavedStep_data();
    void fromEverySavedStep();

private:
    // Lives as long as the test object, so the files of the first test are still there for each
    // row of the second.
    QTemporaryDir m_dir;
    QStringList m_saved; // the file saved after each step: [0] before the first
};

void WalkthroughSaveTest::theWholeWay()
{
    // Saving along the way changes nothing of the game being played.
    Zelvo z;
    // A file's lines are joined into one string, so each save is a single entry and two saves
    // compare with one QCOMPARE.
    m_saved = {saveAndCheck(z, m_dir.filePath("0.wsg")).join('|')};
    const QList<Step> &steps = walkthrough();
    for (int i = 0; i < steps.size(); ++i) {
        steps[i].act(z);
        QVERIFY2(steps[i].done(z), steps[i].what);
        m_saved << saveAndCheck(z, m_dir.filePath(QStringLiteral("%1.wsg").arg(i + 1))).join('|');
        // Each step must leave a trace in the file, or loading would lose it. After the first step
        // the list has two entries, so value(0), the new game, is the one compared with.
        QVERIFY2(m_saved.last() != m_saved.value(m_saved.size() - 2), steps[i].what);
    }
    sailToTheEnd(z);
}

void WalkthroughSaveTest::fromEverySavedStep_data()
{
    // Every puzzle step, and the first arrival on each scene.
    QTest::addColumn<int>("step");
    QTest::newRow("new game") << 0;
    QSet<int> arrived;
    for (int i = 0; i < walkthrough().size(); ++i) {
        const Step &s = walkthrough()[i];
        if (s.arrival >= 0) {
            // The start at the palm is not counted as an arrival. The first walk back there, at
            // index 3, therefore still gets a row, with step 4, and later returns to the palm are
            // skipped.
            if (arrived.contains(s.arrival)) continue;
            arrived.insert(s.arrival);
        }
        // The value is the number of steps played, which names the file to load and is also the
        // index where play resumes.
        QTest::newRow(s.what) << i + 1;
    }
}

void WalkthroughSaveTest::fromEverySavedStep()
{
    QFETCH(int, step);
    // There is one save more than there are steps, because of the new game at [0]. A step whose
    // done fails leaves the list short, and this says so plainly instead of failing on a file that
    // was never written.
    QVERIFY2(m_saved.size() == walkthrough().size() + 1, "the whole way was not played");
    Zelvo z;
    // An accepted file makes load answer false, and no message may appear either.
    QVERIFY(!z.load(m_dir.filePath(QStringLiteral("%1.wsg").arg(step))));
    QVERIFY(z.messages().isEmpty());
    // Saved again before anything is played, so a difference can only come from loading or saving.
    // The copy has its own name and leaves the numbered files alone for the other rows.
    QCOMPARE(saveAndCheck(z, m_dir.filePath("again.wsg")).join('|'), m_saved[step]);
    playOn(z, step);
}

QTEST_MAIN(WalkthroughSaveTest)
#include "zelvo_save_walkthrough.moc"
