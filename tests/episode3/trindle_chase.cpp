// The boat chase: mines and knock-backs, the bullet and the bandits, steering,
// the pause, the cheat, the scenery, and the way into both endings.

#include "TrindleFixture.h"

#include <QPointingDevice>

using namespace ep3test;

namespace {

// Steers the boat to height y (one of 81, 90, ..., 243) and waits until it is there.
bool steerTo(Ep3 &t, int y)
{
    t.mouseAt(y == 81 ? 81 : y == 243 ? 269
                                      : y + 14);
    return t.until([&] { return t.w().WormBoat->top() == y && !t.w().dirTimer->isActive(); }, 5000);
}

// Calls `after` right after every tick of `timer`.
void watch(lim::Timer &timer, std::function<void()> after)
{
    auto tick = timer.onTick;
    timer.onTick = [tick, after] {
        tick();
        after();
    };
}

bool same(const QImage &a, const QImage &b) { return a.cacheKey() == b.cacheKey() || a == b; }

} // namespace

class TestChase : public QObject {
    Q_OBJECT
private slots:
    void introWaitsForTheStartButton();
    void banksFollowTheSceneryTable();
    void minesAreLaidInLaneOrder();
    void sixMineHitsWreckTheBoatAndTheBanditsLeave();
    void thirtyHitsSinkTheBanditsAndTheWreckDriftsIn();
    void bulletMissesOrHits_data();
    void bulletMissesOrHits();
    void oneBulletAtATime();
    void aTapOnTheRiverShoots();
    void mineHitDuringFlightResetsTheBandits();
    void banditsBackFirstLayNoMinesUntilTheBoatIsBack();
    void knockBackGoesOutAndGlidesBack();
    void hitWhileGlidingBackStillEndsAt54_data();
    void hitWhileGlidingBackStillEndsAt54();
    void noControlDuringKnockBack();
    void steering_data();
    void steering();
    void pauseRestoresExactlyTheRunningTimers_data();
    void pauseRestoresExactlyTheRunningTimers();
    void pauseDuringKnockBackKeepsMineLayingStopped();
    void noShotDuringThePause();
    void pauseBeforeStart_data();
    void pauseBeforeStart();
    void cheatWorksOncePerRun();
    void nothingTicksOnAfterTheEnding_data();
    void nothingTicksOnAfterTheEnding();
};

void TestChase::introWaitsForTheStartButton()
{
    Ep3 t;
    QVERIFY(QTest::qWaitForWindowActive(t.game.MainForm));
    ep3::TWorkForm &w = t.w();
    QVERIFY(w.introShown());
    for (lim::Timer *timer : {w.Timer1.get(), w.MentTimer.get(), w.BanditTimer.get(), w.upDownTimer.get(), w.BulletTimer.get()})
        QVERIFY(!timer->isActive());
    QVERIFY(!t.main().N11->menuAction()->isEnabled());

    // Keys, presses and mouse moves have no effect while the intro is up.
    t.key(Qt::Key_S);
    t.key(Qt::Key_Pause);
    t.key(Qt::Key_Space);
    t.pressRiver(Qt::LeftButton, 300);
    t.mouseAt(100);
    t.advance(2000);
    QCOMPARE(t.game.state.SoundOn, std::uint8_t(1));
    QCOMPARE(t.game.state.Paused, std::uint8_t(0));
    QVERIFY(!w.bullet->isVisible());
    QCOMPARE(w.WormBoat->top(), 243);
    QCOMPARE(w.Bandits->top(), 81);

    t.startChase();
    QVERIFY(!w.introShown());
    QVERIFY(t.chaseRunning());
    QVERIFY(w.upDownTimer->isActive());
    QVERIFY(!w.BulletTimer->isActive());
    for (QMenu *m : {t.main().N11, t.main().N6, t.main().N22}) QVERIFY(m->menuAction()->isEnabled());
    t.advance(1000);
    QVERIFY(w.Bandits->top() > 81);
}

