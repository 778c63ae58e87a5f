// Episode 1 played whole, from the briefing's "За дело !" to the start of
// Zelvo, by clicks only, and by the keyboard alone, on the manual clock, as the solution's table in
// ZariWalkthrough.h tells it.

#include "MouseCount.h"
#include "ZariWalkthrough.h"

using namespace ep1test;

class WalkthroughTest : public QObject {
    Q_OBJECT

private slots:
    void episodeOneFromTheBriefingToZelvo()
    {
        Zari z;
        Player player(z);
        const QString error = player.playAll();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // The same solution with no mouse at all: every press and click a key.
    void byKeyboardOnly()
    {
        Zari z;
        MouseCount mice;
        Player player(z, 0, Input::Keyboard);
        const QString error = player.playAll();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(mice.clicks, 0);
    }
};

QTEST_MAIN(WalkthroughTest)
#include "zari_walkthrough.moc"
