// Zari's windows at ×3 on a 1920 x 1080 screen (run with QT_SCALE_FACTOR=3):
// each lies on the screen as it opens.

#include "ZariFixture.h"
#include "OnScreen.h"

#include <QtTest>

class TestZariWindows : public QObject {
    Q_OBJECT
private slots:
    void everyWindowOnTheScreen()
    {
        ep1test::Zari z;
        const Placed placed = openEveryWindow();
        QCOMPARE(placed.windows, QStringList({"BuildForm", "Chumodan", "DogForm", "Form1", "Form2", "InsideForm", "KipautForm", "LakeForm", "Tareyousure", "aboutbox", "btpn", "helper", "savegame", "soundpanel", "velocity"}));
        QCOMPARE(placed.off, QStringList());
        QCOMPARE(placed.larger, QStringList());
    }
};

QTEST_MAIN(TestZariWindows)
#include "zari_scale_windows.moc"
