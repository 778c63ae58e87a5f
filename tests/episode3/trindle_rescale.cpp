// A new scale from "Масштаб" restarts Trindle into the same moment of the
// chase: the first run asks the platform to start the program again with the
// moment as its argument and ends; a second run made with that argument stands
// where the first stood, paused, and from there plays on exactly as the first.

#include "TrindleFixture.h"

#include "ChaseMoment.h"

using namespace ep3test;

namespace {

// Chooses a scale the way the player does: the options menu opens (which
// pauses the chase), then the item of "Масштаб".
void chooseScale(Ep3 &t, const char *label)
{
    Ep3::openMenu(t.main().N6);
    for (QAction *item : t.main().N6->actions())
        if (item->menu() && item->text() == QStringLiteral("Масштаб"))
            for (QAction *a : item->menu()->actions())
                if (a->text() == QString::fromUtf8(label)) return a->trigger();
    QFAIL(label);
}

// Ways into the moments a player may rescale at. The steering's own rhythm is
// too short a thing to keep, so the knocks and the wreck come with the mouse
// at rest and the boat in its first lane.
void reach(Ep3 &t, const QString &moment)
{
    ep3::TWorkForm &w = t.w();
    t.startChase();
    if (moment == "under way") {
        t.mouseAt(150);
        t.advance(2500);
        t.pressRiver(Qt::LeftButton, 150);
        t.advance(60);
        QVERIFY(w.bullet->isVisible());
        QVERIFY(std::any_of(w.MineList.begin(), w.MineList.end(), [](auto *m) { return m->isVisible(); }));
    } else if (moment == "knocked back") {
        QVERIFY(t.until([&] { return w.MentPhase == 1; }, 60000));
        t.advance(150);
    } else if (moment == "bandits sunk") {
        t.cheatKeys();
        Ep3::click(w.CheatButton);
        t.resume();
        Bot bot(t, false);
        for (int i = 0; i < 12000 && !w.BanditsSunk; ++i) {
            bot.step();
            t.advance(10);
        }
        QVERIFY(w.BanditsSunk);
        t.advance(300);
        QVERIFY(!t.awardInFront());
    } else if (moment == "boat wrecked") {
        QVERIFY(t.until([&] { return w.BoatSunk && w.Bandits->isVisible(); }, 400000, 10));
    } else if (moment == "wreck adrift") {
        // The bandits are gone and their message read; the wreck waits in mid-river.
        QVERIFY(t.until([&] { return w.BoatSunk && !w.BoatHit; }, 400000, 10));
        t.mouseAt(200);
        QVERIFY(t.until([&] { return !w.tmmove->isActive() && !w.dirTimer->isActive(); }, 3000));
        QVERIFY(w.WormBoat->top() > 81 && w.WormBoat->top() < 243);
    } else if (moment == "paused, quiet, cheat shown") {
        t.advance(1000);
        t.key(Qt::Key_S);
        t.advance(1600);
        t.key(Qt::Key_M);
        t.advance(1600);
        t.cheatKeys();
        QVERIFY(w.CheatButton->isVisible());
    }
}

} // namespace

class TestRescale : public QObject {
    Q_OBJECT
private slots:
    void restartGoesOnFromTheSameMoment_data();
    void restartGoesOnFromTheSameMoment();
    void onlyTheChaseRestarts();
    void anythingButAMomentStartsTheIntro_data();
    void anythingButAMomentStartsTheIntro();
};

void TestRescale::restartGoesOnFromTheSameMoment_data()
{
    QTest::addColumn<QString>("moment");
    for (const char *m : {"under way", "knocked back", "bandits sunk", "boat wrecked", "wreck adrift", "paused, quiet, cheat shown"})
        QTest::newRow(m) << QString::fromUtf8(m);
}

