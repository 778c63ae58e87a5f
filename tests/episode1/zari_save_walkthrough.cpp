// Episode 1 played from the briefing to Zelvo, saved at each milestone of
// the way. Each saved game, loaded into a new Zari by the load button or from
// the command line, is the same game (the new Zari saves the very same file,
// and shows what the file says) and can be played on from there to the start
// of Zelvo.

#include "ZariWalkthrough.h"

#include "BtPnUnit.h"

#include "windows/GameStatusBar.h"
#include "SaveGameFile.h"

#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

using namespace ep1test;
using lim::wsg::Lines;

namespace {

// Steps (numbered from 1, as the walkthrough names them) after which no save
// is made: the button panel is open with keys down, which no file holds; the
// plane is in the air.
bool saveAfter(std::size_t step)
{
    return step >= 2 && step != 5 && step != 6 && step < std::size(solution) - 1;
}

Lines saved(Zari &z, const QString &path)
{
    z.save(path); // the fixture makes sure the file passes the load button's check
    return lim::wsg::readFile(path).lines;
}

// What the file says, seen in the game rather than in a file saved again.
void expectShown(Zari &z, const Lines &f)
{
    QCOMPARE(z.visibleScenes(), 1);
    TSceneWindow &scene = z.front();
    QCOMPARE(QString::fromLatin1(lim::wsg::Episode1Scenes.at(scene.number())), f.text(0));
    QCOMPARE(scene.worm->rect().topLeft(), QPoint(*f.number(1), *f.number(2)));

    // A whole map stands open in the case's final state, which selects take
    // as it does when the third piece is found; otherwise the scene walks.
    TChumodan &chum = dynamic_cast<TChumodan &>(*z.game.Chumodan);
    const int pieces = f.flag(20) + f.flag(21) + f.flag(22);
    const char *const share[] = {"карта не найдена", "33 % карты найдено", "67 % карты найдено", "100% карты найдено"};
    QCOMPARE(scene.StatusBar1->panels()[3].text, QString::fromUtf8(share[pieces]));
    QCOMPARE(chum.isVisible() && chum.Panel1->isVisible(), pieces == 3);
    QCOMPARE(z.state().CursorMode, std::uint8_t(pieces == 3 ? ModeTake : ModeWalk));

    const bool open = f.flag(9);
    QCOMPARE(z.game.BuildingForm->door->picture(),
             z.game.Animation->picture(open ? QStringLiteral("opendoors") : QStringLiteral("closeddoors")));
    if (!open)
        for (QPushButton *k : {z.game.btpn->SpeedButton1, z.game.btpn->SpeedButton2, z.game.btpn->SpeedButton3})
            QVERIFY(!k->isChecked());
    QCOMPARE(z.game.DogForm->dog->isVisible(), !f.flag(11));
    QCOMPARE(z.game.velocity->TrackBar1->value(), *f.number(3));
    QCOMPARE(z.music().playing, f.flag(4));
}

} // namespace

class SaveWalkthroughTest : public QObject {
    Q_OBJECT

private slots:
    void theWholeWay();
    void fromEveryMilestone_data();
    void fromEveryMilestone();

private:
    QTemporaryDir m_dir;
    struct Milestone {
        QString path;
        QStringList lines;
    };
    std::map<std::size_t, Milestone> m_saved; // by the number of steps played before it
};

void SaveWalkthroughTest::theWholeWay()
{
    // Saving along the way changes nothing of the game being played.
    Zari z;
    Player player(z);
    QStringList previous;
    while (player.next() < std::size(solution)) {
        const QString error = player.playTo(player.next() + 1);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const std::size_t step = player.next(); // steps played so far
        if (!saveAfter(step)) continue;
        const QString path = m_dir.filePath(QStringLiteral("%1.wsg").arg(step));
        const QStringList lines = saved(z, path).all();
        QVERIFY2(!lines.isEmpty(), qPrintable(path));
        m_saved[step] = {path, lines};
    }
    QCOMPARE(z.fp.process->quits, 1);
}

void SaveWalkthroughTest::fromEveryMilestone_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("commandLine");
    for (std::size_t step = 1; step < std::size(solution); ++step) {
        if (!saveAfter(step)) continue;
        const Step &s = solution[step - 1];
        const QString name = QStringLiteral("after %1 (%2: %3 %4)")
                                 .arg(step)
                                 .arg(QString::fromUtf8(s.where), QString::fromUtf8(s.what), QString::fromUtf8(s.on));
        QTest::newRow(qPrintable(name + QStringLiteral(", load button"))) << int(step) << false;
        QTest::newRow(qPrintable(name + QStringLiteral(", command line"))) << int(step) << true;
    }
}

void SaveWalkthroughTest::fromEveryMilestone()
{
    QFETCH(int, step);
    QFETCH(bool, commandLine);
    QVERIFY2(m_saved.count(step), "the whole way was not played");
    const Milestone &m = m_saved.at(step);

    Zari z;
    if (commandLine) {
        z.startWith(m.path);
    } else {
        z.playIntro();
        QVERIFY(!z.load(m.path));
    }
    QVERIFY2(z.messages().isEmpty(), qPrintable(z.messages().join(" | ")));
    expectShown(z, Lines(m.lines));
    if (QTest::currentTestFailed()) return;
    QCOMPARE(saved(z, m_dir.filePath("again.wsg")).all(), m.lines);

    Player player(z, std::size_t(step));
    const QString error = player.playAll();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

QTEST_MAIN(SaveWalkthroughTest)
#include "zari_save_walkthrough.moc"
