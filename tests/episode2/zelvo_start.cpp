// Zelvo's start: the loader names each window as it is made, and each name
// fits the loader's line.

#include "ZelvoFixture.h"

#include "LoaderLines.h"

#include <QProgressBar>
#include <QtTest>

// Builds the game's windows with a loader window attached, then checks what the loader displayed
// on the way and where its bar ended.
class StartTest : public QObject {
    Q_OBJECT

private slots:
    void everyLoaderLineFitsItsLabel()
    {
        lim::fake::FakePlatform fp;
        ep2::Game game(fp.platform);
        lim::LoaderWindow loader(ep2::Game::loaderLayout());
        QCOMPARE(loader.size(), QSize(373, 124));
        // Attached before the loader shows and before createWindows runs; a recorder made later
        // would miss the names already gone by.
        limtest::LoaderLines lines(loader);
        loader.showNow();
        game.createWindows(&loader);
        // The maximum is read from the bar itself, so no number of windows is fixed here.
        QCOMPARE(loader.progress(), loader.findChild<QProgressBar *>()->maximum());
        for (const char *text : {"Загружается модуль: ", "пожалуйста, подождите...", "звуковая панель (самый крупный)",
                                 "в гостях у больного червя"})
            QVERIFY2(lines.shown.contains(QString::fromUtf8(text)), text);
        QVERIFY2(lines.faults.isEmpty(), qPrintable(lines.faults.join('\n')));
    }
};

QTEST_MAIN(StartTest)
#include "zelvo_start.moc"
