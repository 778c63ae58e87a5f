// Trindle's windows at ×3 on a 1920 x 1080 screen (run with QT_SCALE_FACTOR=3):
// each lies on the screen as it opens.

#include "TrindleFixture.h"
#include "OnScreen.h"

#include <QtTest>

class TestTrindleWindows : public QObject {
    Q_OBJECT
private slots:
    void everyWindowOnTheScreen()
    {
        ep3test::Ep3 t;
        const Placed placed = openEveryWindow();
        QCOMPARE(placed.windows, QStringList({"MainForm", "Tareyousure", "aboutbox", "helper", "soundpanel"}));
        QCOMPARE(placed.off, QStringList());
        QCOMPARE(placed.larger, QStringList());
    }
};

QTEST_MAIN(TestTrindleWindows)
#include "trindle_scale_windows.moc"
