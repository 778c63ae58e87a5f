// Random play of Episode 1 on the fake platform, for as long as it is asked:
// the explorer's actions in random order with random waits between them,
// clicks in the middle of walks, boxes that stay open while time passes,
// saves loaded in the middle of animations, the save/load window opened in
// the middle of the plane's flight and left open while it flies on (to its
// end, or a save loaded before), the program minimised and
// restored, the menus' dialogs opened and cancelled. After every action it
// checks that the game is in a state the explorer found reachable (when it
// stands still), that one hero is on the screen, that no hidden scene's
// timer runs, and that the case agrees with the flags.
//
//   zari_monkey SECONDS [SEED] [--states FILE]
//
// FILE holds the reachable states as `zari_explore --write-states FILE`
// writes them; without it the explorer runs first. The last line is
// "N actions, F faults"; the exit code is 1 when F > 0.

#include "ZariExplorer.h"
#include "ZariWalkthrough.h"

#include "PlayerFiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <deque>
#include <random>
#include <set>

using namespace ep1explore;

namespace {

#ifndef LIMBASTO_MONKEY_WITHOUT_MAIN
int usage()
{
    std::fprintf(stderr, "usage: zari_monkey SECONDS [SEED] [--states FILE]\n");
    return 2;
}
#endif

class Monkey {
public:
    // `alongTheWay`: saves along the solution for later loads.
    Monkey(const QString &folder, std::set<std::uint64_t> reachable, unsigned seed, bool alongTheWay = true)
        : m_folder(folder), m_driver(folder), m_reachable(std::move(reachable)), m_random(seed), m_seed(seed)
    {
        m_driver.newGame();
        if (alongTheWay) saveTheWay();
    }

    long long actions = 0;
    long long faults = 0;
    bool anyState = false; // no states to check against
    QStringList tolerated; // disagreements a game loaded from outside brought with it
    Driver &driver() { return m_driver; }

