// Hints in Zari: asked again in one state a hint says more, a new state
// starts again; the exact step's target glows for a while; asking changes
// nothing in a saved game; and a player who only follows the hints' exact
// steps reaches Zelvo.

#include "ZariExplorer.h"
#include "ZariWalkthrough.h"

#include "PlayerFiles.h"

#include "scene/HotspotOverlay.h"

#include <QFile>
#include <QMenuBar>
#include <QtTest>
#include <cstdio>

using namespace ep1explore;

namespace {
// Asks for the hint from the scene in front's menu; the text it shows.
QString ask(Driver &d)
{
    Zari &z = d.zari();
    const qsizetype before = z.fp.messages->shown.size();
    d.front()->hintItem->trigger();
    const QStringList texts = z.fp.messages->texts();
    return texts.size() == before + 1 ? texts.back() : QString();
}
QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class HintsTest : public QObject {
    Q_OBJECT
private slots:
    void theItemEndsTheGameMenuOnF2()
    {
        limtest::PlayersFolder home;
        QTemporaryDir saves;
        Driver d(saves.path());
        d.newGame();
        for (TSceneWindow *w : d.zari().game.scenes) {
            QMenu *game = w->menuBar()->actions().first()->menu();
            QCOMPARE(game->title(), QStringLiteral("Игра"));
            QCOMPARE(game->actions().last(), w->hintItem);
            QCOMPARE(w->hintItem->text(), QStringLiteral("Подсказка"));
            QCOMPARE(w->hintItem->shortcut(), QKeySequence(Qt::Key_F2));
        }
    }

    void eachAskSaysMoreAndChangesNothing()
    {
        limtest::PlayersFolder home;
        QTemporaryDir saves;
        Driver d(saves.path());
        d.newGame();
        Zari &z = d.zari();
        const QString before = saves.filePath(QStringLiteral("before.wsg")), after = saves.filePath(QStringLiteral("after.wsg"));
        QVERIFY(d.save(before));
        const PuzzleState state = snapshot(z);
        // At the lake, the carpet of the stone building comes first: where,
        // what, then the way there, glowing on the right edge.
        const QString where = ask(d), what = ask(d), exact = ask(d), again = ask(d);
        QCOMPARE(where, QStringLiteral("Может, стоит получше осмотреть каменный дом?"));
        QVERIFY(!what.isEmpty() && what != where);
        QCOMPARE(exact, QStringLiteral("Иди направо, к каменному дому"));
        QCOMPARE(again, exact);
        lim::HotspotOverlay &glow = *d.front()->hotspots;
        QVERIFY(glow.isVisible() && glow.glowing());
        QCOMPARE(glow.shown().size(), std::size_t(1));
        QCOMPARE(glow.shown().front().kind, lim::TargetKind::ExitRight);
        z.fp.clock->advance(2900);
        QVERIFY(glow.isVisible());
        z.fp.clock->advance(200);
        QVERIFY(!glow.isVisible());

        QCOMPARE(snapshot(z), state);
        QVERIFY(d.save(after));
        QCOMPARE(bytes(after), bytes(before));
        QVERIFY(!bytes(before).isEmpty());

        // A new state starts again from where to look.
        QVERIFY(d.apply({Action::Click, ModeWalk, QStringLiteral("right edge"), {}}));
        QCOMPARE(ask(d), where);
        QCOMPARE(ask(d), what);
        QCOMPARE(ask(d), QStringLiteral("Выбери руку и возьми коврик у двери каменного дома"));
        QCOMPARE(d.front()->hotspots->shown().front().name, QStringLiteral("carpet"));

        // Asked while the hero walks, the hint lets him walk on.
        QVERIFY(d.apply({Action::Click, ModeWalk, QStringLiteral("left edge"), {}}, false));
        QVERIFY(d.front()->gotimer->isActive());
        ask(d);
        QVERIFY(d.front()->gotimer->isActive());
    }

    void aGameThatCannotBeFinishedSaysSo()
    {
        // A file with the tablets gone from the case, which play never
        // writes: it loads, says that the end is out of reach, and so does
        // every hint, pointing at nothing.
        limtest::PlayersFolder home;
        QTemporaryDir saves;
        Driver d(saves.path());
        d.newGame();
        QStringList lines = d.zari().saver().gameLines().all();
        lines[15] = "0";
        const QString path = saves.filePath(QStringLiteral("lost.wsg"));
        limtest::writeAll(path, limtest::bytesOf(lines));
        const QString lost = QString::fromUtf8(lim::LostGameText);
        QVERIFY(d.load(path));
        QCOMPARE(d.zari().messages(), QStringList{lost});
        QCOMPARE(ask(d), lost);
        QCOMPARE(ask(d), lost);
        QCOMPARE(ask(d), lost);
        QVERIFY(!d.front()->hotspots->glowing());
    }

    void aWholeMapNeedsNoMoreTools()
    {
        // A file with the whole map but the boulder down and the pole gone,
        // which play never writes: the plane still waits, nothing is lost.
        limtest::PlayersFolder home;
        QTemporaryDir saves;
        Driver d(saves.path());
        d.newGame();
        QStringList lines = d.zari().saver().gameLines().all();
        lines[12] = "0";                         // the pole out of the ground, and not in the case
        lines[20] = lines[21] = lines[22] = "1"; // the three thirds
        const QString path = saves.filePath(QStringLiteral("whole.wsg"));
        limtest::writeAll(path, limtest::bytesOf(lines));
        QVERIFY(d.load(path));
        QVERIFY(d.zari().messages().isEmpty());
        QCOMPARE(lostStep(d.zari().game), -1);
    }

    void aPlayerWhoFollowsTheHintsReachesZelvo()
    {
        limtest::PlayersFolder home;
        QTemporaryDir saves;
        Driver d(saves.path());
        d.newGame();
        int steps = 0;
        for (; steps < 100 && !snapshot(d.zari()).has(Ended); ++steps) {
            const PuzzleState s = snapshot(d.zari());
            // The case's final state stands open over the scene: its own button departs.
            if (!s.has(CaseFinal)) {
                const QString first = ask(d);
                QVERIFY2(!first.isEmpty(), qPrintable(s.describe()));
                ask(d);
                ask(d);
            }
            const std::optional<Action> a = hintAction(d.zari(), s.screen);
            QVERIFY2(a, qPrintable(s.describe()));
            QVERIFY2(d.apply(*a), qPrintable(a->describe()));
            QVERIFY2(snapshot(d.zari()) != s, qPrintable(a->describe() + QStringLiteral(" changed nothing")));
        }
        QVERIFY(snapshot(d.zari()).has(Ended));
        // The walkthrough's steps in the scenes and the case (not the newspaper,
        // the briefing and the flight's wait).
        std::printf("hint-following player: %d steps; the walkthrough: %zu\n", steps, std::size(ep1test::solution) - 3);
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    catchQtWarnings();
    HintsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "zari_hints.moc"