void TestChase::banksFollowTheSceneryTable()
{
    Ep3 t;
    ep3::TWorkForm &w = t.w();
    // Filling asks for 1..4, each scroll step for 1..8.
    QVERIFY(!t.fake.random->bounds.isEmpty());
    QVERIFY(std::all_of(t.fake.random->bounds.begin(), t.fake.random->bounds.end(), [](int b) { return b == 4 || b == 8; }));
    for (int c = 0; c < ep3::TWorkForm::Columns; ++c) {
        QCOMPARE(w.Scenery[1][c], w.Scenery[2][c]);
        QCOMPARE(w.Scenery[3][c], w.Scenery[4][c]);
        for (int r = 0; r < ep3::TWorkForm::Rows; ++r) QVERIFY(w.Scenery[r][c] >= 1 && w.Scenery[r][c] <= 4);
    }

    // A cell in the bank's own pixels, which at ×2 are twice as many.
    auto cell = [&](lim::ImageComponent *bank, int x, int y) {
        const qreal dpr = bank->picture().devicePixelRatio();
        QImage c = bank->picture().copy(QRectF(x * dpr, y * dpr, 27 * dpr, 27 * dpr).toRect()).convertToFormat(QImage::Format_ARGB32);
        c.setDevicePixelRatio(dpr);
        return c;
    };
    auto tile = [&](const char *name) { return t.anim().picture(QString::fromLatin1(name)).convertToFormat(QImage::Format_ARGB32); };

    w.Scenery[0][2] = 3; // tree on the upper bank's outer row
    w.Scenery[5][2] = 2; // bush on the lower bank's outer row
    w.Scenery[2][2] = 4;
    w.Scenery[3][2] = 1;
    w.timeClick();
    QCOMPARE(cell(w.ShoreUp, 54, 0), tile("Tree"));
    QCOMPARE(cell(w.ShoreDown, 54, 54), tile("Bush"));
    QCOMPARE(cell(w.ShoreUp, 54, 27), tile("ShoreUp4"));
    QCOMPARE(cell(w.ShoreUp, 54, 54), tile("SeaUp4"));
    QCOMPARE(cell(w.ShoreDown, 54, 0), tile("SeaDown1"));
    QCOMPARE(cell(w.ShoreDown, 54, 27), tile("ShoreDown1"));

    // Values 5 to 8: grass outside, the water edge keeps what it showed.
    w.Scenery[0][2] = 7;
    w.Scenery[2][2] = 6;
    w.Scenery[3][2] = 8;
    w.timeClick();
    QCOMPARE(cell(w.ShoreUp, 54, 0), tile("Grass"));
    QCOMPARE(cell(w.ShoreUp, 54, 27), tile("ShoreUp4"));
    QCOMPARE(cell(w.ShoreDown, 54, 27), tile("ShoreDown1"));

    // A scroll step shifts every row left and brings in a new column of 1..8.
    const auto before = w.Scenery;
    t.fake.random->script = {0, 1, 2, 5, 6, 7};
    t.startChase();
    t.advance(130);
    for (int r = 0; r < ep3::TWorkForm::Rows; ++r) {
        for (int c = 0; c + 1 < ep3::TWorkForm::Columns; ++c) QCOMPARE(w.Scenery[r][c], before[r][c + 1]);
        const int fresh[] = {1, 2, 3, 6, 7, 8};
        QCOMPARE(int(w.Scenery[r][18]), fresh[r]);
    }

    // The first scroll step at creation may leave the new last column's water
    // edges undrawn (here 6): both show the bank's sand there, the lower one
    // not its grass.
    lim::fake::FakePlatform fake;
    fake.random->script.assign(4 * ep3::TWorkForm::Columns, 0);
    fake.random->script.insert(fake.random->script.end(), {0, 0, 5, 5, 0, 0});
    ep3::Game game(fake.platform);
    game.createWindows();
    ep3::TWorkForm &fresh = *game.WorkForm;
    auto colourAt = [](lim::ImageComponent *bank, int x, int y) {
        const qreal dpr = bank->picture().devicePixelRatio();
        return QColor(bank->picture().pixel(QPointF(x * dpr, y * dpr).toPoint()));
    };
    const QColor sand(0xF2, 0xD3, 0x7A);
    QCOMPARE(colourAt(fresh.ShoreUp, 18 * 27 + 13, 54 + 13), sand);
    QCOMPARE(colourAt(fresh.ShoreDown, 18 * 27 + 13, 13), sand);
}

void TestChase::minesAreLaidInLaneOrder()
{
    Ep3 t;
    ep3::TWorkForm &w = t.w();
    QList<int> order;
    QList<int> stillShownAt; // x of a mine that was due but still on the river
    // Seen before the tick: which mine is due and whether it is out already.
    auto tick = w.upDownTimer->onTick;
    w.upDownTimer->onTick = [&, tick] {
        const bool onLane = (w.Bandits->top() - 81) % 27 == 0;
        lim::ImageComponent *due = w.MineList.at(w.MineIndex - 1);
        const bool wasShown = due->isVisible();
        const int x = due->left();
        tick();
        if (!onLane) return;
        order << w.MineList.indexOf(due) + 1;
        QVERIFY(due->isVisible());
        QCOMPARE(due->top(), 81 + 27 * w.MineList.indexOf(due));
        if (wasShown) {
            stillShownAt << x;
            QCOMPARE(due->left(), x); // not put back to the start
        } else {
            QCOMPARE(due->left(), 405);
        }
    };
    t.startChase();
    QVERIFY(t.until([&] { return order.size() >= 25; }, 120000, 50));
    const QList<int> lanes{1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1};
    QCOMPARE(order.mid(0, 25), lanes);
    QVERIFY(!stillShownAt.isEmpty()); // at the turns the same lane comes round too soon
}

