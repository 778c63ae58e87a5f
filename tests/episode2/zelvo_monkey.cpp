// Random play of Episode 2 on the fake platform:
//   zelvo_monkey SECONDS [SEED] [--states FILE|-]
// Actions of the explorer's set, with random waits between them (so clicks fall
// in the middle of walks and loads in the middle of animations), the window
// minimised and restored, the menus' dialogs opened and cancelled, and the
// save/load window opened in the middle of a sequence that runs by the clock
// (the voyage, the fall, the climb), left open while the clock runs on, and a
// saved game loaded from it; now and then a game is loaded where the explorer
// saw such a sequence start, and it is started. After every action: at most
// one hero per scene, no hidden scene's timer running that should not, the
// case agreeing with the flags, the case and the saves open everywhere but on
// the island, and, once the game is still, a state the explorer found
// reachable (FILE as the explorer writes it with --write-states: one state a
// line, then the starts of the sequences; without it the explorer runs first;
// "-" leaves that check out, for a run too short to wait for the explorer).
// The last line is "N actions, F faults"; the exit status is 1 when F > 0.

#include "ZelvoExplorer.h"

#include "AnimUnit.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QSet>
#include <cstdio>
#include <random>

using namespace zelvo;

namespace {

struct Agreement {
    const char *what;
    bool (*holds)(Game &);
};
bool inCase(Game &g, const char *picture) { return g.Chumodan->item(QString::fromLatin1(picture)).isVisible(); }
bool shown(Game &g, int screen, const char *part) { return (*g.scene(screen))[QString::fromLatin1(part)].isVisible(); }
// What the case shows and what the flags say, read against each other.
const Agreement agreements[] = {
    {"the boot in the case was taken from the trash can", [](Game &g) { return !inCase(g, "picBoot") || g.state.boot_taken; }},
    {"the lace in the case was cut from the boot", [](Game &g) { return !inCase(g, "picRope") || g.state.boot_cut; }},
    {"the magnet on the lace: the lace was cut", [](Game &g) { return !inCase(g, "picRopMagnet") || g.state.boot_cut; }},
    {"the magnet on the lace is neither the lace nor the magnet",
     [](Game &g) { return !inCase(g, "picRopMagnet") || (!inCase(g, "picRope") && !inCase(g, "picMagnet")); }},
    {"the magnet is on the shore or was taken",
     [](Game &g) { return !shown(g, ScreenSea, "magnet") || (!inCase(g, "picMagnet") && !inCase(g, "picRopMagnet") && !g.state.get_irons); }},
    {"the screw and the key come from the grass",
     [](Game &g) { return (!inCase(g, "picScrew") && !inCase(g, "picPodvalKey")) || g.state.get_irons; }},
    {"the key shows rusty exactly while it is",
     [](Game &g) {
         const QImage &key = g.Chumodan->item(QStringLiteral("picPodvalKey")).picture();
         return key == g.Chumodan->item(QString::fromLatin1(g.state.key_rusty ? "rustykey" : "hiddenKey")).picture();
     }},
    {"one coconut at most", [](Game &g) { return !(inCase(g, "picCoconut") && inCase(g, "PicHoleCoconut")); }},
    {"the coconut shows its holes exactly when it has them",
     [](Game &g) { return !inCase(g, "picCoconut") || !g.state.boot_thrown; }},
    {"a holed coconut was holed", [](Game &g) { return !inCase(g, "PicHoleCoconut") || g.state.boot_thrown; }},
    {"the coconut under the palm was never taken",
     [](Game &g) {
         return !shown(g, ScreenPalm, "coconut") || (!inCase(g, "picCoconut") && !inCase(g, "PicHoleCoconut") && !g.state.boot_thrown);
     }},
    {"the cup comes from the drunken worm", [](Game &g) { return !inCase(g, "picBeaker") || !shown(g, ScreenGrass, "DrunkenWorm"); }},
    {"the leaves were shaken down", [](Game &g) { return !inCase(g, "picLeaves") || g.state.leaves_taken; }},
    {"the hose comes from the cupboard", [](Game &g) { return !inCase(g, "picTubing") || g.state.tubing_taken; }},
    {"the boat key comes from the cured worm", [](Game &g) { return !inCase(g, "picBoatKey") || shown(g, ScreenIllWorm, "emptybed"); }},
    {"the can in the case holds the fuel", [](Game &g) { return !inCase(g, "picCan") || g.state.have_petrol; }},
    {"the can is in the lab or in the case, not both", [](Game &g) { return !(shown(g, ScreenLab, "Can") && inCase(g, "picCan")); }},
    {"the hero in the boat is not on the shore", [](Game &g) { return !g.state.onboard || !shown(g, ScreenSea, "worm"); }},
    {"the untied boat waits at the bollard unless it has sailed",
     [](Game &g) {
         const TSeaForm &sea = *g.sceneAs<TSeaForm>(ScreenSea);
         return !sea.boatseparated->isVisible() || sea.swimTimer->isActive() || g.front() == g.IsleForm
             || sea.boatseparated->rect().topLeft() == QPoint(0, 164);
     }},
    {"the case opens and the game saves everywhere but on the island",
     [](Game &g) {
         const bool island = g.front() == g.IsleForm;
         const bool closed = g.MainForm->Use->toolTip() == QStringLiteral("Предметы уже не нужны");
         return closed == island && g.MainForm->savepoint->isEnabled() == !island;
     }},
};

// What the explorer found: the states, and where the sequences start.
struct Known {
    QSet<QByteArray> states;
    std::vector<Explorer::Sequence> sequences;
};

#ifndef LIMBASTO_MONKEY_WITHOUT_MAIN
Known readStates(const QString &path)
{
    Known out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return out;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        if (line.isEmpty()) continue;
        if (const auto s = fromSequenceLine(line)) out.sequences.push_back({s->first, s->second});
        else out.states.insert(QByteArray::fromBase64(line));
    }
    return out;
}
#endif

