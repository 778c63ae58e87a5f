// Random play of Episode 2 on the fake platform:
//   zelvo_monkey SECONDS [SEED] [--states FILE|-]
// Actions of the explorer's set, with random waits between them (so clicks fall
// in the middle of walks and loads in the middle of animations), the window
// minimised and restored, the menus' dialogs opened and cancelled. After every
// action: at most one hero per scene, no hidden scene's timer running that
// should not, the case agreeing with the flags, and, once the game is still,
// a state the explorer found reachable (FILE, one state a line as the explorer
// writes it with --write-states; without it the explorer runs first; "-" leaves
// that check out, for a run too short to wait for the explorer).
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
};

QSet<QByteArray> readStates(const QString &path)
{
    QSet<QByteArray> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return out;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        if (!line.isEmpty()) out.insert(QByteArray::fromBase64(line));
    }
    return out;
}

class Monkey {
public:
    Monkey(const QString &folder, quint32 seed, QSet<QByteArray> states) : p(folder), rng(seed), reachable(std::move(states)) {}

    Player p;
    std::mt19937 rng;
    QSet<QByteArray> reachable;
    bool anyState = false; // no states to check against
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
        ++actions;
        recent << done;
        check();
        if (p.ended()) {
            recent.clear();
            p.fresh();
        }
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
        // Behind the front scene nothing walks and nothing is animated, but the
        // sea's waves go on behind the island.
        const bool island = p.front().number() < 0;
        auto behind = [&](int screen, lim::Timer *t, const char *name) {
            if (g.front() != g.scene(screen) && t->isActive() && !(island && screen == ScreenSea && t == g.sceneAs<TSeaForm>(ScreenSea)->waveTimer.get()))
                fault(QStringLiteral("%1 runs behind %2").arg(QLatin1String(name), g.front()->caption()));
        };
        for (TSceneForm *s : g.scenes) behind(s->number(), s->gotimer.get(), "a walk");
        behind(ScreenSea, g.sceneAs<TSeaForm>(ScreenSea)->waveTimer.get(), "the sea's waves");
        behind(ScreenSea, g.sceneAs<TSeaForm>(ScreenSea)->swimTimer.get(), "the departure");
        behind(ScreenPalm, g.sceneAs<TPalmForm>(ScreenPalm)->termitsTimer.get(), "the palm's termites");
        // The wormlets drink from the start of the program until the hero first
        // leaves their scene; never without them.
        if (!shown(g, ScreenTrash, "RWormlet"))
            behind(ScreenTrash, g.sceneAs<TTrashCanForm>(ScreenTrash)->drinkTimer.get(), "the wormlets' drinking");
        behind(ScreenLily, g.sceneAs<TLilyForm>(ScreenLily)->BugTimer.get(), "the lily's bugs");
        behind(ScreenIllWorm, g.sceneAs<TIllWormHomeForm>(ScreenIllWorm)->eyeTimer.get(), "the mouse's eyes");
        behind(ScreenDed, g.sceneAs<TDedHomeForm>(ScreenDed)->clocktimer.get(), "the clock");
        behind(ScreenPodval, g.sceneAs<TPodvalForm>(ScreenPodval)->falltimer.get(), "the fall");
        behind(ScreenPodval, g.sceneAs<TPodvalForm>(ScreenPodval)->uppest.get(), "the climb");
        behind(ScreenLab, g.sceneAs<TLabForm>(ScreenLab)->Timer1.get(), "the distillation");
        if (!island)
            for (lim::Timer *t : {g.IsleForm->swimTimer.get(), g.IsleForm->swimoutTimer.get(), g.IsleForm->waveTimer.get()})
                if (t->isActive()) fault(QStringLiteral("an island timer runs behind %1").arg(g.front()->caption()));
        for (const Agreement &a : agreements)
            if (!a.holds(g)) fault(QStringLiteral("the case and the flags disagree: %1").arg(QLatin1String(a.what)));
        if (!anyState && p.still() && !reachable.contains(p.key())) fault(QStringLiteral("a state the explorer never reached"));
    }
};

} // namespace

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
    QSet<QByteArray> states;
    const bool anyState = statesFile == QLatin1String("-");
    if (!anyState && !statesFile.isEmpty()) {
        states = readStates(statesFile);
        if (states.isEmpty()) {
            fprintf(stderr, "no states in %s\n", qPrintable(statesFile));
            return 2;
        }
    } else if (!anyState) {
        fprintf(stderr, "exploring the reachable states first...\n");
        Explorer e(folder.path());
        e.run();
        for (const auto &n : e.nodes) states.insert(n.key);
    }
    printf("seed %u, %lld reachable states\n", seed, qint64(states.size()));
    fflush(stdout);

    Monkey m(folder.path(), seed, std::move(states));
    m.anyState = anyState;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000) m.step();
    printf("%lld actions, %d faults\n", m.actions, m.faults);
    return m.faults > 0 ? 1 : 0;
}