    void step()
    {
        ++actions;
        Zari &z = m_driver.zari();
        holdBoxes(z);
        const int roll = below(100);
        if (caseOf(z).PlaneTimer->isActive() && below(2) == 0) loadInFlight();
        else if (roll < 50) randomAction();
        else if (roll < 65) wait(below(4000));
        else if (roll < 73) saveToPool();
        else if (roll < 81) loadFromPool();
        else if (roll < 88) minimiseAndRestore();
        else if (roll < 96) menuDialog();
        else stillnessThenAction();
        check();
        if (snapshot(m_driver.zari()).has(Ended)) {
            note(QStringLiteral("Zelvo started; a new game"));
            m_driver.newGame();
        }
    }

private:
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_random); }

    void note(const QString &what)
    {
        m_log.push_back(QStringLiteral("%1: %2").arg(actions).arg(what));
        if (m_log.size() > 12) m_log.pop_front();
    }

    void fault(const QString &what)
    {
        ++faults;
        if (faults > 20) return; // the first ones tell enough
        std::printf("FAULT at action %lld (seed %u): %s\n  in %s\n  the last actions:\n", actions, m_seed,
                    qPrintable(what), qPrintable(snapshot(m_driver.zari()).describe()));
        for (const QString &l : m_log) std::printf("    %s\n", qPrintable(l));
        std::fflush(stdout);
    }

    // Now and then every box stays open for a while, and the timers fire behind it.
    void holdBoxes(Zari &z)
    {
        if (below(4) == 0) {
            const int ms = below(3000);
            z.fp.messages->whileOpen = [&z, ms](const lim::fake::Message &) { z.fp.clock->advance(ms); };
        } else {
            z.fp.messages->whileOpen = nullptr;
        }
    }

    void randomAction()
    {
        const std::vector<Action> all = m_driver.actions();
        if (all.empty()) return;
        const Action &a = all[std::size_t(below(int(all.size())))];
        // One in three is left running: the next action comes in the middle of it.
        const bool settle = below(3) != 0;
        // A careful player saves before the plane takes off.
        if (a.kind == Action::Depart) {
            const QString path = QDir(m_folder).filePath(QStringLiteral("takeoff.wsg"));
            if (m_driver.save(path) && !m_pool.contains(path)) m_pool << path;
        }
        note(a.describe() + (settle ? QString() : QStringLiteral(" (not waited for)")));
        m_driver.apply(a, settle);
    }

    void stillnessThenAction()
    {
        note(QStringLiteral("wait until still"));
        if (!m_driver.settle()) fault(QStringLiteral("the game never stands still"));
    }

    void wait(int ms)
    {
        note(QStringLiteral("wait %1 ms").arg(ms));
        m_driver.zari().fp.clock->advance(ms);
    }

    // Saves along the solution, so that loads also reach the far states
    // (the whole map, the plane) that random clicks seldom get to.
    void saveTheWay()
    {
        Driver way(m_folder);
        way.newGame();
        // From step 2: past the newspaper and the briefing; up to the whole map.
        for (std::size_t step = 2; step + 2 < std::size(ep1test::solution); ++step) {
            {
                ep1test::Player player(way.zari(), step);
                if (!player.playTo(step + 1).isEmpty()) break;
            }
            way.zari().fp.messages->whileOpen = nullptr;
            way.answerDialogs();
            if (way.zari().game.btpn->isVisible()) continue; // the keys: no save holds them
            const QString path = QDir(m_folder).filePath(QStringLiteral("way%1.wsg").arg(step));
            if (way.save(path)) m_pool << path;
        }
    }

    void saveToPool()
    {
        const QString path = QDir(m_folder).filePath(QStringLiteral("pool%1.wsg").arg(m_pool.size() % 8));
        note(QStringLiteral("save %1").arg(QFileInfo(path).fileName()));
        if (m_driver.save(path) && !m_pool.contains(path)) m_pool << path;
    }

    void loadFromPool()
    {
        if (m_pool.isEmpty()) return;
        const QString path = m_pool[below(int(m_pool.size()))];
        note(QStringLiteral("load %1").arg(QFileInfo(path).fileName()));
        m_driver.load(path);
    }

    // The save/load window from the scene behind the flying plane, open while
    // the clock runs: the plane may reach Episode 2 beneath it, which ends
    // Zari; else a game saved earlier is loaded, or the window is closed.
    void loadInFlight()
    {
        TSceneWindow *scene = m_driver.front();
        if (!scene) return;
        Zari &z = m_driver.zari();
        const int ms = below(800);
        const bool load = !m_pool.isEmpty() && below(4) != 0;
        // Often the game saved as the plane took off.
        const QString takeoff = QDir(m_folder).filePath(QStringLiteral("takeoff.wsg"));
        const QString path = !load                                     ? QString()
                           : m_pool.contains(takeoff) && below(2) == 0 ? takeoff
                                                                       : m_pool[below(int(m_pool.size()))];
        note(QStringLiteral("the save/load window in mid-flight, %1 ms, then %2")
                 .arg(ms)
                 .arg(load ? QStringLiteral("load %1").arg(QFileInfo(path).fileName()) : QStringLiteral("closed")));
        z.fp.fileDialogs->openAnswers = {path};
        bool loaded = false;
        m_driver.withSaveDialog(*scene, [&](Tsavegame &d) {
            z.fp.clock->advance(ms);
            if (!load || zelvoStarted(z)) return;
            d.BitBtn1->click();
            loaded = !d.isVisible();
        });
        z.fp.fileDialogs->openAnswers.clear();
        if (loaded && caseOf(z).PlaneTimer->isActive()) fault(QStringLiteral("the plane flies on in the game loaded"));
    }

    void minimiseAndRestore()
    {
        TSceneWindow *scene = m_driver.front();
        if (!scene) return;
        const int ms = 50 + below(2000);
        note(QStringLiteral("minimise for %1 ms, restore").arg(ms));
        scene->showMinimized();
        m_driver.zari().fp.clock->advance(ms); // the watcher takes the whole program down
        // The player brings back what is down on the task bar: a walk may
        // have taken the hero to another scene meanwhile.
        for (TSceneWindow *s : m_driver.zari().game.scenes)
            if (s->isVisible() && s->isMinimized()) {
                s->showNormal();
                break;
            }
    }

    void menuDialog()
    {
        TSceneWindow *scene = m_driver.front();
        if (!scene) return;
        QAction *const items[] = {scene->N3, scene->N1, scene->N7, scene->N8, scene->N2, scene->N10};
        QAction *item = items[below(int(std::size(items)))];
        note(QStringLiteral("menu \"%1\", cancelled").arg(item->text()));
        item->trigger(); // nobody answers: the dialog is cancelled
    }

    void check()
    {
        Zari &z = m_driver.zari();
        if (!m_driver.problem.isEmpty()) fault(std::exchange(m_driver.problem, {}));
        for (const QString &w : std::exchange(qtWarnings(), {})) fault(QStringLiteral("Qt warning: ") + w);
        if (z.fp.process->quits > 0 && !snapshot(z).has(Ended)) {
            fault(QStringLiteral("Zari ended without starting Zelvo"));
            m_driver.newGame();
            return;
        }
        const long long before = faults;
        for (const QString &d : disagreements(z))
            if (!tolerated.contains(d)) fault(d);
        // A game the end of which slips out of reach says so as it happens.
        const int lostAt = snapshot(z).has(Ended) ? -1 : lostStep(z.game);
        const bool lost = lostAt >= 0;
        const auto told = std::count_if(z.fp.messages->shown.begin(), z.fp.messages->shown.end(),
                                        [](const auto &m) { return m.text == QString::fromUtf8(lim::LostGameText); });
        if (m_driver.gamesMade != m_lostGame) m_wasLost = false, m_lostTold = 0, m_lostGame = m_driver.gamesMade; // a new game, its own boxes
        if (lost && !m_wasLost && told == m_lostTold) fault(QStringLiteral("the game can no longer be finished (%1), and nothing said so")
                                                                .arg(QLatin1String(hintRows(z.game)[std::size_t(lostAt)].step)));
        m_wasLost = lost;
        m_lostTold = told;
        const bool still = !m_driver.walking() && !caseOf(z).PlaneTimer->isActive();
        if (still && !anyState && !m_reachable.count(snapshot(z).key())) fault(QStringLiteral("a state the explorer never reached"));
        // A broken game would fail every check from here on: play on in a new one.
        if (faults > before) m_driver.newGame();
    }

    QString m_folder;
    Driver m_driver;
    std::set<std::uint64_t> m_reachable;
    std::mt19937 m_random;
    unsigned m_seed;
    QStringList m_pool;
    std::deque<QString> m_log;
    bool m_wasLost = false;        // at the last check
    std::ptrdiff_t m_lostTold = 0; // how often the game said so by then
    long long m_lostGame = -1;     // the game those are of
};

} // namespace