void TestChase::sixMineHitsWreckTheBoatAndTheBanditsLeave()
{
    Ep3 t;
    ep3::TWorkForm &w = t.w();
    t.startChase();
    QVERIFY(steerTo(t, 81));
    QList<int> damage;
    watch(*w.Timer1, [&] {
        if (damage.isEmpty() || damage.last() != w.MentGauge->progress()) damage << w.MentGauge->progress();
    });
    QVERIFY(t.until([&] { return w.BoatSunk != 0; }, 300000, 10));
    QCOMPARE(damage, (QList<int>{0, 15, 30, 45, 60, 75, 90}));
    // The collision sound for the first five, the explosion for the sixth.
    QCOMPARE(t.player("SOUND240.WAV").plays, 5);
    QCOMPARE(t.player("04_EXPLO.WAV").plays, 1);
    QVERIFY(same(w.WormBoat->picture(), t.anim().picture("AMent")));
    for (lim::Timer *timer : {w.Timer1.get(), w.MentTimer.get(), w.upDownTimer.get(), w.BulletTimer.get()}) QVERIFY(!timer->isActive());
    QVERIFY(w.BanditTimer->isActive());
    QVERIFY(w.BoatHit);

    // No firing from the wreck; the bandits sail off, then say so.
    t.pressRiver();
    QVERIFY(!w.bullet->isVisible());
    // The player reads the message for a second while the timers run behind it.
    bool awardUpDuringMessage = true;
    t.fake.keepMessagesOpenFor(1000);
    t.fake.messages->whileOpen = [&, letTimePass = t.fake.messages->whileOpen](const lim::fake::Message &m) {
        letTimePass(m);
        awardUpDuringMessage = t.awardInFront() || t.winMusic().playing;
    };
    QVERIFY(t.until([&] { return !t.fake.messages->shown.isEmpty(); }, 20000));
    QCOMPARE(t.fake.messages->texts(),
             QStringList{"Ты упустил бандитов! Более того, ты не сберёг заслуженный таким трудом подарок - моторную лодку. "
                         "Но зато ты сам жив, а ещё ты всё-таки спас сына президента. Так что плывите к берегу, "
                         "пока ваши спасательные круги не утонули"});
    QVERIFY(!awardUpDuringMessage);
    QVERIFY(!w.Bandits->isVisible());
    QVERIFY(!w.BanditTimer->isActive());
    for (lim::ImageComponent *m : w.MineList) QVERIFY(!m->isVisible());

    // The wreck is at the top lane: the shore picks it up.
    QVERIFY(t.until([&] { return t.awardInFront(); }, 2000));
    QCOMPARE(w.WormBoat->top(), 34);
    QCOMPARE(t.aw().lbCapt->text(), QStringLiteral("Вас подобрала береговая служба"));
    QCOMPARE(t.aw().WrkScreen->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             t.anim().picture("Savers").convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(t.main().StatusBar1->panels().at(1).text, QStringLiteral("Часть IV. ВОТ И ВСЁ !"));
    QCOMPARE(t.main().StatusBar1->panels().at(2).text, QStringLiteral("смотри слайды"));
    QVERIFY(!t.chaseMusic().playing);
    QVERIFY(t.winMusic().playing);
    QVERIFY(!t.main().Panel1->isEnabled());
    QVERIFY(!t.main().N6->menuAction()->isEnabled());
}

void TestChase::thirtyHitsSinkTheBanditsAndTheWreckDriftsIn()
{
    Ep3 t;
    ep3::TWorkForm &w = t.w();
    t.startChase();
    Bot bot(t, false);
    QList<int> strength{90};
    for (int ms = 0; ms < 600000 && !w.BanditsSunk; ms += 10) {
        bot.step();
        t.advance(10);
        if (w.BandGauge->progress() != strength.last()) strength << w.BandGauge->progress();
    }
    QVERIFY(w.BanditsSunk);
    QVERIFY(!w.BoatSunk);
    QCOMPARE(strength.size(), 31); // thirty hits of 3 each
    QCOMPARE(strength.last(), 0);
    QCOMPARE(t.player("J_CANS.WAV").plays, 29);
    QCOMPARE(t.player("04_EXPLO.WAV").plays, 1);
    QVERIFY(same(w.Bandits->picture(), t.anim().picture("BandWrms")));
    for (lim::ImageComponent *m : w.MineList) QVERIFY(!m->isVisible());
    QVERIFY(!w.upDownTimer->isActive());
    QVERIFY(!w.BanditTimer->isActive());

    // No more shots; the river slows, 5 ms a step, until the wreck reaches the boat.
    t.pressRiver();
    QVERIFY(!w.bullet->isVisible());
    QList<int> intervals;
    QList<int> wreckX;
    watch(*w.Timer1, [&] {
        intervals << w.Timer1->interval();
        wreckX << w.Bandits->left();
    });
    QVERIFY(t.until([&] { return t.awardInFront(); }, 10000));
    QList<int> expected;
    for (int i = 1; i <= 13; ++i) expected << 130 + 5 * i;
    QCOMPARE(intervals, expected);
    QCOMPARE(wreckX.last(), 81);
    QVERIFY(!w.Timer1->isActive());
    QVERIFY(!w.MentTimer->isActive());
    QVERIFY(same(w.WormBoat->picture(), t.anim().picture("boat")));
    QCOMPARE(t.fake.messages->texts().last(),
             QStringLiteral("Жалкие и беспомощные бандиты, только что лишившиеся последнего, что у них было - катера - попали в твои "
                            "безжалостные милицейские лапы. За содеянное их ждёт жестокая кара"));
    QCOMPARE(t.aw().lbCapt->text(), QStringLiteral("Эти двое получили по заслугам"));
}

void TestChase::bulletMissesOrHits_data()
{
    // The boat waits at the bottom lane (y 243); the bandits come down 3 px
    // every 100 ms from y 81, so a bullet fired at time s reaches x 432 at
    // s + 420 ms, when the bandits are at 81 + 3 * floor((s + 420) / 100).
    QTest::addColumn<QList<int>>("shots");
    QTest::addColumn<int>("strength");
    QTest::newRow("15 px above: passes") << QList<int>{4530} << 90;
    QTest::newRow("12 px above: hits") << QList<int>{4630} << 87;
    QTest::newRow("knocked away: passes") << QList<int>{4630, 5060} << 87;
}

void TestChase::bulletMissesOrHits()
{
    QFETCH(QList<int>, shots);
    QFETCH(int, strength);
    Ep3 t;
    ep3::TWorkForm &w = t.w();
    t.startChase();
    QList<int> banditXAtArrival;
    watch(*w.BulletTimer, [&] {
        if (w.bullet->left() == 432) banditXAtArrival << w.Bandits->left();
    });
    for (int s : shots) {
        t.advance(s - t.fake.clock->now());
        QVERIFY(!w.bullet->isVisible());
        t.pressRiver();
        QVERIFY(w.bullet->isVisible());
        QCOMPARE(w.bullet->left(), 54);
        QCOMPARE(w.bullet->top(), 243);
    }
    t.advance(600);
    QCOMPARE(w.BandGauge->progress(), strength);
    QVERIFY(!w.bullet->isVisible());
    QVERIFY(!w.BulletTimer->isActive());
    QCOMPARE(w.MentGauge->progress(), 0);
    if (shots.size() == 2) QVERIFY(banditXAtArrival.last() < 432);
}

void TestChase::oneBulletAtATime()
{
    Ep3 t;
    QVERIFY(QTest::qWaitForWindowActive(t.game.MainForm));
    ep3::TWorkForm &w = t.w();
    t.startChase();
    FakePlayer &shot = t.player("GUNSHOT.WAV");
    t.key(Qt::Key_Space);
    QVERIFY(w.bullet->isVisible());
    QCOMPARE(shot.plays, 1);
    t.advance(90);
    QCOMPARE(w.bullet->left(), 54 + 3 * 27);
    t.key(Qt::Key_Space);
    t.pressRiver(Qt::RightButton);
    t.pressRiver(Qt::LeftButton, 20); // over the upper bank
    QCOMPARE(shot.plays, 1);
    t.advance(30);
    QCOMPARE(w.bullet->left(), 54 + 4 * 27);
    QVERIFY(t.until([&] { return !w.bullet->isVisible(); }, 1000));
    t.pressRiver(Qt::MiddleButton);
    QVERIFY(!w.bullet->isVisible());
    t.pressRiver(Qt::RightButton, 330); // over the lower bank
    QVERIFY(w.bullet->isVisible());
    QCOMPARE(shot.plays, 2);
}

// The touch screen: a tap on the river is a click there, and shoots.
void TestChase::aTapOnTheRiverShoots()
{
    Ep3 t;
    QVERIFY(QTest::qWaitForWindowActive(t.game.MainForm));
    ep3::TWorkForm &w = t.w();
    t.startChase();
    FakePlayer &shot = t.player("GUNSHOT.WAV");
    QPointingDevice *screen = QTest::createTouchDevice();
    QTest::touchEvent(w.canvas, screen).press(0, QPoint(300, 150));
    QTest::touchEvent(w.canvas, screen).release(0, QPoint(300, 150));
    QVERIFY(w.bullet->isVisible());
    QCOMPARE(shot.plays, 1);
}

void TestChase::mineHitDuringFlightResetsTheBandits()
{
    // The boat waits in lane 6 (y 216), where mine 6, laid at 4.6 s, arrives
    // at 6.24 s. A shot at 5.53 s knocks the bandits away at 5.95 s; a second
    // shot is still flying when the mine hits.
    Ep3 t;
    ep3::TWorkForm &w = t.w();
    t.startChase();
    QVERIFY(steerTo(t, 216));
    t.advance(5530 - t.fake.clock->now());
    t.pressRiver();
    t.advance(5960 - t.fake.clock->now());
    QCOMPARE(w.BandGauge->progress(), 87);
    t.pressRiver();
    QVERIFY(w.bullet->isVisible());
    QVERIFY(t.until([&] { return w.BoatHit != 0; }, 400, 1));
    QVERIFY(w.Bandits->left() < 432);
    QCOMPARE(w.MentGauge->progress(), 15);
    QVERIFY(w.bullet->isVisible());
    t.advance(30);
    QVERIFY(!w.bullet->isVisible());
    QVERIFY(!w.BulletTimer->isActive());
    QCOMPARE(w.Bandits->left(), 432);
    QCOMPARE(w.BanditPhase, 0);
    QCOMPARE(w.BandGauge->progress(), 87);
}

void TestChase::banditsBackFirstLayNoMinesUntilTheBoatIsBack()
{
    // The boat waits in lane 6; a shot knocks the bandits away at 5.95 s and
    // mine 6 hits the boat at 6.24 s. The bandits are back at x 432 well
    // before the boat is back at x 54, and must not lay mines meanwhile.
    Ep3 t;
    ep3::TWorkForm &w = t.w();
    t.startChase();
    QVERIFY(steerTo(t, 216));
    t.advance(5530 - t.fake.clock->now());
    t.pressRiver();
    QVERIFY(t.until([&] { return w.BanditPhase == 1; }, 1000, 1));
    QVERIFY(t.until([&] { return w.BoatHit != 0; }, 1000, 1));
    QVERIFY(w.BanditPhase != 0);
    bool banditsBackFirst = false;
    int layingTicksWhileHit = 0;
    watch(*w.BanditTimer, [&] { if (w.BoatHit && w.BanditPhase == 0) banditsBackFirst = true; });
    watch(*w.upDownTimer, [&] { if (w.BoatHit) ++layingTicksWhileHit; });
    QVERIFY(t.until([&] { return w.BoatHit == 0; }, 5000, 1));
    QVERIFY(banditsBackFirst);
    QCOMPARE(layingTicksWhileHit, 0);
    QCOMPARE(w.WormBoat->left(), 54);
    QVERIFY(w.upDownTimer->isActive());
}

void TestChase::knockBackGoesOutAndGlidesBack()
{
    Ep3 t;
    ep3::TWorkForm &w = t.w();
    t.startChase();
    QVERIFY(t.until([&] { return w.BoatHit != 0; }, 20000, 1)); // mine 7 reaches the bottom lane
    QVERIFY(!w.upDownTimer->isActive());
    QList<int> xs;
    QStringList frames;
    watch(*w.MentTimer, [&] {
        xs << w.WormBoat->left();
        QString name;
        for (const QString &n : t.anim().playerFrames)
            if (same(w.WormBoat->picture(), t.anim().picture(n))) name = n;
        frames << name;
        if (w.BoatHit) QVERIFY(!w.upDownTimer->isActive()); // no mines laid meanwhile
    });
    QVERIFY(t.until([&] { return w.BoatHit == 0; }, 5000, 1));
    QCOMPARE(xs, (QList<int>{36, 18, 0, -18, -36, -45, -36, -27, -18, -9, 0, 9, 18, 27, 36, 45, 54}));
    QCOMPARE(frames.mid(0, 7), (QStringList{"yboat1", "yboat2", "yboat3", "yboat4", "yboat2", "yboat1", "yboat1"}));
    QCOMPARE(w.MentPhase, 0);
    QCOMPARE(w.KnockFrame, 1);
    QVERIFY(w.upDownTimer->isActive());
}

void TestChase::hitWhileGlidingBackStillEndsAt54_data()
{
    QTest::addColumn<int>("x");
    QTest::newRow("x 27") << 27;
    QTest::newRow("x 0") << 0;
    QTest::newRow("x -27") << -27;
}

void TestChase::hitWhileGlidingBackStillEndsAt54()
{
    QFETCH(int, x);
    Ep3 t;
    ep3::TWorkForm &w = t.w();
    t.startChase();
    QVERIFY(t.until([&] { return w.BoatHit != 0; }, 20000, 1));
    QVERIFY(t.until([&] { return w.MentPhase == 2 && w.WormBoat->left() == x; }, 5000, 1));
    // Another mine in the boat's lane, one step ahead of it.
    lim::ImageComponent &mine = *w.MineList.at(6);
    mine.moveTo(x + 27, mine.top());
    mine.show();
    w.timeClick();
    QCOMPARE(w.MentGauge->progress(), 30);
    QCOMPARE(w.MentPhase, 1);
    int leftmost = x;
    watch(*w.MentTimer, [&] { leftmost = std::min(leftmost, w.WormBoat->left()); });
    QVERIFY(t.until([&] { return w.BoatHit == 0; }, 10000, 1));
    QCOMPARE(w.WormBoat->left(), 54);
    QCOMPARE(w.MentPhase, 0);
    QCOMPARE(leftmost, -45); // out to -54, then the first glide step in the same tick
    QVERIFY(w.upDownTimer->isActive());
}

void TestChase::noControlDuringKnockBack()
{
    Ep3 t;
    ep3::TWorkForm &w = t.w();
    t.startChase();
    QVERIFY(t.until([&] { return w.BoatHit != 0; }, 20000, 1));
    t.advance(150);
    t.pressRiver();
    t.mouseAt(100);
    t.key(Qt::Key_S);
    t.key(Qt::Key_M);
    t.key(Qt::Key_Pause);
    t.advance(500);
    QVERIFY(!w.bullet->isVisible());
    QCOMPARE(w.WormBoat->top(), 243);
    QCOMPARE(t.game.state.SoundOn, std::uint8_t(1));
    QCOMPARE(t.game.state.MusicOn, std::uint8_t(1));
    QCOMPARE(t.game.state.Paused, std::uint8_t(0));
    QVERIFY(w.sndstate->isHidden());

    // Back at x 54 the controls answer again; the boat heads for the mouse.
    QVERIFY(t.until([&] { return w.BoatHit == 0; }, 5000, 1));
    t.advance(300);
    QVERIFY(w.WormBoat->top() < 243);
    t.pressRiver();
    QVERIFY(w.bullet->isVisible());
    t.key(Qt::Key_S);
    QCOMPARE(t.game.state.SoundOn, std::uint8_t(0));
}

void TestChase::steering_data()
{
    QTest::addColumn<int>("mouseY");
    QTest::addColumn<int>("finalY");
    QTest::newRow("top of the river") << 81 << 81;
    QTest::newRow("bottom of the river") << 269 << 243;
    QTest::newRow("middle") << 150 << 135;
    QTest::newRow("one lane up") << 230 << 216;
    QTest::newRow("just above the boat: one step") << 250 << 234;
}

void TestChase::steering()
{
    QFETCH(int, mouseY);
    QFETCH(int, finalY);
    Ep3 t;
    ep3::TWorkForm &w = t.w();
    t.startChase();
    t.mouseAt(mouseY);
    QCOMPARE(w.canvas->cursor().shape(), t.game.cursors.cursor(mouseY < 243 + 14 ? ep3::PointerUp : ep3::PointerDown).shape());
    QList<int> ys{w.WormBoat->top()};
    QList<qint64> stepTimes;
    watch(*w.tmmove, [&] {
        if (w.WormBoat->top() != ys.last()) {
            ys << w.WormBoat->top();
            stepTimes << t.fake.clock->now();
        }
    });
    t.advance(4000);
    for (int y : ys) {
        QVERIFY(y >= 81 && y <= 243);
        QCOMPARE((y - 81) % 9, 0);
    }
    for (int i = 1; i < stepTimes.size(); ++i) QVERIFY(stepTimes[i] - stepTimes[i - 1] >= 76); // the rest after each step
    QCOMPARE(w.WormBoat->top(), finalY);
    if (mouseY > 81 && mouseY < 269) {
        QVERIFY(std::abs(mouseY - (finalY + 14)) < 10);
        QVERIFY(!w.tmmove->isActive());
    }
}

void TestChase::pauseRestoresExactlyTheRunningTimers_data()
{
    QTest::addColumn<QString>("how");
    for (const char *how : {"Pause key", "menu Игра", "menu Опции", "menu Справка", "panel picture", "panel", "close box, Нет", "minimise"})
        QTest::newRow(how) << QString::fromUtf8(how);
}

void TestChase::pauseRestoresExactlyTheRunningTimers()
{
    QFETCH(QString, how);
    Ep3 t;
    ep3::TWorkForm &w = t.w();
    ep3::TMainForm &m = t.main();
    t.startChase();
    t.advance(1000);
    t.pressRiver();
    t.advance(60);
    const int bulletX = w.bullet->left();

    if (how == "Pause key") t.key(Qt::Key_Pause);
    else if (how == "menu Игра") Ep3::openMenu(m.N11);
    else if (how == "menu Опции") Ep3::openMenu(m.N6);
    else if (how == "menu Справка") Ep3::openMenu(m.N22);
    else if (how == "panel picture") QTest::mouseClick(m.cursorPictures.at(1), Qt::LeftButton);
    else if (how == "panel") QTest::mouseClick(m.Panel1, Qt::LeftButton, {}, QPoint(20, 10));
    else if (how == "close box, Нет") m.close();
    else if (how == "minimise") m.showMinimized();

    QCOMPARE(t.game.state.Paused, std::uint8_t(1));
    QVERIFY(w.pauseShown());
    QVERIFY(!w.lbPause->isHidden());
    QCOMPARE(w.lbPause->text(), QStringLiteral("ПАУЗА В ИГРЕ"));
    QCOMPARE(w.btPause->text(), QStringLiteral("ПРОДОЛЖИТЬ"));
    if (how == "close box, Нет") {
        QCOMPARE(t.modals, QStringList{"Tareyousure"});
        QCOMPARE(t.fake.process->quits, 0);
    }
    if (how == "minimise") m.showNormal();
    const int boatY = w.WormBoat->top();
    const int banditY = w.Bandits->top();
    t.advance(5000);
    QCOMPARE(w.bullet->left(), bulletX);
    QCOMPARE(w.Bandits->top(), banditY);
    QCOMPARE(w.WormBoat->top(), boatY);
    // A second pause changes nothing it saved.
    t.key(Qt::Key_Pause);
    Ep3::openMenu(m.N6);

    t.resume();
    QCOMPARE(t.game.state.Paused, std::uint8_t(0));
    QVERIFY(!w.pauseShown());
    QVERIFY(w.lbPause->isHidden());
    QVERIFY(t.chaseRunning());
    QVERIFY(w.upDownTimer->isActive());
    QVERIFY(w.BulletTimer->isActive());
    t.advance(30);
    QCOMPARE(w.bullet->left(), bulletX + 27);
}

void TestChase::pauseDuringKnockBackKeepsMineLayingStopped()
{
    Ep3 t;
    ep3::TWorkForm &w = t.w();
    t.startChase();
    QVERIFY(t.until([&] { return w.BoatHit != 0; }, 20000, 1));
    t.advance(300);
    Ep3::openMenu(t.main().N11);
    QCOMPARE(w.SavedTimers, (std::array<bool, 5>{true, true, true, false, false}));
    // Choosing a command from the menu does not resume.
    t.main().N8->trigger();
    QCOMPARE(t.modals, QStringList{"soundpanel"});
    QCOMPARE(t.game.state.Paused, std::uint8_t(1));
    t.resume();
    QVERIFY(t.chaseRunning());
    QVERIFY(!w.upDownTimer->isActive());
    QVERIFY(!w.BulletTimer->isActive());
    QVERIFY(t.until([&] { return w.BoatHit == 0; }, 5000, 1));
    QCOMPARE(w.WormBoat->left(), 54);
    QVERIFY(w.upDownTimer->isActive());
}

void TestChase::noShotDuringThePause()
{
    // A bullet fired in the pause would stand still after it (its timer's saved
    // state is off) and, being shown, block every later shot.
    Ep3 t;
    QVERIFY(QTest::qWaitForWindowActive(t.game.MainForm));
    ep3::TWorkForm &w = t.w();
    t.startChase();
    t.advance(500);
    t.key(Qt::Key_Pause);
    t.pressRiver();
    t.key(Qt::Key_Space);
    QVERIFY(!w.bullet->isVisible());
    t.resume();
    t.pressRiver();
    QVERIFY(w.bullet->isVisible());
    QVERIFY(t.until([&] { return !w.bullet->isVisible(); }, 1000));
    t.key(Qt::Key_Space);
    QVERIFY(w.bullet->isVisible());
    QCOMPARE(t.player("GUNSHOT.WAV").plays, 2);
}

void TestChase::pauseBeforeStart_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("panel click") << QStringLiteral("panel");
    QTest::newRow("minimise and restore") << QStringLiteral("minimise");
}

