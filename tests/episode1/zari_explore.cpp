// Every puzzle state of Episode 1 a player can reach from a new game, each
// tried with every action: from each of them Zelvo can still be started, no
// way to Zelvo leaves out a step of the puzzles, no action leaves a Qt
// warning, and a game saved in any of them loads into a new game as the same
// state. A fault is printed with the shortest way to it from a new game.
//
//   zari_explore [--write-states FILE]   also writes the states found, one
//                                            key a line, for the monkey
//                                            (ctest names FILE in ZARI_STATES_FILE)
//   zari_explore [--write-saves DIR]     also writes the saved game of each
//                                            state that can be saved, for the
//                                            restore fuzzer's corpus (ctest
//                                            names DIR in ZARI_SAVES_FOLDER)

#include "ZariExplorer.h"
#include "ZariWalkthrough.h"

#include "PlayerFiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>
#include <cstdio>

using namespace ep1explore;

namespace {
QString statesFile;
QString savesFolder;
} // namespace

class ExploreTest : public QObject {
    Q_OBJECT

private slots:
    void everyReachableState()
    {
        limtest::PlayersFolder home;
        QTemporaryDir saves;
        catchQtWarnings();
        QElapsedTimer clock;
        clock.start();
        Explorer explorer(saves.path());
        explorer.run();
        qInstallMessageHandler(nullptr);

        int ends = 0;
        for (const auto &n : explorer.nodes) ends += n.state.has(Ended) ? 1 : 0;
        std::printf("%zu states (%d of them with Zelvo started), %lld actions, %lld games, %.1f s\n", explorer.nodes.size(),
                    ends, explorer.actionsPlayed, Driver::gamesMade, double(clock.elapsed()) / 1000);
        std::printf("hints checked in %d states; rows given:", explorer.hintsChecked);
        for (const auto &[row, states] : explorer.hintRowsSeen) std::printf(" %d in %d", row + 1, states);
        std::printf("\n");
        for (std::size_t i = 0; i < explorer.faults.size() && i < 10; ++i)
            std::printf("FAULT %s\n%s%s\n", qPrintable(explorer.faults[i].what),
                        qPrintable(Explorer::describe(explorer.faults[i].path)),
                        explorer.faults[i].confirmed ? "" : "\n  (seen in a game rebuilt from a save, not when this way was played in a new game)");
        if (explorer.faults.size() > 10) std::printf("... and %zu more faults\n", explorer.faults.size() - 10);
        std::fflush(stdout);

        if (!statesFile.isEmpty()) {
            QFile out(statesFile);
            QVERIFY2(out.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(statesFile));
            for (const auto &n : explorer.nodes) out.write(QByteArray::number(qulonglong(n.state.key()), 16) + '\n');
        }
        if (!savesFolder.isEmpty()) {
            QVERIFY(QDir().mkpath(savesFolder));
            for (std::size_t i = 0; i < explorer.nodes.size(); ++i)
                if (const QString &save = explorer.nodes[i].save; !save.isEmpty()) {
                    const QString to = QDir(savesFolder).filePath(QStringLiteral("zari_state%1.wsg").arg(i));
                    QFile::remove(to);
                    QVERIFY2(QFile::copy(save, to), qPrintable(to));
                }
        }
        QVERIFY2(ends > 0, "Zelvo was never started");
        QVERIFY2(explorer.faults.empty(), qPrintable(QStringLiteral("%1 faults").arg(explorer.faults.size())));
    }

    // Moments between the actions, which random play reaches.
    void aLoadStopsThePlane()
    {
        // The plane is in the air; the player loads a game from before the
        // map was whole through a scene's menu: that game goes on, with no
        // flight to Zelvo.
        limtest::PlayersFolder home;
        QTemporaryDir saves;
        Driver d(saves.path());
        d.newGame();
        const QString early = saves.filePath(QStringLiteral("early.wsg"));
        QVERIFY(d.save(early));
        const PuzzleState before = snapshot(d.zari());
        ep1test::Player player(d.zari(), 2);                                   // past the newspaper and the briefing
        const QString error = player.playTo(std::size(ep1test::solution) - 1); // all but the flight's end
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(caseOf(d.zari()).PlaneTimer->isActive());
        d.answerDialogs();
        d.zari().fp.clock->advance(100);
        QVERIFY(d.load(early));
        d.zari().fp.clock->advance(1000);
        QVERIFY(d.zari().fp.launcher->launches.isEmpty());
        QCOMPARE(snapshot(d.zari()).describe(), before.describe());
        QVERIFY(caseOf(d.zari()).isEnabled());
        QVERIFY(caseOf(d.zari()).Plane->isHidden());
    }

    // The skip finder on a real game that skips: the developers' shortcut
    // puts the whole map into the case, and the plane leaves with every
    // other step undone.
    void aShortcutToTheEndIsASkip()
    {
        limtest::PlayersFolder home;
        Zari z;
        z.playIntro();
        TChumodan &chum = caseOf(z);
        chum.show();
        chum.CheatButtonClick();
        chum.Button1->click();
        z.fp.clock->advance(1000);
        const PuzzleState end = snapshot(z);
        QVERIFY(end.has(Ended));
        // The map's thirds came by the shortcut, all else is undone.
        QCOMPARE(missingSteps(end), QStringList({
                                        "the doors opened by the button code",
                                        "the shovel picked up inside",
                                        "the dog food taken from the cabinet",
                                        "the tablets mixed into the dog food",
                                        "the dog fed and asleep",
                                        "the pole dug out with the shovel",
                                        "the boulder lifted with the pole: the top third",
                                    }));
    }
};

int main(int argc, char **argv)
{
    std::vector<char *> args;
    for (int i = 0; i < argc; ++i) {
        if (qstrcmp(argv[i], "--write-states") == 0 && i + 1 < argc) {
            statesFile = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        if (qstrcmp(argv[i], "--write-saves") == 0 && i + 1 < argc) {
            savesFolder = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        args.push_back(argv[i]);
    }
    if (statesFile.isEmpty()) statesFile = qEnvironmentVariable("ZARI_STATES_FILE");
    if (savesFolder.isEmpty()) savesFolder = qEnvironmentVariable("ZARI_SAVES_FOLDER");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int n = int(args.size());
    QApplication app(n, args.data());
    ExploreTest test;
    return QTest::qExec(&test, n, args.data());
}

#include "zari_explore.moc"