#ifndef LIMBASTO_MONKEY_WITHOUT_MAIN
int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    QString statesFile;
    if (const qsizetype at = args.indexOf(QStringLiteral("--states")); at >= 0) {
        if (at + 1 >= args.size()) return usage();
        statesFile = args[at + 1];
        args.remove(at, 2);
    }
    bool ok = args.size() == 1 || args.size() == 2;
    const int seconds = ok ? args[0].toInt(&ok) : 0;
    unsigned seed = unsigned(QDateTime::currentMSecsSinceEpoch());
    if (ok && args.size() == 2) seed = args[1].toUInt(&ok);
    if (!ok || seconds < 0) return usage();

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    limtest::PlayersFolder home;
    QTemporaryDir saves;
    catchQtWarnings();

    std::set<std::uint64_t> reachable;
    long long faults = 0;
    if (!statesFile.isEmpty()) {
        QFile in(statesFile);
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(statesFile));
            return 2;
        }
        while (!in.atEnd()) {
            const QByteArray line = in.readLine().trimmed();
            if (!line.isEmpty()) reachable.insert(line.toULongLong(nullptr, 16));
        }
    } else {
        Explorer explorer(saves.path());
        explorer.run();
        for (const auto &n : explorer.nodes) reachable.insert(n.state.key());
        for (const auto &f : explorer.faults)
            std::printf("FAULT found by the explorer: %s\n%s\n", qPrintable(f.what), qPrintable(Explorer::describe(f.path)));
        faults += (long long)explorer.faults.size();
        std::printf("the explorer found %zu states\n", reachable.size());
    }
    qtWarnings().clear();

    std::printf("seed %u\n", seed);
    Monkey monkey(saves.path(), std::move(reachable), seed);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < qint64(seconds) * 1000) monkey.step();
    faults += monkey.faults;
    std::printf("%lld actions, %lld faults\n", monkey.actions, faults);
    return faults > 0 ? 1 : 0;
}
#endif