class Monkey {
public:
    Monkey(const QString &folder, quint32 seed, Known known)
        : p(folder), rng(seed), reachable(std::move(known.states)), sequences(std::move(known.sequences))
    {
    }

    Player p;
    std::mt19937 rng;
    QSet<QByteArray> reachable;
    std::vector<Explorer::Sequence> sequences;
    bool anyState = false; // no states to check against
    QStringList tolerated; // disagreements a game loaded from outside brought with it
    qint64 actions = 0;
    int faults = 0;
    QList<QByteArray> saves; // games saved along the way, loaded again at random moments
    QStringList recent;      // what was done since the last new game

    int below(int n) { return int(rng() % quint32(n)); }

    void fault(const QString &what)
    {
        ++faults;
        fprintf(stderr, "fault after %lld actions: %s\n  since the last new game: %s\n", actions, qPrintable(what),
                qPrintable(recent.mid(std::max<qsizetype>(0, recent.size() - 12)).join(QStringLiteral(" / "))));
    }

    // A menu item whose window opens modally, closed again as a player cancels it.
    void menu(QAction *item)
    {
        p.z().whileModal([item] { item->trigger(); });
    }

    void step()
    {
        Game &g = p.game();
        // The distillation holds the main window: nothing reaches it but time.
        if (g.sceneAs<TLabForm>(ScreenLab)->mainWindowLocked()) {
            const int ms = below(3000);
            p.z().fp.clock->advance(ms);
            finish(QStringLiteral("wait %1 ms while the still runs").arg(ms));
            return;
        }
        // A sequence under way: now and then the save/load window opens in its
        // middle. Random play seldom gets as far as the voyage, so now and
        // then it starts where one does.
        if (p.sequenceRunning() && below(2) == 0 && loadBeneath()) return;
        if (!sequences.empty() && below(40) == 0) {
            startSequence();
            return;
        }
        const int roll = below(100);
        QString done;
        if (roll < 55) {
            const QList<Action> acts = p.actions();
            if (!acts.isEmpty()) {
                const Action a = acts[below(int(acts.size()))];
                done = a.text();
                if (a.kind == Action::SaveLoad) {
                    p.save();
                    QFile f(p.savePath());
                    if (f.open(QIODevice::ReadOnly)) saves << f.readAll();
                    if (saves.size() > 50) saves.removeFirst();
                } else {
                    p.fault.clear();
                    p.start(a);
                    if (!p.fault.isEmpty() && a.kind != Action::Lock) fault(p.fault);
                }
            }
        } else if (roll < 80) {
            const int ms = below(4) == 0 ? below(3000) : below(400);
            done = QStringLiteral("wait %1 ms").arg(ms);
            p.z().fp.clock->advance(ms);
        } else if (roll < 84) {
            done = QStringLiteral("let the game come to rest");
            p.settle();
        } else if (roll < 87) {
            done = QStringLiteral("minimise and restore");
            g.MainForm->setWindowState(Qt::WindowMinimized);
            p.z().fp.clock->advance(below(500));
            g.MainForm->setWindowState(Qt::WindowNoState);
        } else if (roll < 92) {
            QAction *items[] = {g.MainForm->savepoint, g.MainForm->N1};
            const QList<QAction *> all = g.MainForm->findChildren<QAction *>();
            QAction *item = below(3) == 0 ? items[below(2)] : all.isEmpty() ? items[0]
                                                                            : all[below(int(all.size()))];
            if (item->menu() || item->isSeparator() || !item->isEnabled()) return;
            done = QStringLiteral("menu \"%1\", cancelled").arg(item->text());
            menu(item);
        } else if (roll < 96) {
            if (saves.isEmpty() || !p.canSave()) return;
            done = QStringLiteral("load a game saved earlier");
            p.load(saves[below(int(saves.size()))]);
        } else {
            const Qt::MouseButton b = below(2) ? Qt::RightButton : Qt::MiddleButton;
            done = b == Qt::RightButton ? QStringLiteral("right click") : QStringLiteral("middle click");
            const QList<QPair<QString, QPoint>> t = p.targets();
            if (t.isEmpty()) return;
            const QPoint at = t[below(int(t.size()))].second;
            p.z().whileModal([&] { p.front().press(at, b); });
        }
        finish(done);
    }

