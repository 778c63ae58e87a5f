// Half an hour of play by a restless player: every other game random steering
// and firing, the others aimed at the bandits; pauses and sound keys throughout. Game after game, the chase keeps its invariants and
// always reaches an ending, and the award always reaches "КОНЕЦ".

#include "TrindleFixture.h"

using namespace ep3test;

namespace {

// Empty when all is well, else what is wrong.
QString brokenInvariant(const Ep3 &t)
{
    // Checks run in a fixed order and the first broken rule is returned, so a message may hide
    // later ones.
    const ep3::TWorkForm &w = t.w();
    const int bx = w.WormBoat->left(), by = w.WormBoat->top();
    if (!t.awardInFront()) {
        // Lanes are 9 pixels apart: 81, 90 and so on up to 243, which makes 19 of them, so y 86
        // fails because 5 is left over.
        if (by < 81 || by > 243 || (by - 81) % 9) return QStringLiteral("boat off its lanes at y %1").arg(by);
        // The remainder test also works left of zero: -45 % 9 is 0, while -50 % 9 is -5 and counts
        // as broken.
        if (bx < -54 || bx > 54 || bx % 9) return QStringLiteral("boat at x %1").arg(bx);
    }
    for (const ep3::TGauge *g : {w.MentGauge, w.BandGauge})
        if (g->progress() < 0 || g->progress() > 90) return QStringLiteral("gauge at %1").arg(g->progress());
    // MentGauge may show 0, 15, 30 up to 90, and BandGauge any multiple of 3 up to 90.
    if (w.MentGauge->progress() % 15 || w.BandGauge->progress() % 3) return QStringLiteral("gauge off its steps");
    if (w.bullet->isVisible()) {
        // A visible bullet needs its timer running, except in a pause, which stops that timer too.
        if (!w.BulletTimer->isActive() && !t.game.state.Paused) return QStringLiteral("a bullet stands still");
        // The bullet starts its grid at 54 and moves by 27, so 513 is step 17 (54 + 17 * 27).
        if (w.bullet->left() < 54 || w.bullet->left() > 513 || (w.bullet->left() - 54) % 27) return QStringLiteral("bullet at x %1").arg(w.bullet->left());
    }
    for (int k = 0; k < 7; ++k) {
        const lim::ImageComponent *m = w.MineList.at(k);
        if (m->top() != 81 + 27 * k) return QStringLiteral("mine %1 left its lane").arg(k + 1);
        // Mines are measured back from 405 in steps of 27; -27 is 16 steps away and still allowed.
        // Hidden mines may stand at any x, but their lane is checked above regardless.
        if (m->isVisible() && (m->left() < -27 || m->left() > 405 || (405 - m->left()) % 27))
            return QStringLiteral("mine %1 at x %2").arg(k + 1).arg(m->left());
    }
    if (w.Bandits->top() < 81 || w.Bandits->top() > 243) return QStringLiteral("bandits at y %1").arg(w.Bandits->top());
    // The x range holds only while both sides are afloat; once either is sunk, the bandits may be
    // elsewhere.
    if (!w.BoatSunk && !w.BanditsSunk && (w.Bandits->left() < 342 || w.Bandits->left() > 432))
        return QStringLiteral("bandits at x %1").arg(w.Bandits->left());
    if (t.game.state.Paused && (w.Timer1->isActive() || w.MentTimer->isActive() || w.BanditTimer->isActive() || w.upDownTimer->isActive() || w.BulletTimer->isActive()))
        return QStringLiteral("a timer runs in the pause");
    if (w.BoatSunk && w.Timer1->isActive()) return QStringLiteral("the river runs past the wreck");
    return {};
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void thirtyMinutesOfRestlessPlay();
};

void TestSoak::thirtyMinutesOfRestlessPlay()
{
    constexpr qint64 halfHour = 30 * 60 * 1000;
    // A fixed seed makes each run play the same games, so a failure can be repeated from its game
    // number and time.
    std::mt19937 seeds(160204);
    qint64 total = 0;
    int games = 0, caught = 0, pickedUp = 0;
    while (total < halfHour) {
        Ep3 t;
        // The same generator fills the random script and then seeds the bot, so changing this
        // count also changes how every bot plays.
        for (int i = 0; i < 40000; ++i) t.fake.random->script.push_back(int(seeds() % 1000));
        Bot bot(t, games % 2 == 0, seeds());
        t.startChase();
        qint64 ms = 0;
        // The limit on ms ends a chase that never finishes, and the check after the loop then
        // reports it.
        while (!t.awardInFront() && ms < halfHour) {
            bot.step();
            // Only values 0 to 4 do something extra; with any other value the bot's own step
            // stands alone.
            switch (bot.pick(1500)) {
            case 0: t.key(Qt::Key_Pause); break;
            case 1: Ep3::openMenu(t.main().N6); break;
            case 2: t.key(Qt::Key_S, Qt::NoModifier, "s"); break;
            case 3: t.key(Qt::Key_M, Qt::NoModifier, "m"); break;
            case 4: QTest::mouseClick(t.main().cursorPictures.at(bot.pick(5)), Qt::LeftButton); break;
            default: break;
            }
            t.advance(10);
            ms += 10;
            // Checked after every 10 ms of play, so the message gives the time of the first bad
            // state, not of its later effects.
            const QString broken = brokenInvariant(t);
            QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("game %1 at %2 ms: %3").arg(games + 1).arg(ms).arg(broken)));
        }
        QVERIFY2(t.awardInFront(), qPrintable(QStringLiteral("game %1 never ended").arg(games + 1)));
        (t.w().BanditsSunk ? caught : pickedUp) += 1;

        ep3::TAwardForm &a = t.aw();
        while (!a.Kadr->isHidden()) Ep3::click(a.Kadr);
        Ep3::click(a.take);
        // One of the two awards is taken at random; the next line sees which by whether
        // btMedalHang is hidden and clicks the other, so both orders get played.
        Ep3::click(bot.pick(2) ? a.btMedalHang : a.btMoneyPut);
        Ep3::click(a.btMedalHang->isHidden() ? a.btMoneyPut : a.btMedalHang);
        t.advance(1500);
        Ep3::click(a.EndButton);
        // Each game has its own Ep3 and fake process, so the count starts from zero and must be
        // exactly one.
        QCOMPARE(t.fake.process->quits, 1);
        total += ms + 1500;
        ++games;
    }
    qInfo("%d games in %lld s of play: %d caught, %d picked up", games, total / 1000, caught, pickedUp);
    // A run in which one of the endings never came up would prove nothing about it, so both must
    // occur.
    QVERIFY(caught > 0);
    QVERIFY(pickedUp > 0);
}

QTEST_MAIN(TestSoak)
#include "trindle_soak.moc"