void TestRescale::restartGoesOnFromTheSameMoment()
{
    QFETCH(QString, moment);
    Ep3 first;
    reach(first, moment);
    if (QTest::currentTestFailed()) return;

    const qsizetype toldBefore = first.fake.messages->texts().size();
    chooseScale(first, "×2");
    QCOMPARE(first.fake.settings->value(QStringLiteral("scale")), QStringLiteral("2"));
    QCOMPARE(first.fake.process->restarts.size(), 1);
    QCOMPARE(first.fake.process->quits, 1);
    QVERIFY(first.game.state.Paused);

    Ep3 second;
    QVERIFY(second.game.goOn(first.fake.process->restarts.first().value(0)));
    ep3::TWorkForm &w = second.w();
    QCOMPARE(w.moment(), first.w().moment());
    QVERIFY(!w.introShown());
    QVERIFY(w.pauseShown() && w.lbPause->isVisible());
    QVERIFY(second.game.state.Paused);
    for (QMenu *m : {second.main().N11, second.main().N6, second.main().N22}) QVERIFY(m->menuAction()->isEnabled());
    QCOMPARE(w.WormBoat->picture().cacheKey(), second.anim().picture(first.anim().nameOf(first.w().WormBoat->picture())).cacheKey());
    QCOMPARE(second.game.soundpanel->sounds->isChecked(), bool(second.game.state.SoundOn));
    QCOMPARE(second.game.soundpanel->musics->isChecked(), bool(second.game.state.MusicOn));
    QCOMPARE(second.chaseMusic().isPlaying(), bool(second.game.state.MusicOn));
    for (auto *t : {w.Timer1.get(), w.MentTimer.get(), w.BanditTimer.get(), w.upDownTimer.get(), w.BulletTimer.get()})
        QVERIFY(!t->isActive());

    // Both runs go on under the same hand: the player needs a moment to find
    // "ПРОДОЛЖИТЬ", then plays on; the two chases stay one.
    Bot a(first, false, 7), b(second, false, 7);
    for (Ep3 *t : {&first, &second}) {
        t->advance(200);
        if (t->w().CheatButton->isVisible()) Ep3::click(t->w().CheatButton);
        t->resume();
    }
    for (int i = 0; i < 300; ++i) {
        a.step();
        b.step();
        first.advance(10);
        second.advance(10);
        QCOMPARE(w.moment().toArgument(), first.w().moment().toArgument());
    }
    QCOMPARE(second.awardInFront(), first.awardInFront());
    QCOMPARE(second.fake.messages->texts(), first.fake.messages->texts().mid(toldBefore));
}

void TestRescale::onlyTheChaseRestarts()
{
    // The intro and the slides have their menus shut; asked anyway, nothing restarts.
    Ep3 t;
    QVERIFY(!t.game.restartFromHere());
    QVERIFY(winWithTheCheat(t));
    QVERIFY(!t.game.restartFromHere());
    QVERIFY(t.fake.process->restarts.isEmpty());
    QCOMPARE(t.fake.process->quits, 0);

    // A scale the program already has restarts nothing either.
    Ep3 u;
    reach(u, "under way");
    chooseScale(u, "×1");
    QVERIFY(u.fake.process->restarts.isEmpty());
}

void TestRescale::anythingButAMomentStartsTheIntro_data()
{
    QTest::addColumn<QString>("from"); // a field of a real moment's argument, as written
    QTest::addColumn<QString>("to");   // what it becomes
    QTest::addColumn<bool>("goesOn");
    // clang-format off
    QTest::newRow("as written") << "v=1" << "v=1" << true;
    QTest::newRow("no argument") << "*" << "" << false;
    QTest::newRow("a saved game") << "*" << "/home/a/Автосохранение (часть II).wsg" << false;
    QTest::newRow("nothing after the name") << "*" << "--chase=" << false;
    QTest::newRow("another version") << "v=1" << "v=2" << false;
    QTest::newRow("boat off the river") << "boat=54:243" << "boat=54:252" << false;
    QTest::newRow("boat off its grid") << "boat=54:243" << "boat=55:243" << false;
    QTest::newRow("a slide for a boat") << "WormBoata" << "Savers" << false;
    QTest::newRow("a picture we lack") << "WormBoata" << "Zeppelin" << false;
    QTest::newRow("mine out of its lane") << "mine3=405:135" << "mine3=405:108" << false;
    QTest::newRow("laying skips a lane") << "mine=1:1" << "mine=1:2" << false;
    QTest::newRow("damage off a mine's 15") << "gauges=0:90" << "gauges=10:90" << false;
    QTest::newRow("knock frame 5") << "knock=1" << "knock=5" << false;
    QTest::newRow("not a number") << "knock=1" << "knock=x" << false;
    QTest::newRow("a field missing") << ",speed=3" << "" << false;
    QTest::newRow("a field twice") << ",speed=3" << ",speed=3,speed=3" << false;
    QTest::newRow("a field unknown") << ",speed=3" << ",speed=3,fuel=9" << false;
    QTest::newRow("a tile code 9") << "scenery=1" << "scenery=9" << false;
    QTest::newRow("scenery short") << "scenery=1" << "scenery=" << false;
    // clang-format on
}

void TestRescale::anythingButAMomentStartsTheIntro()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, goesOn);
    // A fresh chase: the boat at 243 in its first frame, the bandits' speed 3,
    // mine 3 waiting at x 405, every scenery value 1 (the script gives 0s).
    Ep3 source;
    source.startChase();
    QString argument = source.w().moment().toArgument();
    if (from == "*") {
        argument = to;
    } else {
        QVERIFY(argument.contains(from));
        argument.replace(from, to);
    }

    Ep3 t;
    QCOMPARE(t.game.goOn(argument), goesOn);
    QCOMPARE(t.w().introShown(), !goesOn);
    QCOMPARE(bool(t.game.state.Paused), goesOn);
}

QTEST_MAIN(TestRescale)
#include "trindle_rescale.moc"