    void finish(const QString &done)
    {
        ++actions;
        recent << done;
        check();
        if (p.ended()) {
            recent.clear();
            p.fresh();
        }
    }

    // A state where a sequence starts, loaded, and the sequence started; the
    // next steps come in its middle.
    void startSequence()
    {
        const Explorer::Sequence &s = sequences[std::size_t(below(int(sequences.size())))];
        p.load(s.save);
        p.fault.clear();
        p.start(s.action);
        for (int i = 0; i < 400 && !p.sequenceRunning() && !p.still(); ++i) p.z().fp.clock->advance(50);
        finish(QStringLiteral("a game saved where %1 starts a sequence loaded, and that done").arg(s.action.text()));
        if (!p.fault.isEmpty()) fault(p.fault);
    }

    // The save/load window from the menu, as the player opens it while a
    // sequence runs: open while the clock runs on, to its end or part of the
    // way, and a game saved earlier loaded from it (or the window closed).
    // False when the player could not open it now.
    bool loadBeneath()
    {
        Game &g = p.game();
        if (!g.MainForm->savepoint->isEnabled() || g.sceneAs<TLabForm>(ScreenLab)->mainWindowLocked()) return false;
        const bool toTheEnd = below(2) == 0;
        const int ms = below(3000);
        const bool load = !saves.isEmpty() && below(4) != 0;
        if (load) {
            QFile f(p.savePath());
            const QByteArray &bytes = saves[below(int(saves.size()))];
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return false;
            p.z().fp.fileDialogs->openAnswers = {p.savePath()};
        }
        bool opened = false;
        const auto inside = [&](QWidget *w) {
            if (w != g.savegame) return;
            opened = true;
            if (toTheEnd) p.settle();
            else p.z().fp.clock->advance(ms);
            if (load) g.savegame->BitBtn1->click();
        };
        p.z().whileModal([&] { g.MainForm->savepoint->trigger(); }, inside);
        if (!opened) fault(QStringLiteral("the save/load window did not open"));
        finish(QStringLiteral("save/load window open while %1, then %2")
                   .arg(toTheEnd ? QStringLiteral("the sequence ends") : QStringLiteral("%1 ms pass").arg(ms),
                        load ? QStringLiteral("a game saved earlier loaded") : QStringLiteral("closed")));
        return true;
    }

