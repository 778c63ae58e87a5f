// The award ending after either end of the chase: the slides, the medal and
// the bonus in either order, "КОНЕЦ", the joke, the end; the music key.

#include "TrindleFixture.h"

using namespace ep3test;

namespace {

// QImage equality also compares the pixel format, so both helpers convert to ARGB32 and a mismatch
// can then only come from size or pixels.
QImage shown(const ep3::TAwardForm &a) { return a.WrkScreen->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }
QImage slide(const Ep3 &t, const char *name) { return t.anim().picture(QString::fromLatin1(name)).convertToFormat(QImage::Format_ARGB32); }

const QString kReward = QStringLiteral("За твои славные подвиги тебя наградили медалью и премировали кругленькой суммой черведолларов");

} // namespace

// Each test slot builds its own Ep3, so music settings, fake time and recorded messages don't
// carry over from one test or row to the next.
class TestAward : public QObject {
    Q_OBJECT
private slots:
    void slidesRewardsAndTheEnd_data();
    void slidesRewardsAndTheEnd();
    void oneRewardNeverEnds();
    void musicKey();
    void musicOffAtTheEndStaysOff();
    void closingStillAsks();
};

// The two flags are independent, so the four rows cover every pairing of ending and reward order.
void TestAward::slidesRewardsAndTheEnd_data()
{
    QTest::addColumn<bool>("caught");
    QTest::addColumn<bool>("medalFirst");
    QTest::newRow("bandits caught, medal first") << true << true;
    QTest::newRow("bandits caught, money first") << true << false;
    QTest::newRow("picked up, medal first") << false << true;
    QTest::newRow("picked up, money first") << false << false;
}

void TestAward::slidesRewardsAndTheEnd()
{
    QFETCH(bool, caught);
    QFETCH(bool, medalFirst);
    Ep3 t;
    // QVERIFY leaves the slot on failure, so the award form is only looked up once the chase has
    // really ended.
    QVERIFY(caught ? winWithTheCheat(t) : loseAtTheTop(t));
    ep3::TAwardForm &a = t.aw();
    QCOMPARE(a.geometry(), QRect(0, 0, 510, 360));
    QVERIFY(t.w().isHidden());

    struct Slide {
        const char *picture;
        QString caption;
        QColor color;
    };
    // Expected slides in display order: three when caught, four when picked up, with the last two
    // shared by both endings.
    QList<Slide> slides;
    if (caught) {
        slides << Slide{"jail", "Эти двое получили по заслугам", Qt::yellow};
    } else {
        slides << Slide{"Savers", "Вас подобрала береговая служба", Qt::yellow}
               << Slide{"Helic", "ОМОН тебе чуть-чуть помог справиться с бандитами", Qt::yellow};
    }
    slides << Slide{"WhiteHouse", "Сын президента был возвращён отцу", Qt::blue} << Slide{"chest", kReward, Qt::yellow};

    for (int i = 0; i < slides.size(); ++i) {
        QCOMPARE(shown(a), slide(t, slides[i].picture));
        QCOMPARE(a.lbCapt->text(), slides[i].caption);
        QCOMPARE(a.lbCapt->color(), slides[i].color);
        // Only the gaps between slides are clicked, so three slides take two clicks. The last one
        // stays up, and it alone may show the take button.
        if (i + 1 < slides.size()) {
            QVERIFY(a.take->isHidden());
            Ep3::click(a.Kadr);
        }
    }
    QVERIFY(a.Kadr->isHidden());
    // The reward's words are all readable beside "ВЗЯТЬ !!!".
    const QRect under = a.take->geometry().translated(-a.lbCapt->pos());
    // Line boxes are relative to the caption, so the button's rectangle was shifted by the
    // caption's position first. With a caption at (10, 200), a button at (300, 250) would become
    // (290, 50).
    for (const ep3::TCaption::Line &l : a.lbCapt->layoutLines().lines) {
        QVERIFY2(!l.box.intersects(under), qPrintable(l.text));
        QVERIFY(a.lbCapt->rect().contains(l.box));
    }
    Ep3::click(a.take);
    QVERIFY(a.take->isHidden());
    QCOMPARE(a.lbMedalHang->text(), QStringLiteral("сюда мы повесим"));
    QCOMPARE(a.lbMoneyPut->text(), QStringLiteral("сюда мы положим"));
    QVERIFY(!a.lbMedalHang->isHidden() && !a.lbMoneyPut->isHidden());

    QPushButton *first = medalFirst ? a.btMedalHang : a.btMoneyPut;
    QPushButton *second = medalFirst ? a.btMoneyPut : a.btMedalHang;
    Ep3::click(first);
    QVERIFY(first->isHidden());
    QVERIFY(!(medalFirst ? a.medal : a.Money)->isHidden());
    QVERIFY((medalFirst ? a.lbMedalHang : a.lbMoneyPut)->isHidden());
    // Well past the 1500 ms wait checked below, so a countdown wrongly started by the first reward
    // would show here.
    t.advance(5000);
    QVERIFY(a.EndButton->isHidden());
    Ep3::click(second);
    QVERIFY(!a.medal->isHidden() && !a.Money->isHidden());
    // 1499 ms and then 1 ms pin the delay to exactly 1500 ms after the second reward.
    t.advance(1499);
    QVERIFY(a.EndButton->isHidden());
    t.advance(1);
    QVERIFY(!a.EndButton->isHidden());
    QCOMPARE(a.EndButton->text(), QStringLiteral("КОНЕЦ"));
    QVERIFY(!a.Timer1->isActive());

    // The joke, then the end of the program.
    int quitsWhileOpen = -1;
    // The counter starts at -1, so the 0 expected later proves both that the message appeared and
    // that the quit came after it, not before.
    t.fake.messages->whileOpen = [&](const lim::fake::Message &) { quitsWhileOpen = t.fake.process->quits; };
    const int before = t.fake.messages->shown.size();
    Ep3::click(a.EndButton);
    QCOMPARE(t.fake.messages->shown.size(), before + 1);
    QCOMPARE(t.fake.messages->shown.last().kind, lim::fake::Message::ErrorOk);
    QCOMPARE(t.fake.messages->shown.last().text, QStringLiteral("Unable to disable enabled disabler\n\n(ШУТКА !)"));
    QCOMPARE(quitsWhileOpen, 0);
    QCOMPARE(t.fake.process->quits, 1);
    QVERIFY(!t.winMusic().playing);
}

