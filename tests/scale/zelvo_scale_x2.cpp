// Zelvo at ×2 (run with QT_SCALE_FACTOR=2): the scene window grabbed is twice
// its size in device pixels and shows its picture as the SVG rendered
// directly at 2×; a pointer is drawn at 2× with its hot spot where it was.

#include "ZelvoFixture.h"

#include "scene/Art.h"
#include "saves/AutoSave.h"
#include "IsleUnit.h"
#include "start/Scale.h"

#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

class TestZelvoX2 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void sceneWindow()
    {
        Zelvo z;
        ep2::TSceneForm &scene = z.front();
        const QImage shot = scene.grab().toImage();
        QCOMPARE(shot.size(), scene.size() * 2);
        QCOMPARE(shot.devicePixelRatio(), 2.0);

        const QImage svg = lim::renderSvg(QStringLiteral(":/ep2/scenes/palm.svg"), QSize(510, 360), 2)
                               .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(svg.size(), QSize(1020, 720));
        QCOMPARE(scene[QStringLiteral("PalmScreen")].picture().size(), svg.size());
        // Wherever no other picture lies over the background, the window shows
        // the SVG's own device pixels, not a ×1 picture blown up.
        QRegion covered;
        for (const auto &c : scene.components())
            if (c->name() != QStringLiteral("PalmScreen") && c->isVisible() && !c->picture().isNull())
                covered += QRect(c->rect().topLeft() * 2, c->rect().size() * 2);
        const QImage got = shot.convertToFormat(QImage::Format_RGB32);
        int compared = 0, differing = 0;
        for (int y = 0; y < svg.height(); ++y)
            for (int x = 0; x < svg.width(); ++x) {
                if (covered.contains(QPoint(x, y))) continue;
                ++compared;
                if (got.pixel(x, y) != svg.pixel(x, y)) ++differing;
            }
        QVERIFY2(compared > svg.width() * svg.height() / 2, "most of the scene is background");
        QCOMPARE(differing, 0);

        // The window around it: everything twice as large, its logical size kept.
        ep2::TMainForm &main = *z.game.MainForm;
        const QImage whole = main.grab().toImage();
        QCOMPARE(whole.size(), main.size() * 2);
    }

    void pointer()
    {
        Zelvo z;
        // The knife's point is its hot spot, away from the middle.
        const QCursor knife = z.game.cursors.cursor(20);
        const QPixmap pm = knife.pixmap();
        QCOMPARE(pm.devicePixelRatio(), 2.0);
        QCOMPARE(pm.size(), QSize(64, 64));
        QCOMPARE(knife.hotSpot(), QPoint(24, 6));
        const QImage svg = lim::renderSvg(QStringLiteral(":/ep2/cursors/KNIFE.svg"), QSize(32, 32), 2);
        QCOMPARE(pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), svg.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    void menuLast()
    {
        Zelvo z;
        QStringList items;
        for (QAction *a : options(z)->actions()) items << a->text();
        QCOMPARE(items, QStringList({"Скорость героя", "Звуковая панель", "Масштаб", "Читать вслух", "Скорость речи"}));
    }

    // A new scale restarts the program into the same moment, through the
    // automatic save; where no save can hold the moment it waits for the next start.
    void restartIntoTheSameMoment()
    {
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        Zelvo z;
        const QString autosave = lim::AutoSave::pathOf(lim::wsg::Layout::Type2);
        choose(z, "×2"); // what this run has already
        QVERIFY(z.fp.process->restarts.isEmpty());
        choose(z, "×3");
        QCOMPARE(z.fp.settings->value(QStringLiteral("scale")), QStringLiteral("3"));
        QCOMPARE(z.fp.process->restarts.value(0).value(0), autosave);
        QCOMPARE(z.fp.process->quits, 1);
        QVERIFY(QFile::exists(autosave));

        QFile::remove(autosave);
        z.game.bringToFront(z.game.IsleForm);
        choose(z, "×1,5");
        QCOMPARE(z.fp.process->restarts.size(), 1);
        QCOMPARE(z.fp.process->quits, 1);
        QVERIFY(!QFile::exists(autosave));
        qunsetenv("XDG_DATA_HOME");
    }

private:
    static QMenu *options(Zelvo &z)
    {
        for (QAction *menu : z.game.MainForm->menuBar()->actions())
            if (menu->text() == QStringLiteral("Опции")) return menu->menu();
        return nullptr;
    }
    static void choose(Zelvo &z, const char *label)
    {
        for (QAction *item : options(z)->actions())
            if (item->menu())
                for (QAction *a : item->menu()->actions())
                    if (a->text() == QString::fromUtf8(label)) return a->trigger();
        QFAIL(label);
    }
};

QTEST_MAIN(TestZelvoX2)
#include "zelvo_scale_x2.moc"
