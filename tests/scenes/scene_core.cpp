// The scene core both scene episodes answer clicks with: which item answer
// counts, what a scene's action takes the place of, the answer to an item a
// row does not list, rows that change with the puzzle, named lines, and a
// scene built from its table of components.

#include "scene/ActionPanel.h"
#include "scene/Art.h"
#include "scene/SceneCanvas.h"
#include "scene/SceneComponents.h"
#include "scene/SceneDispatcher.h"

#include <QtTest>

namespace {

// Item codes travel in the same int as ModeLook, ModeTake and ModeTalk when a hotspot is clicked,
// so none of them may equal a mode.
constexpr int Knife = 5, Rope = 7, Beer = 12;

// Rope stands in both item answers so that First and Last give different texts, Knife only in the
// first, and Beer in neither, which makes it the unlisted item. The two "story" lines are kept
// apart by "once" to show that lines are gathered by name and not by position.
const lim::HotspotAnswers bench = {
    "bench",
    "a bench",
    "the bench is silent",
    nullptr, // the scene acts, or says nothing
    nullptr,
    {{{Knife, Rope}, "a knife or a rope"}, {{Rope}, "a rope"}},
    nullptr,
    {{"story", "first"}, {"once", "only"}, {"story", "second"}},
};
// The text after the item answers is the row's own refusal. It is spoken through the say rule in
// place of the call to unlistedItem.
const lim::HotspotAnswers benchRefusing = {
    "bench",
    "a bench",
    nullptr,
    nullptr,
    nullptr,
    {{{Knife}, "a knife"}},
    "no use",
};

// What the episode's rules were asked to do.
struct Heard {
    QStringList said;
    int unlisted = 0;
};

// Both rules keep a reference to heard, so it must outlive the dispatcher; each test declares it
// first. With answersUnlisted false the unlistedItem rule stays empty.
lim::SceneDispatcher dispatcher(lim::ItemMatch match, Heard &heard, bool answersUnlisted = true)
{
    lim::SceneDispatcher::Rules rules{match, [&heard](const QString &text) { heard.said << text; }, {}};
    if (answersUnlisted) rules.unlistedItem = [&heard] { ++heard.unlisted; };
    return lim::SceneDispatcher(rules);
}

const lim::HotspotAnswers ground = {"ground", "the ground"};
// Both rows carry the name "door", so only their addresses or their look texts tell them apart.
const lim::HotspotAnswers shut = {"door", "shut"};
const lim::HotspotAnswers open = {"door", "open"};

} // namespace

class SceneCoreTest : public QObject {
    Q_OBJECT
private slots:
    void aClickAnswersFromTheRow_data()
    {
        QTest::addColumn<bool>("last");
        QTest::addColumn<bool>("refusing");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<int>("unlisted");
        QTest::newRow("look") << false << false << int(lim::ModeLook) << QStringList{"a bench"} << 0;
        QTest::newRow("no take text: silence, no refusal") << false << false << int(lim::ModeTake) << QStringList{} << 0;
        QTest::newRow("two answers list the rope, the first counts") << false << false << Rope << QStringList{"a knife or a rope"} << 0;
        QTest::newRow("two answers list the rope, the last counts") << true << false << Rope << QStringList{"a rope"} << 0;
        // Last means the last answer that lists the item, not the last in the row: Knife is
        // missing from the second answer, so the first still speaks.
        QTest::newRow("one answer lists the knife") << true << false << Knife << QStringList{"a knife or a rope"} << 0;
        QTest::newRow("an unlisted item: the episode's answer") << false << false << Beer << QStringList{} << 1;
        QTest::newRow("an unlisted item: the row's own refusal") << true << true << Beer << QStringList{"no use"} << 0;
    }
    void aClickAnswersFromTheRow()
    {
        QFETCH(bool, last);
        QFETCH(bool, refusing);
        QFETCH(int, mode);
        QFETCH(QStringList, said);
        QFETCH(int, unlisted);
        Heard heard;
        const auto d = dispatcher(last ? lim::ItemMatch::Last : lim::ItemMatch::First, heard);
        // A click either speaks or counts as unlisted in these rows, never both, which is why the
        // two results are checked together.
        d.click(refusing ? benchRefusing : bench, mode);
        QCOMPARE(heard.said, said);
        QCOMPARE(heard.unlisted, unlisted);
    }

    // The rule is empty here, so the dispatcher has to notice that before calling it; the click on
    // an unlisted item then ends in silence.
    void withoutAnAnswerToUnlistedItemsTheyGetNone()
    {
        Heard heard;
        const auto d = dispatcher(lim::ItemMatch::First, heard, false);
        d.click(bench, Beer);
        QVERIFY(heard.said.isEmpty());
    }

