// Trindle at ×2 (run with QT_SCALE_FACTOR=2): the chase window grabbed is
// twice its size in device pixels and shows the river, the bank tiles and the
// boats as their SVGs rendered directly at 2×; the steering pointers are drawn
// at 2× with their hot spots where they were. (The chase's own tests run at ×2
// too: steering and hits keep to the logical grid.)

#include "TrindleFixture.h"

#include "scene/Art.h"

using namespace ep3test;

// Named, not anonymous: the tests' lambdas capture these, and the test
// programs are built in batches.
namespace trindlex2 {

QImage svgAt2(const QString &resource, QSize size)
{
    return lim::renderSvg(resource, size, 2).convertToFormat(QImage::Format_ARGB32);
}

struct Match {
    int compared = 0;
    int differing = 0;
};

// Compares `shot` at device point `at` with `svg` wherever the SVG is opaque
// (where it is not, the picture beneath shows through) and nothing lies over it.
Match opaquePixels(const QImage &shot, QPoint at, const QImage &svg, const QRegion &covered)
{
    Match m;
    for (int y = 0; y < svg.height(); ++y)
        for (int x = 0; x < svg.width(); ++x) {
            const QRgb want = svg.pixel(x, y);
            const QPoint p = at + QPoint(x, y);
            // The last column of tiles reaches past the window's edge.
            if (qAlpha(want) != 255 || covered.contains(p) || !shot.rect().contains(p)) continue;
            ++m.compared;
            if (shot.pixel(p) != want) ++m.differing;
        }
    return m;
}

QString tileOf(int v)
{
    switch (v) {
    case 2: return QStringLiteral("Bush");
    case 3: return QStringLiteral("Tree");
    case 4: return QStringLiteral("Spot");
    default: return QStringLiteral("Grass");
    }
}

} // namespace trindlex2

using namespace trindlex2;

class TestTrindleX2 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void chaseDrawnFromItsSvgAt2_data()
    {
        QTest::addColumn<QString>("what");
        for (const char *w : {"river", "bank tiles", "player's boat", "bandits' boat", "mine"}) QTest::newRow(w) << QString::fromUtf8(w);
    }

    void chaseDrawnFromItsSvgAt2()
    {
        QFETCH(QString, what);
        Ep3 t;
        ep3::TWorkForm &w = t.w();
        // Every scenery value 1 or 2: grass and bushes outside, edge tiles 1 and 2.
        t.fake.random->script = {0, 1, 1, 0, 1, 0};
        t.startChase();
        t.advance(1200); // a mine out on the river, the banks scrolled

        const QImage shot = w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shot.size(), w.size() * 2);
        QCOMPARE(shot.devicePixelRatio(), 2.0);

        // The labels and gauges over the lower bank, in device pixels.
        QRegion widgets;
        for (const QWidget *c : w.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (c != w.canvas && c->isVisible()) widgets += QRect(c->pos() * 2, c->size() * 2);

        Match m;
        auto add = [&m](Match more) {
            m.compared += more.compared;
            m.differing += more.differing;
        };
        if (what == "river") {
            // The river where no sprite lies over it, pixel for pixel.
            const QImage sea = svgAt2(QStringLiteral(":/ep3/scenes/Sea.svg"), QSize(510, 189));
            QCOMPARE(w.Sea->picture().size(), sea.size());
            QRegion covered = widgets;
            for (const auto &c : w.canvas->components())
                if (c.get() != w.Sea && c->isVisible() && c->rect().intersects(w.Sea->rect()))
                    covered += QRect(c->rect().topLeft() * 2, c->rect().size() * 2);
            for (int y = 0; y < sea.height(); ++y)
                for (int x = 0; x < sea.width(); ++x) {
                    const QPoint at(x, 2 * ep3::TWorkForm::RiverTop + y);
                    if (covered.contains(at)) continue;
                    ++m.compared;
                    if (shot.pixel(at) != sea.pixel(x, y)) ++m.differing;
                }
        } else if (what == "bank tiles") {
            for (int c = 0; c < ep3::TWorkForm::Columns; ++c) {
                const auto tile = [](const QString &name) { return svgAt2(QStringLiteral(":/ep3/tiles/%1.svg").arg(name), QSize(27, 27)); };
                const int x = 2 * 27 * c;
                add(opaquePixels(shot, QPoint(x, 0), tile(tileOf(w.Scenery[0][c])), widgets));
                add(opaquePixels(shot, QPoint(x, 2 * (270 + 54)), tile(tileOf(w.Scenery[5][c])), widgets));
                if (const int v = w.Scenery[2][c]; v <= 4) add(opaquePixels(shot, QPoint(x, 2 * 27), tile(QStringLiteral("ShoreUp%1").arg(v)), widgets));
                if (const int v = w.Scenery[3][c]; v <= 4) add(opaquePixels(shot, QPoint(x, 2 * (270 + 27)), tile(QStringLiteral("ShoreDown%1").arg(v)), widgets));
            }
        } else {
            const lim::ImageComponent *sprite = what == "player's boat" ? w.WormBoat : what == "bandits' boat" ? w.Bandits
                                                                                                               : nullptr;
            if (!sprite)
                for (const auto *mine : w.MineList)
                    if (mine->isVisible() && mine->left() >= 0 && mine->left() <= 510 - 27) sprite = mine;
            QVERIFY2(sprite, "a mine on the river");
            QString name = t.anim().nameOf(sprite->picture());
            const QString resource = name.isEmpty() ? QStringLiteral(":/ep3/sprites/Mine.svg") : QStringLiteral(":/ep3/boats/%1.svg").arg(name);
            add(opaquePixels(shot, sprite->rect().topLeft() * 2, svgAt2(resource, QSize(27, 27)), widgets));
        }
        // A picture rendered at ×1 and blown up would differ at its edges.
        QVERIFY2(m.compared > 500, qPrintable(QString::number(m.compared)));
        QCOMPARE(m.differing, 0);
    }

    void wholeWindowTwiceAsLarge()
    {
        Ep3 t;
        const QImage whole = t.main().grab().toImage();
        QCOMPARE(whole.size(), t.main().size() * 2);
        QCOMPARE(t.main().centralWidget()->size(), QSize(553, 382));
    }

    void steeringPointers_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QPoint>("hotspot");
        QTest::newRow("UP") << int(ep3::PointerUp) << ":/ep3/cursors/UP.svg" << QPoint(15, 2);
        QTest::newRow("DOWN") << int(ep3::PointerDown) << ":/ep3/cursors/DOWN.svg" << QPoint(15, 29);
    }

    void steeringPointers()
    {
        QFETCH(int, number);
        QFETCH(QString, resource);
        QFETCH(QPoint, hotspot);
        Ep3 t;
        const QCursor c = t.game.cursors.cursor(number);
        const QPixmap pm = c.pixmap();
        QCOMPARE(pm.devicePixelRatio(), 2.0);
        QCOMPARE(pm.size(), QSize(64, 64));
        QCOMPARE(c.hotSpot(), hotspot);
        QCOMPARE(pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 lim::renderSvg(resource, QSize(32, 32), 2).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
};

QTEST_MAIN(TestTrindleX2)
#include "trindle_scale_x2.moc"
