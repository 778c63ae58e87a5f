// Episode 1 played whole, from the briefing's "За дело !" to the start of
// Zelvo, by clicks only, on the manual clock, as the solution's table in
// ZariWalkthrough.h tells it.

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
};

QTEST_MAIN(WalkthroughTest)
#include "zari_walkthrough.moc"