    // Actions are keyed by hotspot name and mode together. Beer is unlisted in the bench row, so
    // its action must also keep unlistedItem from being called.
    void theScenesActionTakesThePlaceOfTheRowsAnswer()
    {
        Heard heard;
        auto d = dispatcher(lim::ItemMatch::Last, heard);
        int looked = 0, cut = 0;
        d.act(QStringLiteral("bench"), lim::ModeLook, [&] { ++looked; });
        d.act(QStringLiteral("bench"), Beer, [&] { ++cut; });
        // The later clicks each share one half of this key, bench with ModeTalk and ground with
        // ModeLook. A lookup by name alone or by mode alone would run this action and fail the
        // test.
        d.act(QStringLiteral("ground"), lim::ModeTalk, [] { QFAIL("an action of another hotspot ran"); });
        d.click(bench, lim::ModeLook);
        d.click(bench, Beer);
        QCOMPARE(looked, 1);
        QCOMPARE(cut, 1);
        QVERIFY(heard.said.isEmpty());
        QCOMPARE(heard.unlisted, 0);
        // Only that hotspot in that mode.
        d.click(bench, lim::ModeTalk);
        d.click(ground, lim::ModeLook);
        QCOMPARE(heard.said, (QStringList{"the bench is silent", "the ground"}));
        // Rope has an answer in the row but no action, and runAction reports only whether an
        // action ran, so it returns false.
        QVERIFY(!d.runAction(QStringLiteral("bench"), Rope));
    }

    void aRowThatChangesWithThePuzzle()
    {
        Heard heard;
        auto d = dispatcher(lim::ItemMatch::First, heard);
        bool opened = false;
        // The condition is a callback read each time current() is asked, so changing the variable
        // is enough to switch rows and nothing has to be registered again.
        d.changesWhen(QStringLiteral("door"), [&] { return opened; });
        // Compared by address, since current() has to return one of the very rows it was handed
        // and not a copy.
        QCOMPARE(&d.current(shut, &open), &shut);
        opened = true;
        QCOMPARE(&d.current(shut, &open), &open);
        // With no second row and no condition for its name, a hotspot keeps the row it has.
        QCOMPARE(&d.current(ground, nullptr), &ground);
    }

    void namedLinesInTheirOrder()
    {
        QCOMPARE(lim::lines(bench, "story"), (QStringList{"first", "second"}));
        QCOMPARE(lim::line(bench, "once"), QStringLiteral("only"));
    }

    // Checks the table's defaults, the stacking and the late drawing on one canvas. The rows
    // overlap on purpose, so the hit tests depend on which components take clicks.
    void aSceneBuiltFromItsTable()
    {
        lim::PictureStore store;
        store.add(QStringLiteral("plain"), QStringLiteral(":/shared/dialogs/savegame_close.svg"));
        store.add(QStringLiteral("other"), QStringLiteral(":/shared/dialogs/savegame_load.svg"));
        // clang-format off
        const lim::SceneComponent table[] = {
            lim::background(ground, "plain", lim::WhenSeen),
            lim::hotspot(bench, {10, 10, 100, 50}, "plain", lim::Centered | lim::Transparent),
            lim::hero({20, 0}, "plain"),
            lim::sprite("cover", {10, 10, 30, 30}, "other", lim::NoClicks | lim::WhenSeen),
            lim::hotspot(shut, {200, 10, 40, 40}, "other", lim::Hidden | lim::WhenSeen),
        };
        // clang-format on
        lim::SceneCanvas canvas;
        // The order of the rows is the stacking order: a later row lies over the earlier ones, so
        // the background has to come first.
        for (const lim::SceneComponent &row : table) lim::addComponent(canvas, store, row);

        QStringList order;
        for (const auto &c : canvas.components()) order << c->name();
        // The hero's row gives no name, yet its component is found as "worm".
        QCOMPARE(order, (QStringList{"ground", "bench", "worm", "cover", "door"}));
        lim::ImageComponent &bg = canvas[QStringLiteral("ground")], &b = canvas[QStringLiteral("bench")];
        lim::ImageComponent &worm = canvas[QStringLiteral("worm")], &cover = canvas[QStringLiteral("cover")];
        lim::ImageComponent &door = canvas[QStringLiteral("door")];
        // The background row gives no rectangle; it fills the whole 510 x 360 scene.
        QCOMPARE(bg.rect(), QRect(0, 0, 510, 360));
        QCOMPARE(b.draw(), lim::ImageComponent::Draw::Centered);
        QVERIFY(b.transparent());
        QCOMPARE(b.picture(), store.picture(QStringLiteral("plain")));
        // The hero's row gives only its top left corner, 20, 0; the size of 160 x 139 is supplied
        // by hero().
        QCOMPARE(worm.rect(), QRect(20, 0, 160, 139));
        QVERIFY(worm.transparent() && !worm.isEnabled());
        QVERIFY(!door.isVisible());
        // The hero and the cover take no clicks: they reach the bench beneath.
        QCOMPARE(canvas.hitTest({25, 15}), &b);
        // The point 205, 15 is inside the door's rectangle, but the door is hidden, so the click
        // falls through to the background.
        QCOMPARE(canvas.hitTest({205, 15}), &bg);

        // Drawn when seen: none until then, and a picture given meanwhile stays.
        QVERIFY(bg.picture().isNull() && cover.picture().isNull() && door.picture().isNull());
        const QImage given = store.picture(QStringLiteral("plain"));
        // The door's row names "other", so giving it "plain" makes it visible in the last check if
        // dressing replaced a picture that was already there.
        door.setPicture(given);
        // Fills in the rows marked WhenSeen that still have no picture; the door is hidden but
        // already has one, and keeps it.
        lim::dressWhenSeen(canvas, store, table);
        QCOMPARE(bg.picture(), store.picture(QStringLiteral("plain")));
        QCOMPARE(cover.picture(), store.picture(QStringLiteral("other")));
        QCOMPARE(door.picture(), given);
    }
};

QTEST_MAIN(SceneCoreTest)
#include "scene_core.moc"
