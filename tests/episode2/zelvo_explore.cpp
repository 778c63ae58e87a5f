// Every puzzle state of Episode 2 a player can reach from a new game, each
// action tried in each: from every one the boat must still be able to leave
// the island, no way to the end may skip a step the puzzles need, and no action
// may crash the game or make Qt warn.

#include "ZelvoExplorer.h"

#include <QtTest>

using namespace zelvo;

namespace {

// --write-states FILE: where the reachable states go, one a line, for the
// monkey; and after them the starts of the sequences.
QString &statesFile()
{
    static QString path;
    return path;
}
// --write-saves DIR: the saved game of every state that can be saved, for the
// restore fuzzer's corpus.
QString &savesFolder()
{
    static QString path;
    return path;
}

// The steps no way to the end can do without, and how an ending shows that
// each was done.
struct Necessary {
    const char *step;
    bool (*done)(Game &);
};
bool shown(Game &g, int screen, const char *part) { return (*g.scene(screen))[QString::fromLatin1(part)].isVisible(); }
const Necessary necessary[] = {
    {"the coconut picked up under the palm", [](Game &g) { return !shown(g, ScreenPalm, "coconut"); }},
    {"the magnet picked up on the shore", [](Game &g) { return !shown(g, ScreenSea, "magnet"); }},
    {"the boot taken from the trash can", [](Game &g) { return g.state.boot_taken == 1; }},
    {"the lace cut from the boot", [](Game &g) { return g.state.boot_cut == 1; }},
    {"the grass searched with the magnet on the lace", [](Game &g) { return g.state.get_irons == 1; }},
    {"the wormlets chased from their bottle", [](Game &g) { return !shown(g, ScreenTrash, "LWormlet"); }},
    {"the bottle taken", [](Game &g) { return !shown(g, ScreenTrash, "bottle"); }},
    {"the drunken worm given the beer", [](Game &g) { return !shown(g, ScreenGrass, "DrunkenWorm"); }},
    {"the key cleaned in the acid", [](Game &g) { return g.state.key_rusty == 0; }},
    {"the cellar door opened", [](Game &g) { return g.state.podval_closed == 0; }},
    {"the leaves shaken from the tree with the hook", [](Game &g) { return g.state.leaves_taken == 1; }},
    {"the coconut holed", [](Game &g) { return g.state.boot_thrown == 1; }},
    {"lily pollen in the cup", [](Game &g) { return g.state.bk_powder == 1; }},
    {"leaf juice in the cup", [](Game &g) { return g.state.bk_leaves == 1; }},
    {"coconut milk in the cup", [](Game &g) { return g.state.bk_milk == 1; }},
    {"the sick worm cured", [](Game &g) { return shown(g, ScreenIllWorm, "emptybed"); }},
    {"the hose taken from the cupboard", [](Game &g) { return g.state.tubing_taken == 1; }},
    {"the hose on the tank", [](Game &g) { return shown(g, ScreenLab, "tubing"); }},
    {"the cork in the tank", [](Game &g) { return shown(g, ScreenLab, "closedcork"); }},
    {"the cooler mended, screwed and switched on", [](Game &g) { return g.state.cooler_x == 9; }},
    {"the fuel distilled", [](Game &g) { return g.state.have_petrol == 1; }},
    // A restore puts the can back in the lab once the fuel has left it, so after
    // a load the poured fuel is the can's only trace.
    {"the can taken from the lab", [](Game &g) { return !shown(g, ScreenLab, "Can") || g.state.petrol_loaded == 1; }},
    {"the fuel poured into the boat", [](Game &g) { return g.state.petrol_loaded == 1; }},
    {"the hero in the boat", [](Game &g) { return g.state.onboard == 1; }},
    {"the boat untied", [](Game &g) { return shown(g, ScreenSea, "HiddenKnecht"); }},
    {"the lock opened", [](Game &g) { return g.IsleForm->isle_door_locked == 0; }},
};

// Which fields of a state vary, and over how many values: where the count of
// states comes from.
QStringList varying(const Explorer &e)
{
    QStringList out;
    const QStringList names = Player::keyNames();
    for (int f = 0; f < names.size(); ++f) {
        QSet<char> values;
        for (const auto &n : e.nodes) values.insert(n.key.at(f));
        if (values.size() > 1) out << QString("%1 %2").arg(names[f]).arg(values.size());
    }
    return out;
}

QStringList missingSteps(Player &p)
{
    QStringList out;
    for (const Necessary &n : necessary)
        if (!n.done(p.game())) out << QString::fromLatin1(n.step);
    return out;
}

} // namespace

class ExploreTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qInstallMessageHandler(gatherWarnings); }

    void everyReachableState()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QElapsedTimer clock;
        clock.start();
        Explorer e(folder.path());
        e.missingAtEnd = missingSteps;
        e.progress = [&](const Explorer &x) {
            if (qEnvironmentVariableIsSet("ZELVO_EXPLORE_PROGRESS"))
                qInfo("%zu states, %lld actions, %lld restores, %lld replays, %.1f s; fields that vary: %s", x.nodes.size(),
                      x.actionsPlayed, x.restores, x.replays, clock.elapsed() / 1000.0, qPrintable(varying(x).join(", ")));
        };
        e.run();
        const std::size_t ends = std::count_if(e.nodes.begin(), e.nodes.end(), [](const auto &n) { return n.end; });
        qInfo("%zu states (%zu of them ending), %lld actions, %lld saved games loaded into a new game, %.1f s", e.nodes.size(),
              ends, e.actionsPlayed, e.loads, clock.elapsed() / 1000.0);
        qInfo("fields that vary: %s", qPrintable(varying(e).join(", ")));
        qInfo("hints checked in %lld states (in %lld the hero stood at the edge its exit leaves by)", e.hintsChecked,
              e.hintsClickedTwice);

        QStringList report;
        for (const Fault &f : e.faults)
            report << QString("%1\n after:\n%2").arg(f.what, e.pathText(f.node, f.action));
        const std::vector<int> dead = e.deadEnds();
        for (std::size_t n = 0; n < dead.size() && n < 3; ++n)
            report << QString("a dead end (%1 in all): the end cannot be reached after\n%2").arg(dead.size()).arg(e.pathText(dead[n]));
        int skips = 0;
        for (std::size_t i = 0; i < e.nodes.size(); ++i)
            if (e.nodes[i].end && !e.nodes[i].missing.isEmpty() && skips++ < 3)
                report << QString("the end without %1, after\n%2").arg(e.nodes[i].missing.join(", "), e.pathText(int(i)));
        if (!statesFile().isEmpty()) {
            QFile f(statesFile());
            QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(f.errorString()));
            for (const auto &n : e.nodes) f.write(n.key.toBase64() + '\n');
            for (const auto &s : e.sequences) f.write(sequenceLine(s.save, s.action) + '\n');
        }
        if (!savesFolder().isEmpty()) {
            QVERIFY(QDir().mkpath(savesFolder()));
            for (std::size_t i = 0; i < e.nodes.size(); ++i) {
                if (e.nodes[i].save.isEmpty()) continue;
                QFile f(QDir(savesFolder()).filePath(QString("zelvo_state%1.wsg").arg(i)));
                QVERIFY2(f.open(QIODevice::WriteOnly) && f.write(e.nodes[i].save) == e.nodes[i].save.size(), qPrintable(f.fileName()));
            }
        }
        if (ends == 0) report << "no way to the end was found";
        // Whole: Qt Test cuts a long message short.
        if (!report.isEmpty()) qInfo("%s", qPrintable(report.join("\n\n")));
        QVERIFY2(report.isEmpty(), qPrintable(report.join("\n\n")));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    if (const qsizetype at = args.indexOf(QStringLiteral("--write-states")); at > 0 && at + 1 < args.size()) {
        statesFile() = args[at + 1];
        args.remove(at, 2);
    }
    if (const qsizetype at = args.indexOf(QStringLiteral("--write-saves")); at > 0 && at + 1 < args.size()) {
        savesFolder() = args[at + 1];
        args.remove(at, 2);
    }
    ExploreTest test;
    return QTest::qExec(&test, args);
}
#include "zelvo_explore.moc"
