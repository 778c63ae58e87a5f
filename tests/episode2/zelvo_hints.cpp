// Hints in Zelvo: asked again in one state a hint says more, a new state
// starts again; the exact step's target glows for a while; asking changes
// nothing in the game nor in a saved game, and stops no walk; and a player
// who only follows the hints' exact steps reaches Trindle.

#include "ZelvoExplorer.h"

#include "scene/HotspotOverlay.h"

#include <QMenuBar>
#include <QtTest>
#include <cstdio>

using namespace zelvo;

namespace {
// Asks for the hint from the menu; the text it shows, empty when none.
QString ask(Player &p)
{
    const qsizetype before = p.z().fp.messages->shown.size();
    p.game().MainForm->hintItem->trigger();
    const QStringList texts = p.z().fp.messages->texts();
    return texts.size() == before + 1 ? texts.back() : QString();
}
QByteArray savedBytes(Player &p)
{
    p.save();
    QFile f(p.savePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class HintsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qInstallMessageHandler(gatherWarnings); }
    void cleanup() { QVERIFY2(qtWarnings().isEmpty(), qPrintable(std::exchange(qtWarnings(), {}).join(" | "))); }

    void aGameThatCannotBeFinishedSaysSo()
    {
        // A file with the bottle gone from the trash can and nothing of it in
        // the case, which play never writes: it loads, says that the end is
        // out of reach, and so does every hint, pointing at nothing.
        QTemporaryDir folder;
        Player p(folder.path());
        QStringList lines = p.game().savegame->gameLines().all();
        lines[43] = lines[44] = "0";
        const QString lost = QString::fromUtf8(lim::LostGameText);
        QVERIFY(p.load(lim::wsg::encodeLines(lim::wsg::Lines(lines))));
        QCOMPARE(p.z().fp.messages->texts(), QStringList{lost});
        QCOMPARE(ask(p), lost);
        QCOMPARE(ask(p), lost);
        QCOMPARE(ask(p), lost);
        QVERIFY(!p.game().front()->hotspots->glowing());
    }

    void whetherALoadedGameCanBeFinished_data()
    {
        QTest::addColumn<QList<int>>("setLines");
        QTest::addColumn<QList<int>>("clearLines");
        QTest::addColumn<bool>("lost");
        // Lines: 14 the cup, 21 the boat key, 39 the hero in the boat, 40 the
        // fuel in it, 45 the drunken worm at the grass, 47 the sick worm's bed
        // empty.
        QTest::newRow("a new game") << QList<int>{} << QList<int>{} << false;
        QTest::newRow("the cup gone with the drunken worm") << QList<int>{} << QList<int>{45} << true;
        QTest::newRow("so, but the boat key in the case and the fuel in the boat")
            << QList<int>{21, 40} << QList<int>{45} << false;
        QTest::newRow("so, the fuel in the boat but no key") << QList<int>{40} << QList<int>{45} << true;
        QTest::newRow("so, in the boat with the fuel but no key") << QList<int>{39, 40} << QList<int>{45} << true;
        QTest::newRow("the worm cured and no key") << QList<int>{47} << QList<int>{} << true;
    }
    void whetherALoadedGameCanBeFinished()
    {
        // The cup lost leaves the sick worm in bed and his boat key with him;
        // a game that has the key and the fuel already needs neither.
        QFETCH(QList<int>, setLines);
        QFETCH(QList<int>, clearLines);
        QFETCH(bool, lost);
        QTemporaryDir folder;
        Player p(folder.path());
        QStringList lines = p.game().savegame->gameLines().all();
        lines[0] = "ek_Sea", lines[1] = "308", lines[2] = "187";
        for (int l : setLines) lines[l] = "1";
        for (int l : clearLines) lines[l] = "0";
        QVERIFY(p.load(lim::wsg::encodeLines(lim::wsg::Lines(lines))));
        const QStringList told = lost ? QStringList{QString::fromUtf8(lim::LostGameText)} : QStringList{};
        QCOMPARE(p.z().fp.messages->texts(), told);
        QCOMPARE(lostStep(p.game()) >= 0, lost);
    }

    void theItemEndsTheGameMenuOnF2()
    {
        Zelvo z;
        QMenu *game = z.game.MainForm->menuBar()->actions().first()->menu();
        QCOMPARE(game->title(), QStringLiteral("Игра"));
        QCOMPARE(game->actions().last(), z.game.MainForm->hintItem);
        QCOMPARE(z.game.MainForm->hintItem->text(), QStringLiteral("Подсказка"));
        QCOMPARE(z.game.MainForm->hintItem->shortcut(), QKeySequence(Qt::Key_F2));
    }

    void eachAskSaysMoreAndChangesNothing()
    {
        QTemporaryDir folder;
        Player p(folder.path());
        const QByteArray key = p.key(), before = savedBytes(p);
        const std::vector<quint32> looks = p.detail();
        // Under the palm the coconut comes first: where, what, then the step,
        // its target glowing for three seconds.
        const QString where = ask(p), what = ask(p), exact = ask(p), again = ask(p);
        QCOMPARE(where, QStringLiteral("Может, стоит получше осмотреть пальму?"));
        QVERIFY(!what.isEmpty() && what != where && what != exact);
        QCOMPARE(exact, QStringLiteral("Выбери руку и подбери кокос"));
        QCOMPARE(again, exact);
        lim::HotspotOverlay &glow = *p.front().hotspots;
        QVERIFY(glow.isVisible() && glow.glowing());
        QCOMPARE(glow.shown().size(), std::size_t(1));
        QCOMPARE(glow.shown().front().name, QStringLiteral("coconut"));
        p.z().fp.clock->advance(2900);
        QVERIFY(glow.isVisible());
        p.z().fp.clock->advance(200);
        QVERIFY(!glow.isVisible());

        QCOMPARE(p.key(), key);
        QVERIFY(p.detail() == looks);
        const QByteArray after = savedBytes(p);
        QVERIFY(!before.isEmpty());
        QCOMPARE(after, before);

        // A new state starts again from where to look; the magnet lies by the
        // sea, so the step is the way there, its arrow glowing.
        p.play({Action::Click, ModeTake, QStringLiteral("coconut"), {}});
        QCOMPARE(ask(p), QStringLiteral("На берегу моря что-то блестит в песке"));
        ask(p);
        QCOMPARE(ask(p), QStringLiteral("Иди налево, к морю"));
        QCOMPARE(p.front().hotspots->shown().front().kind, lim::TargetKind::ExitLeft);

        // Asked while the hero walks, the hint lets him walk on.
        p.choose(ModeWalk);
        p.pressAt(p.edgePoint(1));
        QVERIFY(p.front().gotimer->isActive());
        ask(p);
        QVERIFY(p.front().gotimer->isActive());
        p.settle();
        QCOMPARE(p.front().number(), int(ScreenIllWormHouse));
    }

    void aPlayerWhoFollowsTheHintsReachesTrindle()
    {
        QTemporaryDir folder;
        Player p(folder.path());
        int steps = 0;
        for (; steps < 400 && !p.ended(); ++steps) {
            const QByteArray key = p.key();
            QVERIFY2(!ask(p).isEmpty(), qPrintable(p.describe().join(", ")));
            ask(p);
            ask(p);
            const std::optional<Action> a = p.hintAction();
            QVERIFY2(a, qPrintable(p.describe().join(", ")));
            p.play(*a);
            QVERIFY2(p.fault.isEmpty(), qPrintable(p.fault));
            QVERIFY2(p.key() != key, qPrintable(a->text() + QStringLiteral(" changed nothing")));
        }
        QVERIFY(p.ended());
        std::printf("hint-following player: %d steps to Trindle\n", steps);
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    HintsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "zelvo_hints.moc"