void TestChase::pauseBeforeStart()
{
    QFETCH(QString, how);
    Ep3 t;
    ep3::TWorkForm &w = t.w();
    if (how == "panel") QTest::mouseClick(t.main().cursorPictures.at(0), Qt::LeftButton);
    else {
        t.main().showMinimized();
        t.main().showNormal();
    }
    QCOMPARE(t.game.state.Paused, std::uint8_t(1));
    QCOMPARE(w.SavedTimers, (std::array<bool, 5>{}));
    QVERIFY(w.introShown());

    // "Убью гадов !" starts the chase for real and ends the pause.
    t.startChase();
    QCOMPARE(t.game.state.Paused, std::uint8_t(0));
    QVERIFY(!w.pauseShown());
    QVERIFY(w.lbPause->isHidden());
    QVERIFY(t.chaseRunning());
    t.advance(1000);
    QVERIFY(w.Bandits->top() > 81);

    // From here on the pause works as ever.
    t.key(Qt::Key_Pause);
    QCOMPARE(t.game.state.Paused, std::uint8_t(1));
    t.resume();
    QVERIFY(t.chaseRunning());
}

void TestChase::cheatWorksOncePerRun()
{
    Ep3 t;
    ep3::TWorkForm &w = t.w();
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    t.cheatKeys(); // not during the intro
    QVERIFY(w.CheatButton->isHidden());
    QCOMPARE(t.game.state.Paused, std::uint8_t(0));
    t.startChase();
    QVERIFY(t.until([&] { return w.MentGauge->progress() == 15 && !w.BoatHit; }, 20000));

    // Holding the three modifiers is not the shortcut yet; the key pressed
    // with them is, as in the case of Episode 2.
    t.holdShiftCtrlAlt();
    QCOMPARE(t.game.state.Paused, std::uint8_t(0));
    QVERIFY(w.CheatButton->isHidden());
    t.rawKey(Qt::Key_C, all);
    QCOMPARE(t.game.state.Paused, std::uint8_t(1));
    QVERIFY(!w.CheatButton->isHidden());
    t.rawKey(Qt::Key_C, all, true); // the key held down repeats: no blinking
    QVERIFY(!w.CheatButton->isHidden());
    t.rawKey(Qt::Key_F5, all); // any further key hides it again
    QVERIFY(w.CheatButton->isHidden());
    t.cheatKeys(true);
    QVERIFY(!w.CheatButton->isHidden());
    Ep3::click(w.CheatButton);
    QCOMPARE(t.fake.messages->texts(), QStringList{"Once a cheater always a cheater !"});
    QVERIFY(w.CheatButton->isHidden());
    QVERIFY(!w.CheatButton->isEnabled());
    QCOMPARE(w.MentGauge->progress(), 0);
    QCOMPARE(w.BandGauge->progress(), 3);
    t.resume();
    t.cheatKeys(); // spent: no pause, no button
    QCOMPARE(t.game.state.Paused, std::uint8_t(0));
    QVERIFY(w.CheatButton->isHidden());

    // One hit now sinks the bandits, with the explosion and not the hit sound.
    Bot bot(t, false);
    for (int ms = 0; ms < 60000 && !w.BanditsSunk; ms += 10) {
        bot.step();
        t.advance(10);
    }
    QVERIFY(w.BanditsSunk);
    QCOMPARE(w.BandGauge->progress(), 0);
    QCOMPARE(t.player("J_CANS.WAV").plays, 0);
    QCOMPARE(t.player("04_EXPLO.WAV").plays, 1);
}