    void check()
    {
        Game &g = p.game();
        if (!qtWarnings().isEmpty()) {
            fault(QStringLiteral("Qt warned: ") + qtWarnings().join(QStringLiteral(" | ")));
            qtWarnings().clear();
        }
        // At most one hero on each scene.
        QList<quint32> heroes;
        for (const char *frame : {"stand", "upleft", "upright", "downleft", "downright"})
            heroes << p.pictureId(g.Animation->picture(QString::fromLatin1(frame)));
        for (lim::SceneCanvas *c : p.canvases()) {
            int n = 0;
            for (const auto &part : c->components())
                if (part->isVisible() && heroes.contains(p.pictureId(part->picture()))) ++n;
            if (n > 1) fault(QStringLiteral("%1 heroes on %2").arg(n).arg(c->objectName()));
        }
        // Behind the front scene nothing walks and nothing is animated.
        for (const QString &t : p.timersBehind()) fault(t);
        for (const Agreement &a : agreements)
            if (!a.holds(g) && !tolerated.contains(QLatin1String(a.what)))
                fault(QStringLiteral("the case and the flags disagree: %1").arg(QLatin1String(a.what)));
        if (!anyState && p.still() && !reachable.contains(p.key())) fault(QStringLiteral("a state the explorer never reached"));
        // A game the end of which slips out of reach says so as it happens.
        const int lostAt = p.ended() ? -1 : lostStep(g);
        const bool lost = lostAt >= 0;
        const qsizetype told = p.z().fp.messages->texts().count(QString::fromUtf8(lim::LostGameText));
        if (p.gamesMade != lostGame) wasLost = false, lostTold = 0, lostGame = p.gamesMade; // a new game, its own boxes
        if (lost && !wasLost && told == lostTold) fault(QStringLiteral("the game can no longer be finished (%1), and nothing said so")
                                                            .arg(QLatin1String(hintRows(g)[std::size_t(lostAt)].step)));
        wasLost = lost;
        lostTold = told;
    }
    bool wasLost = false;    // at the last check
    qsizetype lostTold = 0;  // how often the game said so by then
    long long lostGame = -1; // the game those are of
};

} // namespace

#ifndef LIMBASTO_MONKEY_WITHOUT_MAIN
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString statesFile;
    if (const qsizetype at = args.indexOf(QStringLiteral("--states")); at >= 0 && at + 1 < args.size()) {
        statesFile = args[at + 1];
        args.remove(at, 2);
    }
    bool ok = false;
    const double seconds = args.value(0).toDouble(&ok);
    if (!ok || args.size() > 2) {
        fprintf(stderr, "usage: zelvo_monkey SECONDS [SEED] [--states FILE|-]\n");
        return 2;
    }
    const quint32 seed = args.size() > 1 ? args[1].toUInt() : quint32(QDateTime::currentMSecsSinceEpoch());
    qInstallMessageHandler(gatherWarnings);

    QTemporaryDir folder;
    Known known;
    const bool anyState = statesFile == QLatin1String("-");
    if (!anyState && !statesFile.isEmpty()) {
        known = readStates(statesFile);
        if (known.states.isEmpty()) {
            fprintf(stderr, "no states in %s\n", qPrintable(statesFile));
            return 2;
        }
    } else if (!anyState) {
        fprintf(stderr, "exploring the reachable states first...\n");
        Explorer e(folder.path());
        e.run();
        for (const auto &n : e.nodes) known.states.insert(n.key);
        known.sequences = e.sequences;
    }
    printf("seed %u, %lld reachable states, %zu starts of sequences\n", seed, qint64(known.states.size()), known.sequences.size());
    fflush(stdout);

    Monkey m(folder.path(), seed, std::move(known));
    m.anyState = anyState;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000) m.step();
    printf("%lld actions, %d faults\n", m.actions, m.faults);
    return m.faults > 0 ? 1 : 0;
}
#endif
