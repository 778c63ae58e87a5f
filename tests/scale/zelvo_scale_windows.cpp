// Zelvo's windows at ×3 on a 1920 x 1080 screen (run with QT_SCALE_FACTOR=3):
// each lies on the screen as it opens.

#include "ZelvoFixture.h"
#include "OnScreen.h"

#include "windows/LoaderWindow.h"

#include <QtTest>

class TestZelvoWindows : public QObject {
    Q_OBJECT
private slots:
    void everyWindowOnTheScreen()
    {
        Zelvo z;
        const Placed placed = openEveryWindow();
        QCOMPARE(placed.windows, QStringList({"Chumodan", "MainForm", "Tareyousure", "aboutbox", "fmLockHelp", "fmLockPanel", "helper", "savegame", "soundpanel", "velocity"}));
        QCOMPARE(placed.off, QStringList());
        QCOMPARE(placed.larger, QStringList());
    }

    // The loader of every program, before any other window.
    void loader()
    {
        lim::LoaderWindow::Layout layout;
        layout.steps = 23;
        lim::LoaderWindow TForm5(layout);
        TForm5.setObjectName(QStringLiteral("Form5"));
        TForm5.showNow();
        const Placed placed = openEveryWindow();
        QCOMPARE(placed.windows, QStringList{"Form5"});
        QCOMPARE(placed.off, QStringList());
        QCOMPARE(placed.larger, QStringList());
    }
};

QTEST_MAIN(TestZelvoWindows)
#include "zelvo_scale_windows.moc"