void TestAward::oneRewardNeverEnds()
{
    Ep3 t;
    QVERIFY(winWithTheCheat(t));
    ep3::TAwardForm &a = t.aw();
    // A caught ending has three slides, so two clicks reach the chest.
    Ep3::click(a.Kadr);
    Ep3::click(a.Kadr);
    Ep3::click(a.take);
    Ep3::click(a.btMoneyPut);
    // Forty times the 1500 ms that is enough once both rewards are taken.
    t.advance(60000);
    QVERIFY(a.EndButton->isHidden());
    QVERIFY(!a.btMedalHang->isHidden());
}

void TestAward::musicKey()
{
    Ep3 t;
    QVERIFY(winWithTheCheat(t));
    ep3::TAwardForm &a = t.aw();
    QVERIFY(t.winMusic().playing);
    t.key(Qt::Key_M, Qt::NoModifier, "m");
    QCOMPARE(t.game.state.MusicOn, std::uint8_t(0));
    QVERIFY(!t.winMusic().playing);
    QCOMPARE(a.sndstate->text(), QStringLiteral("МУЗЫКА ОТКЛЮЧЕНА"));
    QVERIFY(!a.sndstate->isHidden());
    // A second press within 1.5 s does nothing; other keys never do.
    t.advance(1000);
    // This press comes 1000 ms after the first. Had it restarted the wait, the label would still
    // be visible at 1500 ms, when it is checked below.
    t.key(Qt::Key_M, Qt::NoModifier, "M");
    t.key(Qt::Key_S, Qt::NoModifier, "s");
    t.key(Qt::Key_Pause);
    QCOMPARE(t.game.state.MusicOn, std::uint8_t(0));
    QCOMPARE(t.game.state.SoundOn, std::uint8_t(1));
    QVERIFY(!t.winMusic().playing);
    t.advance(500);
    QVERIFY(a.sndstate->isHidden());
    t.key(Qt::Key_M, Qt::NoModifier, "m");
    QCOMPARE(t.game.state.MusicOn, std::uint8_t(1));
    QVERIFY(t.winMusic().playing);
    QCOMPARE(a.sndstate->text(), QStringLiteral("МУЗЫКА ВКЛЮЧЕНА"));
    // Switching music back on must resume the award tune, not the one from the chase.
    QVERIFY(!t.chaseMusic().playing);
    QVERIFY(t.game.soundpanel->musics->isChecked()); // the panel's box is left alone
}

void TestAward::musicOffAtTheEndStaysOff()
{
    Ep3 t;
    t.startChase();
    t.key(Qt::Key_M, Qt::NoModifier, "m");
    QCOMPARE(t.game.state.MusicOn, std::uint8_t(0));
    t.advance(1500);
    t.cheatKeys();
    Ep3::click(t.w().CheatButton);
    t.resume();
    Bot bot(t, false);
    QVERIFY(playChase(t, bot, 120000));
    QVERIFY(!t.winMusic().playing);
    // The play count is stricter than the playing flag: it also catches a tune that started and
    // was stopped at once.
    QCOMPARE(t.winMusic().plays, 0);
    t.key(Qt::Key_M, Qt::NoModifier, "m");
    QVERIFY(t.winMusic().playing);
    // The key changes the music but not the panel's box, so here the box reads unchecked while the
    // tune plays.
    QVERIFY(!t.game.soundpanel->musics->isChecked());
}

void TestAward::closingStillAsks()
{
    Ep3 t;
    QVERIFY(winWithTheCheat(t));
    // The menus are disabled during the award, yet closing the main window must still go through
    // the question.
    for (QMenu *m : {t.main().N11, t.main().N6, t.main().N22}) QVERIFY(!m->menuAction()->isEnabled());
    t.main().close();
    QCOMPARE(t.modals, QStringList{"Tareyousure"});
    // With no quit recorded and the award still in front, the close request has left the game
    // running.
    QCOMPARE(t.fake.process->quits, 0);
    QVERIFY(t.awardInFront());
}

// The class is declared in a .cpp file, so its moc output has to be included here for the Q_OBJECT
// code to be built.
QTEST_MAIN(TestAward)
#include "trindle_award.moc"
