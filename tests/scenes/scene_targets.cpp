// The list of what a player can click on a scene: its order, what it leaves
// out, and that each target's press point reaches that target.

#include "scene/SceneCanvas.h"
#include "scene/SceneComponents.h"
#include "scene/SceneTargets.h"

#include <QtTest>

namespace {

// Builds a small scene from one table of rows and checks what sceneTargets lists for it. The same
// table fills the canvas and is handed to sceneTargets, so a row, its component and its target are
// matched by name. Scene notes in pressed whose handler ran, which lets a test press a target's
// point and see what received it. Each test starts from a fresh Scene, so a component hidden,
// disabled or moved in one case does not carry over to the next.
const lim::HotspotAnswers ground = {"ground"};
const lim::HotspotAnswers sky = {"sky"}, tree = {"tree"}, house = {"house"}, door = {"door"}, well = {"well"},
                          hatch = {"hatch"}, mouse = {"mouse"}, lamp = {"lamp"}, post = {"post"};

// Back to front.
const lim::SceneComponent rows[] = {
    lim::background(ground, nullptr),
    lim::hotspot(sky, {0, 0, 510, 100}),
    lim::hotspot(house, {300, 120, 160, 200}),
    lim::hotspot(door, {340, 220, 60, 100}, nullptr, lim::Door),
    lim::hotspot(tree, {40, 110, 80, 220}),
    lim::hotspot(well, {200, 150, 60, 60}),
    lim::hotspot(hatch, {200, 300, 40, 40}, nullptr, lim::Hidden),
    lim::hotspot(mouse, {260, 300, 30, 30}),
    lim::hotspot(lamp, {210, 160, 30, 30}),  // in front of the well: the well is reached around it
    lim::hotspot(post, {350, 230, 20, 20}),  // no handler: only drawn
    lim::hero({150, 200}, nullptr),          // never a target
    lim::sprite("cloud", {100, 10, 60, 40}), // nor is a sprite
};

// The press handlers keep a pointer to the Scene, so it has to stay where it was constructed while
// its canvas is in use.
struct Scene {
    lim::SceneCanvas canvas;
    QStringList pressed;
    Scene()
    {
        canvas.resize(510, 360);
        for (const lim::SceneComponent &row : rows) {
            lim::ImageComponent &c = canvas.add(QString::fromLatin1(row.name), row.rect);
            if (row.style & lim::Hidden) c.hide();
            if (row.style & lim::NoClicks) c.setEnabled(false);
            // Without a handler the post still shows and overlaps the door, yet must not be
            // listed.
            if (row.kind == lim::ComponentKind::Sprite || qstrcmp(row.name, "post") == 0) continue;
            c.onMouseDown = [this, name = c.name()](Qt::MouseButton, QPoint) { pressed << name; };
        }
    }
    lim::SceneEdges edges(bool left = true, bool right = true) const
    {
        // An edge left as an empty QRect yields no exit. The ground goes along because the exits
        // depend on it being shown.
        lim::SceneEdges e{canvas.component(QStringLiteral("ground")), {}, {}};
        if (left) e.left = QRect(0, 0, 10, 360);
        if (right) e.right = QRect(500, 0, 10, 360);
        return e;
    }
    QStringList names(const lim::SceneEdges &e) const
    {
        QStringList out;
        for (const lim::SceneTarget &t : lim::sceneTargets(canvas, rows, e)) out << t.name;
        return out;
    }
};

} // namespace

class SceneTargetsTest : public QObject {
    Q_OBJECT
private slots:
    void readingOrderWithTheExitsAtTheEnds()
    {
        // Left to right also goes by the middles: the lamp (210 + 15 = 225) comes before the well
        // (200 + 30 = 230), though the well's left side is further left. The middles' heights are
        // 175, 180, 220 and 220 in the first row, 270 and 315 in the next.
        Scene s;
        // Rows by the middles' height, each from the left: the lamp, the well,
        // the tree and the house make one row, the door and the mouse the next.
        QCOMPARE(s.names(s.edges()), QStringList({"left edge", "sky", "tree", "lamp", "well", "house", "mouse", "door",
                                                  "right edge"}));
        QCOMPARE(s.names(s.edges(false, false)), QStringList({"sky", "tree", "lamp", "well", "house", "mouse", "door"}));
    }

    void eachPressReachesItsTarget()
    {
        Scene s;
        const auto targets = lim::sceneTargets(s.canvas, rows, s.edges());
        for (const lim::SceneTarget &t : targets) {
            s.pressed.clear();
            s.canvas.press(t.press);
            // An edge is no component of its own, so its press must land on the ground. The sky
            // covers the top 100 pixels of both edges, so the point has to lie below that.
            const QString reached = t.walks() && t.kind != lim::TargetKind::Door ? QStringLiteral("ground") : t.name;
            // Comparing the whole list also fails if a second handler runs, such as the house
            // behind the door.
            QCOMPARE(s.pressed, QStringList{reached});
            QVERIFY2(t.rect.contains(t.press), qPrintable(t.name));
        }
        QCOMPARE(targets.front().kind, lim::TargetKind::ExitLeft);
        QCOMPARE(targets.back().kind, lim::TargetKind::ExitRight);
        for (const lim::SceneTarget &t : targets)
            QCOMPARE(t.kind == lim::TargetKind::Door, t.name == QLatin1String("door"));
    }

    void whatCannotBeClickedGivesNothing_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("gone");
        QTest::newRow("hidden") << "hide mouse"
                                << "mouse";
        QTest::newRow("disabled") << "disable mouse"
                                  << "mouse";
        QTest::newRow("covered whole") << "cover well"
                                       << "well";
        QTest::newRow("the edge covered whole") << "cover left edge"
                                                << "left edge";
        QTest::newRow("no scene picture, no exits") << "hide ground"
                                                    << "right edge";
    }
    void whatCannotBeClickedGivesNothing()
    {
        QFETCH(QString, change);
        QFETCH(QString, gone);
        Scene s;
        // Listed before the change, so a misspelt name cannot pass the check for absence below.
        QVERIFY(s.names(s.edges()).contains(gone));
        if (change == QLatin1String("hide mouse")) s.canvas[QStringLiteral("mouse")].hide();
        if (change == QLatin1String("disable mouse")) s.canvas[QStringLiteral("mouse")].setEnabled(false);
        // Spans 195 to 264 across and 145 to 214 down, past the well on every side, so no rim is
        // left to press.
        if (change == QLatin1String("cover well")) s.canvas[QStringLiteral("lamp")].setRect({195, 145, 70, 70});
        if (change == QLatin1String("cover left edge")) s.canvas[QStringLiteral("tree")].setRect({0, 0, 12, 360});
        if (change == QLatin1String("hide ground")) s.canvas[QStringLiteral("ground")].hide();
        QVERIFY(!s.names(s.edges()).contains(gone));
        // A hidden hotspot shown again comes back, in its place.
        s.canvas[QStringLiteral("hatch")].show();
        QVERIFY(s.names(s.edges()).contains(QStringLiteral("hatch")));
    }
};

QTEST_MAIN(SceneTargetsTest)
#include "scene_targets.moc"