void TestChase::nothingTicksOnAfterTheEnding_data()
{
    QTest::addColumn<bool>("win");
    QTest::newRow("bandits caught") << true;
    QTest::newRow("picked up on the bank") << false;
}

void TestChase::nothingTicksOnAfterTheEnding()
{
    QFETCH(bool, win);
    Ep3 t;
    ep3::TWorkForm &w = t.w();
    // The hand stays on the mouse up to the end, so the steering runs then.
    if (win) {
        t.startChase();
        t.cheatKeys();
        Ep3::click(w.CheatButton);
        t.resume();
        Bot bot(t, false);
        for (int ms = 0; ms < 60000 && !w.BanditsSunk; ms += 10) {
            bot.step();
            t.advance(10);
        }
        QVERIFY(w.BanditsSunk);
        t.mouseAt(w.WormBoat->top() > 150 ? 90 : 260); // while the wreck drifts in
        QVERIFY(t.until([&] { return t.awardInFront(); }, 10000));
    } else {
        QVERIFY(loseAtTheTop(t));
    }
    t.advance(1000);
    for (const lim::Timer *timer : {w.Timer1.get(), w.MentTimer.get(), w.BanditTimer.get(), w.upDownTimer.get(),
                                    w.BulletTimer.get(), w.tmmove.get(), w.dirTimer.get()})
        QVERIFY(!timer->isActive());
}

QTEST_MAIN(TestChase)
#include "trindle_chase.moc"
