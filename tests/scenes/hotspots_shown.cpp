// Held Space shows every hotspot of the scene in front, exits as arrows;
// releasing it hides them; a hidden hotspot shows nothing.

#include "SceneEpisode.h"

#include "scene/HotspotOverlay.h"

#include <QtTest>

namespace {
#if defined(LIMBASTO_TEST_ZARI)
// The widget that receives the key presses. In this program the scene window in front takes them
// itself; in the other branch they are sent to MainForm.
QWidget &keyWindow(Episode::Fixture &z)
{
    return z.front();
}
lim::HotspotOverlay &overlay(Episode::Fixture &z) { return *z.front().hotspots; }
std::vector<lim::SceneTarget> targets(Episode::Fixture &z) { return z.front().targets(); }
lim::ImageComponent &part(Episode::Fixture &z, const char *name) { return (*z.front().canvas)[QLatin1String(name)]; }
const char *const hideable = "boulder";
#else
QWidget &keyWindow(Episode::Fixture &z)
{
    return *z.game.MainForm;
}
lim::HotspotOverlay &overlay(Episode::Fixture &z) { return *z.front().hotspots; }
std::vector<lim::SceneTarget> targets(Episode::Fixture &z) { return z.front().targets(); }
lim::ImageComponent &part(Episode::Fixture &z, const char *name) { return z.part(name); }
// Must name a hotspot that is visible in the scene a new game opens on, because the test expects
// it in the first list before hiding it.
const char *const hideable = "coconut";
#endif
QStringList names(const std::vector<lim::SceneTarget> &t)
{
    QStringList out;
    for (const auto &x : t) out << x.name;
    return out;
}
} // namespace

class HotspotsShownTest : public QObject {
    Q_OBJECT
private slots:
    void heldSpaceShowsTheTargets()
    {
        auto z = Episode::newGame();
        lim::HotspotOverlay &o = overlay(*z);
        QVERIFY(!o.isVisible());
        QTest::keyPress(&keyWindow(*z), Qt::Key_Space);
        QVERIFY(o.isVisible());
        const QStringList shown = names(o.shown());
        // List equality also checks the order, so the overlay has to keep the targets in the order
        // targets() gives them.
        QCOMPARE(shown, names(targets(*z)));
        // Two empty lists would pass the comparison above; an exit and an ordinary component are
        // therefore asked for by name.
        QVERIFY(shown.contains(QStringLiteral("right edge")));
        QVERIFY(shown.contains(QLatin1String(hideable)));
        QTest::keyRelease(&keyWindow(*z), Qt::Key_Space);
        QVERIFY(!o.isVisible());

        // Hidden between two presses, so the second press has to gather the targets afresh instead
        // of showing the earlier list.
        part(*z, hideable).hide();
        QTest::keyPress(&keyWindow(*z), Qt::Key_Space);
        QVERIFY(!names(o.shown()).contains(QLatin1String(hideable)));
        QTest::keyRelease(&keyWindow(*z), Qt::Key_Space);
    }
};

QTEST_MAIN(HotspotsShownTest)
#include "hotspots_shown.moc"
