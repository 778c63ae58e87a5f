#pragma once
// Episode 2's puzzle states and the actions between them, on the real scenes and
// the fake platform. Shared by the explorer (every reachable state, breadth
// first) and the monkey (random play against the states the explorer found).
//
// A state is what the puzzles can see:
//   - the program-wide flags (`key_rusty` ... `petrol_loaded`, `cooler_x`);
//   - the case's contents;
//   - the pictures on the scenes a saved game records (each the only trace of
//     its puzzle step), the island's two flags;
//   - the scene in front (the island included) and whether the game has ended
//     (Trindle started).
// Every other picture of the scenes and the case (shown or not, enabled or not,
// which picture), the lab's gauges, and whether the case and the save menu open,
// follow from those: they are checked to do so (the same state must always look
// the same), not counted as states.
// A sequence that runs by the clock (the voyage, the fall into the cellar and
// the climb out of it, the distillation, the sail-out) is also played with the
// save/load window opened in its middle and left open until it is over, then
// the game saved before it loaded: that must give what the same load gives at
// rest, and leave nothing of the sequence behind.
// Left out, because no puzzle reads them: whether the hero has talked with the
// three worms (it chooses only the length of their answer; a saved game must
// still keep it, which the save-and-load action checks), the hero's place inside a scene and
// his walking frame, `StepPhase`, the walking speed (the explorer walks at the
// fastest), music and sound, the action in the hand between actions (every
// action chooses its own), the ambient animations (termites, waves, the clock,
// the mouse's eyes, the lily's bugs, the wormlets' drinking poses), and the
// pattern of the lock's keys (every pattern the lock makes can be solved, and
// solving is one of the actions).

#include "ZelvoFixture.h"

#include "DedHomeUnit.h"
#include "HintTable.h"
#include "IllWormHomeUnit.h"
#include "IsleUnit.h"
#include "LabUnit.h"
#include "LilyUnit.h"
#include "LockPanelUnit.h"
#include "MainUnit.h"
#include "PalmUnit.h"
#include "PodvalUnit.h"
#include "SeaUnit1.h"
#include "Speeder.h"
#include "TrashCanUnit.h"
#include "WorldMap.h"

#include "SaveGameFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QProgressBar>
#include <QSlider>
#include <QTemporaryDir>
#include <deque>
#include <memory>

#include <optional>
#include <vector>

namespace zelvo {

using namespace ep2;

// Parts whose look a timer of their own keeps changing, whatever the puzzles do.
inline bool ambient(const QString &name)
{
    return name.startsWith(QLatin1String("Wave")) || name == QLatin1String("mouseeyes")
        || name.startsWith(QLatin1String("Clock")) || name == QLatin1String("clockR")
        || name.startsWith(QLatin1String("termit")) || name == QLatin1String("Bugs");
}

// The flags of the game by their saved-game names.
struct Flag {
    const char *name;
    std::uint8_t GameState::*byte;
};
// Whether the hero has talked with the drunken worm, the sick worm and the old
// worm only chooses what they say: the longer story or the shorter one.
inline const Flag Talks[] = {
    {"drunkenworm_talked", &GameState::drunkenworm_talked},
    {"illworm_talked", &GameState::illworm_talked},
    {"ded_talked", &GameState::ded_talked},
};
// The flags the puzzles read.
// clang-format off
inline const Flag Flags[] = {
    {"key_rusty", &GameState::key_rusty},         {"bk_milk", &GameState::bk_milk},
    {"bk_leaves", &GameState::bk_leaves},         {"bk_powder", &GameState::bk_powder},
    {"boot_cut", &GameState::boot_cut},           {"boot_taken", &GameState::boot_taken},
    {"podval_closed", &GameState::podval_closed}, {"get_irons", &GameState::get_irons},
    {"boot_thrown", &GameState::boot_thrown},
    {"leaves_taken", &GameState::leaves_taken},   {"tubing_taken", &GameState::tubing_taken},
    {"have_petrol", &GameState::have_petrol},
    {"onboard", &GameState::onboard},             {"petrol_loaded", &GameState::petrol_loaded},
};
// clang-format on

// The pictures on the scenes that a saved game records: each is a puzzle's own
// fact (the coconut picked up, the worm cured, the boat untied...), held by
// nothing else. The sea's hero is hidden while he sits in the boat.
struct RecordedPicture {
    int screen;
    const char *name;
};
// clang-format off
inline const RecordedPicture RecordedPictures[] = {
    {ScreenPalm, "coconut"},     {ScreenTrash, "LWormlet"}, {ScreenTrash, "bottle"},  {ScreenGrass, "DrunkenWorm"},
    {ScreenGrass, "Barf"},       {ScreenIllWorm, "emptybed"}, {ScreenLab, "closedcork"}, {ScreenLab, "tubing"},
    {ScreenSea, "magnet"},       {ScreenSea, "HiddenKnecht"}, {ScreenSea, "worm"},
};
// clang-format on

struct Action {
    enum Kind : std::uint8_t {
        Click,     // `a` clicked in mode `mode` (look, talk, take, walk)
        Item,      // the item `mode` taken from the case and used on `a`
        Combine,   // in the case: the item `a` taken, then used on the item `b`
        LookIn,    // in the case: a look at the item `a`
        Edge,      // a click on the ground at the left (`mode` 0) or right (1) edge
        Interrupt, // `a` clicked in `mode`, and while the hero walks there, `b`
        SaveLoad,  // saved, and the file loaded into a new game
        Lock,      // the code panel opened from the door and solved
        // The action of kind `base` started a sequence; the save/load window
        // opened in its middle, open until it is over, the game saved before loaded.
        LoadBeneath,
    };
    Kind kind = Click;
    int mode = 0;
    QString a, b;
    Kind base = Click;

    bool operator==(const Action &) const = default;

    QString text() const
    {
        static const char *const modes[] = {"look", "talk", "take", "", "walk"};
        auto modeName = [](int m) {
            return m >= ItemKnife ? QString::fromLatin1(ItemPictures[m - ItemKnife]) : QString::fromLatin1(modes[m]);
        };
        switch (kind) {
        case Click: return QStringLiteral("%1 on %2").arg(modeName(mode), a);
        case Item: return QStringLiteral("%1 on %2").arg(modeName(mode), a);
        case Combine: return QStringLiteral("case: %1 on %2").arg(a, b);
        case LookIn: return QStringLiteral("case: look at %1").arg(a);
        case Edge: return mode == 0 ? QStringLiteral("walk off the left edge") : QStringLiteral("walk off the right edge");
        case Interrupt: return QStringLiteral("%1 on %2, then on %3 while walking").arg(modeName(mode), a, b);
        case SaveLoad: return QStringLiteral("save, load into a new game");
        case Lock: return QStringLiteral("solve the lock");
        case LoadBeneath:
            return QStringLiteral("%1, the save/load window opened meanwhile until it is over, the game saved before loaded")
                .arg(Action{base, mode, a, b}.text());
        }
        return {};
    }
};

// Qt's warnings, gathered while the game plays; a test fails on any.
inline QStringList &qtWarnings()
{
    static QStringList all;
    return all;
}
inline void gatherWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    // The headless platform cannot raise a window; that is no fault of the game.
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) qtWarnings() << text;
    else fprintf(stderr, "%s\n", qPrintable(text));
    if (type == QtFatalMsg) {
        fprintf(stderr, "fatal: %s\n", qPrintable(text));
        abort();
    }
}

// One game and what is done to it.
class Player {
public:
    explicit Player(const QString &folder, bool dressed = true) : m_folder(folder) { fresh(dressed); }

    Zelvo &z() { return *m_z; }
    Game &game() { return m_z->game; }
    TSceneForm &front() { return *game().front(); }
    QString fault; // the first thing that went wrong in the last action
    long long gamesMade = 0;

    // A new game, walking at the fastest speed the slider allows. Scenes are
    // dressed with their pictures when first shown; `dressed` shows each once,
    // so that every state compares the pictures a player would see there.
    void fresh(bool dressed = true)
    {
        m_z.reset();
        m_z = std::make_unique<Zelvo>();
        ++gamesMade;
        game().velocity->TrackBar1->setValue(game().velocity->TrackBar1->maximum());
        for (const QString &name : backgrounds()) game().Animation->add(name, QString());
        if (dressed) dress();
    }
    void dress()
    {
        for (TSceneForm *s : canvasesOfScenes())
            if (s != game().front()) {
                s->show();
                s->hide();
            }
        // The game lets a scene's big picture go when the hero leaves it and draws
        // it again when he comes back; the explorer changes scenes hundreds of
        // thousands of times, so it keeps them: a picture the store no longer
        // names is not let go. What the puzzles show is not touched.
        for (TSceneForm *s : canvasesOfScenes())
            for (const auto &part : s->components())
                if (const QString name = game().Animation->nameOf(part->picture()); !name.isEmpty() && part->rect().size() == QSize(510, 360)) {
                    game().Animation->add(name, QString());
                    if (!backgrounds().contains(name)) backgrounds() << name;
                }
    }
    // The scene pictures met so far: a later game does not draw them at all
    // (no state holds a scene's big picture).
    static QStringList &backgrounds()
    {
        static QStringList names;
        return names;
    }
    std::vector<TSceneForm *> canvasesOfScenes()
    {
        std::vector<TSceneForm *> out(game().scenes.begin(), game().scenes.end());
        out.push_back(game().IsleForm);
        return out;
    }

    bool ended() const { return !m_z->fp.launcher->launches.isEmpty(); }
    bool canSave() { return !ended() && front().number() >= 0 && game().MainForm->savepoint->isEnabled(); }

    // The timers that move something the puzzles wait for.
    std::vector<lim::Timer *> motionTimers()
    {
        Game &g = game();
        std::vector<lim::Timer *> out;
        for (TSceneForm *s : g.scenes) out.push_back(s->gotimer.get());
        out.push_back(g.IsleForm->gotimer.get());
        out.push_back(g.sceneAs<TPodvalForm>(ScreenPodval)->uppest.get());
        out.push_back(g.sceneAs<TPodvalForm>(ScreenPodval)->falltimer.get());
        out.push_back(g.sceneAs<TLabForm>(ScreenLab)->Timer1.get());
        out.push_back(g.sceneAs<TSeaForm>(ScreenSea)->swimTimer.get());
        out.push_back(g.IsleForm->swimTimer.get());
        out.push_back(g.IsleForm->swimoutTimer.get());
        return out;
    }
    bool still()
    {
        for (lim::Timer *t : motionTimers())
            if (t->isActive()) return false;
        return true;
    }
    // The sequences that run by the clock, beside the walks: the departure,
    // the arrival and the sail-out, the fall and the climb, the distillation.
    std::vector<lim::Timer *> sequenceTimers()
    {
        Game &g = game();
        return {g.sceneAs<TSeaForm>(ScreenSea)->swimTimer.get(), g.IsleForm->swimTimer.get(),
                g.IsleForm->swimoutTimer.get(), g.sceneAs<TPodvalForm>(ScreenPodval)->falltimer.get(),
                g.sceneAs<TPodvalForm>(ScreenPodval)->uppest.get(), g.sceneAs<TLabForm>(ScreenLab)->Timer1.get()};
    }
    bool sequenceRunning()
    {
        for (lim::Timer *t : sequenceTimers())
            if (t->isActive()) return true;
        return false;
    }
    // Set when a sequence ran in the last `play`.
    bool sequenceRan = false;
    // Lets the clock run until nothing the puzzles wait for moves.
    void settle()
    {
        for (int i = 0; i < 2000 && !still(); ++i) {
            sequenceRan = sequenceRan || sequenceRunning();
            m_z->fp.clock->advance(50);
        }
        if (!still() && fault.isEmpty()) fault = QStringLiteral("the game never came to rest");
    }

    // The timers that run behind the scene in front though leaving it stops
    // them: walks, animations, the sequences. The sea's waves go on behind the
    // island, and the wormlets drink from the start of the program until the
    // hero first leaves them.
    QStringList timersBehind()
    {
        Game &g = game();
        QStringList out;
        const bool island = g.front() == g.IsleForm;
        auto behind = [&](int screen, lim::Timer *t, const char *name) {
            if (g.front() != g.scene(screen) && t->isActive()) out << QStringLiteral("%1 runs behind %2").arg(QLatin1String(name), g.front()->caption());
        };
        for (TSceneForm *s : g.scenes) behind(s->number(), s->gotimer.get(), "a walk");
        if (!island) behind(ScreenSea, g.sceneAs<TSeaForm>(ScreenSea)->waveTimer.get(), "the sea's waves");
        behind(ScreenSea, g.sceneAs<TSeaForm>(ScreenSea)->swimTimer.get(), "the departure");
        behind(ScreenPalm, g.sceneAs<TPalmForm>(ScreenPalm)->termitsTimer.get(), "the palm's termites");
        if (!(*g.scene(ScreenTrash))[QStringLiteral("RWormlet")].isVisible())
            behind(ScreenTrash, g.sceneAs<TTrashCanForm>(ScreenTrash)->drinkTimer.get(), "the wormlets' drinking");
        behind(ScreenLily, g.sceneAs<TLilyForm>(ScreenLily)->BugTimer.get(), "the lily's bugs");
        behind(ScreenIllWorm, g.sceneAs<TIllWormHomeForm>(ScreenIllWorm)->eyeTimer.get(), "the mouse's eyes");
        behind(ScreenDed, g.sceneAs<TDedHomeForm>(ScreenDed)->clocktimer.get(), "the clock");
        behind(ScreenPodval, g.sceneAs<TPodvalForm>(ScreenPodval)->falltimer.get(), "the fall");
        behind(ScreenPodval, g.sceneAs<TPodvalForm>(ScreenPodval)->uppest.get(), "the climb");
        behind(ScreenLab, g.sceneAs<TLabForm>(ScreenLab)->Timer1.get(), "the distillation");
        if (!island)
            for (lim::Timer *t : {g.IsleForm->swimTimer.get(), g.IsleForm->swimoutTimer.get(), g.IsleForm->waveTimer.get()})
                if (t->isActive()) out << QStringLiteral("an island timer runs behind %1").arg(g.front()->caption());
        return out;
    }

    // ---- the state ----

    // Every scene and the island, the case last.
    std::vector<lim::SceneCanvas *> canvases()
    {
        std::vector<lim::SceneCanvas *> out(game().scenes.begin(), game().scenes.end());
        out.push_back(game().IsleForm);
        out.push_back(game().Chumodan->canvas());
        return out;
    }

    // A picture by its content, the same in every run and every game.
    quint32 pictureId(const QImage &img)
    {
        if (img.isNull()) return 0;
        if (auto it = m_byCacheKey.find(img.cacheKey()); it != m_byCacheKey.end()) return *it;
        QCryptographicHash h(QCryptographicHash::Md5);
        h.addData(QByteArray::fromRawData(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes()));
        h.addData(QByteArray::number(img.width()));
        const QByteArray d = h.result();
        const quint32 id = (quint32(quint8(d[0])) << 24 | quint32(quint8(d[1])) << 16 | quint32(quint8(d[2])) << 8 | quint8(d[3])) | 1;
        m_byCacheKey.insert(img.cacheKey(), id);
        return id;
    }

    // The hero's picture is his walking frame; a scene-sized picture is let go
    // while its scene is behind and drawn again when it comes to the front.
    // The wormlets' pictures are their drinking poses, which their own timer turns.
    static bool pictureCounts(const lim::ImageComponent &part)
    {
        return part.name() != QLatin1String("worm") && !part.name().endsWith(QLatin1String("Wormlet"))
            && part.rect().size() != QSize(510, 360);
    }
    // A part's place, packed beside its shown and enabled bits; the hero's
    // and the drinking wormlets' are their own business. A boat left out at
    // sea, or a picture that has wandered, is then a state looking different.
    static quint32 placeOf(const lim::ImageComponent &part)
    {
        if (part.name() == QLatin1String("worm") || part.name().endsWith(QLatin1String("Wormlet"))) return 0;
        return quint32((part.left() + 1024) & 0x7FF) | quint32((part.top() + 1024) & 0x7FF) << 11;
    }

    // The puzzle state, one byte a field (`keyNames` names them): the flags, the
    // case's contents, the pictures the saved game records, the scene in front
    // (`withScene` false leaves it out), the island's two flags and whether the
    // game has ended. Everything else a player sees follows from these and is
    // the `detail`.
    QByteArray key(bool withScene = true)
    {
        QByteArray k;
        k.reserve(64);
        const GameState &st = game().state;
        for (const Flag &f : Flags) k.append(char(st.*f.byte));
        k.append(char(st.cooler_x));
        for (const char *item : ItemPictures) k.append(char(game().Chumodan->item(QString::fromLatin1(item)).isVisible()));
        for (const RecordedPicture &p : RecordedPictures) k.append(char((*game().scene(p.screen))[QString::fromLatin1(p.name)].isVisible()));
        // A restore puts the can back in the lab full of oil whenever it is not
        // in the case, so after a load these no longer follow from the flags.
        const TLabForm &lab = *game().sceneAs<TLabForm>(ScreenLab);
        k.append(char(lab.Can->isVisible()));
        k.append(char(lab.oil->value()));
        k.append(char(game().IsleForm->isle_ashore));
        k.append(char(game().IsleForm->isle_door_locked));
        k.append(char(ended()));
        if (withScene) k.append(char(game().front()->number()));
        return k;
    }
    static QStringList keyNames()
    {
        QStringList out;
        for (const Flag &f : Flags) out << QString::fromLatin1(f.name);
        out << QStringLiteral("cooler_x");
        for (const char *item : ItemPictures) out << QStringLiteral("case/%1").arg(QString::fromLatin1(item));
        for (const RecordedPicture &p : RecordedPictures) out << QStringLiteral("%1/%2").arg(p.screen).arg(QString::fromLatin1(p.name));
        out << QStringLiteral("lab/Can") << QStringLiteral("lab/oil");
        out << QStringLiteral("isle_ashore") << QStringLiteral("isle_door_locked") << QStringLiteral("ended") << QStringLiteral("scene");
        return out;
    }

    // What the player sees besides the key, one number a field (`detailNames`):
    // whether the save menu opens, the lab's gauges, and every part of every
    // scene and of the case, shown or not, enabled or not, where, and its picture. The
    // same key must always show the same detail, so it is checked, not counted.
    std::vector<quint32> detail()
    {
        std::vector<quint32> d;
        d.reserve(512);
        d.push_back(game().MainForm->savepoint->isEnabled());
        d.push_back(game().MainForm->Use->toolTip() == QStringLiteral("Предметы уже не нужны"));
        const TLabForm &lab = *game().sceneAs<TLabForm>(ScreenLab);
        d.push_back(quint32(lab.petrol->value()));
        for (lim::SceneCanvas *c : canvases())
            for (const auto &part : c->components()) {
                if (ambient(part->name()) || part->name() == QLatin1String("worm")) continue;
                d.push_back(quint32(part->isVisible() | (part->isEnabled() << 1)) | placeOf(*part) << 2);
                d.push_back(pictureCounts(*part) ? pictureId(part->picture()) : 0);
            }
        return d;
    }
    QStringList detailNames()
    {
        QStringList out{QStringLiteral("save menu"), QStringLiteral("case closed"), QStringLiteral("lab/petrol")};
        for (lim::SceneCanvas *c : canvases())
            for (const auto &part : c->components()) {
                if (ambient(part->name()) || part->name() == QLatin1String("worm")) continue;
                out << QStringLiteral("%1/%2 shown|enabled|place").arg(c->objectName(), part->name());
                out << QStringLiteral("%1/%2 picture").arg(c->objectName(), part->name());
            }
        return out;
    }

    QByteArray talks()
    {
        QByteArray k;
        for (const Flag &f : Talks) k.append(char(game().state.*f.byte));
        return k;
    }

    // The same, readable, for a report of what differs.
    QStringList describe()
    {
        QStringList out;
        const GameState &st = game().state;
        for (const Flag &f : Flags) out << QStringLiteral("%1=%2").arg(f.name).arg(st.*f.byte);
        for (const Flag &f : Talks) out << QStringLiteral("%1=%2").arg(f.name).arg(st.*f.byte);
        out << QStringLiteral("cooler_x=%1").arg(st.cooler_x);
        out << QStringLiteral("in front: %1").arg(front().caption());
        out << QStringLiteral("ended=%1").arg(ended());
        out << QStringLiteral("save menu=%1").arg(game().MainForm->savepoint->isEnabled());
        out << QStringLiteral("isle_ashore=%1 isle_door_locked=%2").arg(game().IsleForm->isle_ashore).arg(game().IsleForm->isle_door_locked);
        const TLabForm &lab = *game().sceneAs<TLabForm>(ScreenLab);
        out << QStringLiteral("oil=%1 petrol=%2").arg(lab.oil->value()).arg(lab.petrol->value());
        for (lim::SceneCanvas *c : canvases())
            for (const auto &part : c->components()) {
                if (ambient(part->name())) continue;
                out << QStringLiteral("%1/%2: %3%4 at (%5, %6) picture %7")
                           .arg(c->objectName(), part->name(), part->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"),
                                part->isEnabled() ? QString() : QStringLiteral(" disabled"))
                           .arg(part->left())
                           .arg(part->top())
                           .arg(pictureCounts(*part) ? pictureId(part->picture()) : 0);
            }
        return out;
    }

    // ---- the actions ----

    // The parts of the scene in front a click can reach, with where to click.
    QList<QPair<QString, QPoint>> targets()
    {
        QList<QPair<QString, QPoint>> out;
        TSceneForm &s = front();
        for (const auto &part : s.components()) {
            if (!part->isVisible() || !part->isEnabled() || !part->onMouseDown) continue;
            if (std::optional<QPoint> p = spotOf(*part)) out.append({part->name(), *p});
        }
        return out;
    }
    std::optional<QPoint> spotOf(lim::ImageComponent &c)
    {
        TSceneForm &s = front();
        // The middle of the picture's bottom edge zone first, where a player aims.
        if (s.hitTest(c.center()) == &c) return c.center();
        const QRect r = c.rect().intersected(s.rect());
        for (int y = r.top(); y <= r.bottom(); y += 3)
            for (int x = r.left(); x <= r.right(); x += 3)
                if (s.hitTest({x, y}) == &c) return QPoint(x, y);
        return std::nullopt;
    }

    QList<Action> actions()
    {
        QList<Action> out;
        if (ended()) return out;
        const QList<QPair<QString, QPoint>> parts = targets();
        for (const auto &p : parts)
            for (int mode : {int(ModeLook), int(ModeTalk), int(ModeTake), int(ModeWalk)})
                out.append({Action::Click, mode, p.first, {}});
        const bool isle = front().number() < 0;
        if (!isle) {
            const MapRow &exits = worldMap(front().number());
            if (exits.left) out.append({Action::Edge, 0, {}, {}});
            if (exits.right) out.append({Action::Edge, 1, {}, {}});
        }
        QStringList held;
        for (int i = 0; i < ItemCount; ++i)
            if (game().Chumodan->item(QString::fromLatin1(ItemPictures[i])).isVisible()) held << QString::fromLatin1(ItemPictures[i]);
        // The case does not open on the island: items are no use there.
        if (game().MainForm->Use->toolTip() != QStringLiteral("Предметы уже не нужны")) {
            for (const QString &item : held) {
                // clang-format off
                const int code = ItemKnife + int(std::find_if(std::begin(ItemPictures), std::end(ItemPictures),
                                                              [&](const char *n) { return item == QLatin1String(n); })
                                                 - std::begin(ItemPictures));
                // clang-format on
                for (const auto &p : parts) out.append({Action::Item, code, p.first, {}});
                out.append({Action::LookIn, 0, item, {}});
                for (const QString &other : held) out.append({Action::Combine, 0, item, other});
            }
        }
        if (isle && game().IsleForm->isle_ashore && game().IsleForm->isle_door_locked) out.append({Action::Lock, ModeTake, QStringLiteral("door"), {}});
        if (canSave()) out.append({Action::SaveLoad, 0, {}, {}});
        return out;
    }

    // The exact step of the hint the game gives now, as an action; none when
    // no hint applies.
    std::optional<Action> hintAction()
    {
        const lim::Hint h = lim::hintAt(hintRows(game()), hintPassages(), hintScene(game()), 2);
        if (h.row < 0) return std::nullopt;
        const lim::HintStep &st = h.step;
        if (st.kind == lim::HintStep::Combine) return Action{Action::Combine, 0, st.target, st.other};
        if (st.kind != lim::HintStep::Click) return std::nullopt;
        if (st.target == QLatin1String("left edge")) return Action{Action::Edge, 0, {}, {}};
        if (st.target == QLatin1String("right edge")) return Action{Action::Edge, 1, {}, {}};
        if (st.mode >= ItemKnife) return Action{Action::Item, st.mode, st.target, {}};
        // The lock's panel opens from the door, and the player solves it there.
        if (front().number() < 0 && st.mode == ModeTake && st.target == QLatin1String("door"))
            return Action{Action::Lock, ModeTake, st.target, {}};
        return Action{Action::Click, st.mode, st.target, {}};
    }

    // The mode icons, as the player clicks them.
    void choose(int mode)
    {
        TMainForm &m = *game().MainForm;
        switch (mode) {
        case ModeLook: m.LookClick(); break;
        case ModeTalk: m.TalkClick(); break;
        case ModeTake: m.TakeClick(); break;
        default: m.NormlClick(); break;
        }
    }
    // The case as its icon opens it: every opening starts in take mode; `inside`
    // is done in it, and it is closed by its close icon. (Opened without its
    // event loop: the explorer plays hundreds of thousands of these.)
    void inCase(const std::function<void(TChumodan &)> &inside)
    {
        TChumodan &chum = *game().Chumodan;
        if (game().MainForm->Use->toolTip() == QStringLiteral("Предметы уже не нужны")) return;
        chum.FormShow();
        inside(chum);
        chum.OkImageClick();
    }
    bool press(const QString &name, const std::function<void(QWidget *)> &inside = {})
    {
        lim::ImageComponent *c = front().component(name);
        if (!c || !c->isVisible()) return false;
        const std::optional<QPoint> p = spotOf(*c);
        if (!p) return false;
        pressAt(*p, inside);
        return true;
    }
    // A left press. A modal window of the game it opens is given to `inside`,
    // then closed as a player cancels it.
    void pressAt(QPoint p, const std::function<void(QWidget *)> &inside = {})
    {
        m_z->whileModal([&] { front().press(p, Qt::LeftButton); }, inside);
    }
    QPoint edgePoint(int side)
    {
        const int x = side == 0 ? 5 : 500;
        for (int y = 355; y > 0; y -= 5)
            if (lim::ImageComponent *c = front().hitTest({x, y}); c && c->rect() == QRect(0, 0, 510, 360)) return {x, y};
        return {x, 340};
    }

    // Plays `a` without waiting for the game to come to rest.
    void start(const Action &a)
    {
        switch (a.kind) {
        case Action::Click:
        case Action::Interrupt:
            choose(a.mode);
            press(a.a);
            break;
        case Action::Item: {
            const QString picture = QString::fromLatin1(ItemPictures[a.mode - ItemKnife]);
            inCase([&](TChumodan &c) { c.itemClick(picture); });
            if (game().state.CursorMode != a.mode) {
                if (fault.isEmpty()) fault = QStringLiteral("%1 did not come into the hand").arg(picture);
                return;
            }
            press(a.a);
            break;
        }
        case Action::Combine:
            inCase([&](TChumodan &c) {
                c.itemClick(a.a);
                c.itemClick(a.b);
            });
            break;
        case Action::LookIn:
            inCase([&](TChumodan &c) {
                c.LookClick();
                c.itemClick(a.a);
            });
            break;
        case Action::Edge:
            choose(ModeWalk);
            pressAt(edgePoint(a.mode));
            break;
        case Action::Lock: {
            choose(ModeTake);
            lim::ImageComponent *door = front().component(a.a);
            const std::optional<QPoint> p = door ? spotOf(*door) : std::nullopt;
            if (!p) {
                fault = QStringLiteral("the door cannot be reached");
                return;
            }
            bool solved = false;
            pressAt(*p, [&](QWidget *w) {
                TfmLockPanel &panel = *game().fmLockPanel;
                if (w != &panel) return;
                // A field with every key up opens on a key pressed twice.
                QList<QPoint> presses = lockSolution(panel);
                if (presses.isEmpty()) presses = {QPoint(1, 1), QPoint(1, 1)};
                for (const QPoint &k : presses)
                    if (panel.isVisible()) panel.AllButtonsClick(panel.key(k.x(), k.y()));
                solved = !panel.isVisible();
            });
            if (!solved && fault.isEmpty()) fault = QStringLiteral("the lock did not open");
            break;
        }
        case Action::LoadBeneath: start({a.base, a.mode, a.a, a.b}); break;
        case Action::SaveLoad: {
            // The explorer checks each file against a new game; a way that
            // passes here loads it into this one.
            save();
            QFile f(savePath());
            if (f.open(QIODevice::ReadOnly)) load(f.readAll());
            break;
        }
        }
    }

    // Plays `a` until the game is still. For an interruption, `b` is clicked one
    // step into the walk. Answers whether a Click started a walk.
    bool play(const Action &a)
    {
        fault.clear();
        sequenceRan = false;
        start(a);
        bool walked = false;
        if (a.kind == Action::Click || a.kind == Action::Interrupt) walked = front().gotimer->isActive();
        if (a.kind == Action::Interrupt && walked) {
            m_z->fp.clock->advance(front().gotimer->interval());
            if (a.b.startsWith(QLatin1Char('<')))
                pressAt(edgePoint(a.b == QLatin1String("<left>") ? 0 : 1));
            else
                press(a.b);
        }
        settle();
        return walked;
    }

    // Plays `a`; in the middle of the sequence it starts (a walk may come
    // first), opens the save/load window from the menu as a player does and
    // keeps it open while the clock runs until the game is still, the
    // sequence over beneath it and its boxes answered as they come; then
    // loads `save` from there. False, with the game come to rest, when the
    // player could not open the window then: the menu is off (the island) or
    // the distillation holds the main window.
    bool loadBeneath(const Action &a, const QByteArray &save)
    {
        fault.clear();
        start(a);
        for (int i = 0; i < 2000 && !sequenceRunning() && !still(); ++i) m_z->fp.clock->advance(50);
        if (!sequenceRunning()) fault = QStringLiteral("no sequence ran");
        TMainForm &main = *game().MainForm;
        if (!sequenceRunning() || !main.savepoint->isEnabled() || game().sceneAs<TLabForm>(ScreenLab)->mainWindowLocked()) {
            settle();
            return false;
        }
        QFile f(savePath());
        if (!f.open(QIODevice::WriteOnly) || f.write(save) != save.size()) {
            fault = QStringLiteral("cannot write %1").arg(savePath());
            return false;
        }
        f.close();
        m_z->fp.fileDialogs->openAnswers = {savePath()};
        bool opened = false, loaded = false;
        const auto inside = [&](QWidget *w) {
            if (w != game().savegame) return;
            opened = true;
            settle();
            game().savegame->BitBtn1->click();
            loaded = !w->isVisible();
        };
        m_z->whileModal([&] { main.savepoint->trigger(); }, inside);
        if (!loaded && fault.isEmpty()) fault = opened ? QStringLiteral("the saved game did not load") : QStringLiteral("the save/load window did not open");
        // Nothing of the sequence speaks up in the loaded game.
        const qsizetype told = m_z->fp.messages->shown.size();
        settle();
        if (m_z->fp.messages->shown.size() > told && fault.isEmpty())
            fault = QStringLiteral("after the load: \"%1\"").arg(m_z->fp.messages->shown.last().text);
        return true;
    }

    // ---- saving and loading ----

    QString savePath() const { return m_folder + QStringLiteral("/state.wsg"); }

    // The running game as the bytes of its saved game.
    QByteArray saved() { return lim::wsg::encodeLines(game().savegame->gameLines()); }

    // Loads `bytes` as a saved game with the load button of the save/load
    // window, as a player loads a file.
    bool load(const QByteArray &bytes)
    {
        QFile f(savePath());
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return false;
        f.close();
        m_z->fp.fileDialogs->openAnswers = {savePath()};
        game().savegame->BitBtn1Click();
        settle();
        return true;
    }
    // Saves with the save button, as a player saves.
    void save()
    {
        m_z->fp.fileDialogs->saveAnswers = {savePath()};
        game().savegame->SaveButtonClick();
    }

private:
    QString m_folder;
    std::unique_ptr<Zelvo> m_z;
    QHash<qint64, quint32> m_byCacheKey;
};

// A sequence's start as a line of the states file: "sequence SAVE KIND MODE A B",
// each part Base64 but the numbers ("-" for an empty name).
inline QByteArray sequenceLine(const QByteArray &save, const Action &a)
{
    const auto name = [](const QString &n) { return n.isEmpty() ? QByteArray("-") : n.toUtf8().toBase64(); };
    return "sequence " + save.toBase64() + ' ' + QByteArray::number(int(a.kind)) + ' ' + QByteArray::number(a.mode) + ' '
         + name(a.a) + ' ' + name(a.b);
}
inline std::optional<std::pair<QByteArray, Action>> fromSequenceLine(const QByteArray &line)
{
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() != 6 || parts[0] != "sequence") return std::nullopt;
    const auto name = [](const QByteArray &b) { return b == "-" ? QString() : QString::fromUtf8(QByteArray::fromBase64(b)); };
    Action a{Action::Kind(parts[2].toInt()), parts[3].toInt(), name(parts[4]), name(parts[5])};
    return std::pair{QByteArray::fromBase64(parts[1]), a};
}

// What went wrong: in which state (its shortest path from a new game), on which action.
struct Fault {
    int node;
    std::optional<Action> action;
    QString what;
};

// Every state reachable from a new game, and every action tried in each. The
// game goes on from wherever an action leaves it, as long as that state has
// actions left to try; only then is another state brought back (from its saved
// game, or by its way from a new game). Shortest ways are worked out afterwards
// from the edges found.
class Explorer {
public:
    struct Edge {
        int to;
        Action via;
    };
    struct Node {
        QByteArray key;
        std::vector<quint32> detail; // how it looks: the same every time it is reached
        int parent = -1;             // the state it was first reached from, by `via`
        Action via;
        QByteArray save;  // its saved game, when the game can be saved there
        int loadsTo = -1; // the state that save gives when loaded here at rest
        bool end = false; // Trindle has been started
        bool generated = false;
        std::deque<Action> todo;
        QStringList targets; // what a click could reach there, for interrupted walks
        QStringList missing; // for an end: the necessary steps it lacks
        std::vector<Edge> next;
        std::optional<Action> hint; // the hint's exact step there
        int hintTo = -1;            // the state it led to
    };

    explicit Explorer(const QString &folder) : player(folder), m_folder(folder) {}

    // Answers the necessary steps an ending state lacks.
    std::function<QStringList(Player &)> missingAtEnd;
    // Called now and then with the counts so far.
    std::function<void(const Explorer &)> progress;

    std::vector<Node> nodes;
    QHash<QByteArray, int> index;
    std::vector<Fault> faults;
    // Where a sequence starts: a state's saved game and the action that
    // starts it there, for the monkey to meet them more often than by chance.
    struct Sequence {
        QByteArray save;
        Action action;
    };
    std::vector<Sequence> sequences;
    qint64 actionsPlayed = 0;
    qint64 restores = 0, replays = 0, loads = 0;

    void run()
    {
        qtWarnings().clear();
        int current = add(-1, {});
        std::size_t cursor = 0;
        for (;;) {
            if (!nodes[current].generated) generate(current);
            if (!nodes[current].todo.empty()) {
                const Action a = nodes[current].todo.front();
                nodes[current].todo.pop_front();
                current = one(current, a);
                continue;
            }
            // The nearest state with work left, by actions already seen to lead
            // there; else the first one left, brought back.
            if (m_missed < 4) {
                if (const int near = walkToWork(current); near >= 0) {
                    const bool work = !nodes[near].generated || !nodes[near].todo.empty();
                    m_missed = work ? 0 : m_missed + 1;
                    current = near;
                    continue;
                }
            }
            m_missed = 0;
            while (cursor < nodes.size() && nodes[cursor].generated && nodes[cursor].todo.empty()) ++cursor;
            if (cursor == nodes.size()) break;
            if (!reach(int(cursor))) {
                nodes[cursor].generated = true;
                nodes[cursor].todo.clear();
                continue;
            }
            current = int(cursor);
        }
        shortestWays();
        checkHints();
    }

    // States whose hint was checked, and where its exit took a second click.
    qint64 hintsChecked = 0, hintsClickedTwice = 0;

    // The shortest way from a new game to state `i`.
    QList<Action> pathTo(int i) const
    {
        QList<Action> out;
        for (; i > 0 && m_way[i].first >= 0; i = m_way[i].first) out.prepend(m_way[i].second);
        return out;
    }
    QString pathText(int i, const std::optional<Action> &last = std::nullopt) const
    {
        QStringList steps;
        for (const Action &a : pathTo(i)) steps << a.text();
        if (last) steps << last->text();
        if (steps.isEmpty()) return QStringLiteral("  (a new game)");
        QStringList numbered;
        for (int n = 0; n < steps.size(); ++n) numbered << QStringLiteral("  %1. %2").arg(n + 1).arg(steps[n]);
        return numbered.join(QLatin1Char('\n'));
    }

    // The states from which no end can be reached.
    std::vector<int> deadEnds() const
    {
        std::vector<std::vector<int>> back(nodes.size());
        for (std::size_t i = 0; i < nodes.size(); ++i)
            for (const Edge &e : nodes[i].next) back[e.to].push_back(int(i));
        std::vector<char> good(nodes.size(), 0);
        std::deque<int> todo;
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].end) {
                good[i] = 1;
                todo.push_back(int(i));
            }
        while (!todo.empty()) {
            const int j = todo.front();
            todo.pop_front();
            for (int i : back[j])
                if (!good[i]) {
                    good[i] = 1;
                    todo.push_back(i);
                }
        }
        std::vector<int> out;
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (!good[i]) out.push_back(int(i));
        // Shallowest first: the shortest way to show.
        std::sort(out.begin(), out.end(), [&](int a, int b) { return pathTo(a).size() < pathTo(b).size(); });
        return out;
    }

    Player player;

private:
    void note(int node, const std::optional<Action> &a, const QString &what)
    {
        // One report per kind of fault and action is enough to replay it.
        const QString seen = (a ? a->text() : QString()) + QLatin1Char('|') + what;
        if (m_reported.contains(seen) || faults.size() >= 40) return;
        m_reported.insert(seen);
        faults.push_back({node, a, what});
    }
    void warned(int node, const std::optional<Action> &a)
    {
        if (qtWarnings().isEmpty()) return;
        note(node, a, QStringLiteral("Qt warned: ") + qtWarnings().join(QStringLiteral(" | ")));
        qtWarnings().clear();
    }

    // Records the state the game is in, reached from `parent` by `via`; a state
    // met again must look as it did.
    int add(int parent, const Action &via)
    {
        const QByteArray k = player.key();
        std::vector<quint32> d = player.detail();
        if (auto it = index.find(k); it != index.end()) {
            if (d != nodes[*it].detail && parent >= 0) {
                const QStringList names = player.detailNames();
                QStringList diff;
                for (std::size_t n = 0; n < d.size() && n < nodes[*it].detail.size(); ++n)
                    if (d[n] != nodes[*it].detail[n]) diff << QStringLiteral("%1: %2 -> %3").arg(names.value(int(n))).arg(nodes[*it].detail[n]).arg(d[n]);
                note(parent, via, QStringLiteral("the same state looks different from when it was first reached: ") + diff.join(QStringLiteral("; ")));
            }
            return *it;
        }
        Node n;
        n.key = k;
        n.detail = std::move(d);
        n.parent = parent;
        n.via = via;
        n.end = player.ended();
        if (player.canSave()) n.save = player.saved();
        if (n.end && missingAtEnd) n.missing = missingAtEnd(player);
        // Only a file from elsewhere makes a game that cannot be finished.
        if (!n.end && parent >= 0 && lostStep(player.game()) >= 0)
            note(parent, via, QStringLiteral("a game play reaches is told it cannot be finished"));
        nodes.push_back(std::move(n));
        index.insert(k, int(nodes.size()) - 1);
        return int(nodes.size()) - 1;
    }

    void generate(int i)
    {
        Node &n = nodes[i];
        n.generated = true;
        if (n.end) return;
        const QList<Action> acts = player.actions();
        n.todo.assign(acts.begin(), acts.end());
        for (const auto &t : player.targets()) n.targets << t.first;
        n.hint = player.hintAction();
    }

    // Plays `a` in state `i` (the game is in it); answers the state it leads to.
    int one(int i, const Action &a)
    {
        if (progress && ++actionsPlayed % 50000 == 0) progress(*this);
        if (a.kind == Action::SaveLoad) {
            const int j = saveLoad(i);
            nodes[i].loadsTo = j;
            return j;
        }
        if (a.kind == Action::LoadBeneath) return loadBeneath(i, a);
        const bool walked = player.play(a);
        if (!player.fault.isEmpty()) note(i, a, player.fault);
        warned(i, a);
        int j = add(i, a);
        if (nodes[i].hint == a) {
            // A hero standing at the very edge turns round at a click there
            // (the game's rule) and takes one step in: the place is left out
            // of the state, so the exit's second click is the one counted.
            if (j == i && a.kind == Action::Edge) {
                ++hintsClickedTwice;
                player.play(a);
                warned(i, a);
                j = add(i, a);
            }
            nodes[i].hintTo = j;
        }
        std::vector<Edge> &next = nodes[i].next;
        if (j != i && std::none_of(next.begin(), next.end(), [&](const Edge &e) { return e.to == j; })) next.push_back({j, a});
        // A sequence ran: once more with the save/load window open beneath it.
        if (player.sequenceRan && !nodes[i].save.isEmpty() && (a.kind == Action::Click || a.kind == Action::Item || a.kind == Action::Edge))
            nodes[i].todo.push_back({Action::LoadBeneath, a.mode, a.a, a.b, a.kind});
        // A walk, interrupted by a click on each other target in the same mode.
        if (walked && a.kind == Action::Click) {
            const QStringList others = QStringList{QStringLiteral("<left>"), QStringLiteral("<right>")} + nodes[i].targets;
            for (const QString &o : others)
                if (o != a.a) nodes[i].todo.push_back({Action::Interrupt, a.mode, a.a, o});
        }
        return j;
    }

    // From state `from`, the actions of known edges to the nearest state with
    // work left, a few steps away at most; played, and answers where the game
    // is then (-1 when there is none near, or the way led elsewhere).
    int walkToWork(int from)
    {
        constexpr int Reach = 6;
        if (m_mark.size() < nodes.size()) m_mark.resize(nodes.size(), 0);
        ++m_generation;
        std::vector<std::pair<int, int>> queue{{from, -1}}; // node, index of where it came from
        std::vector<const Edge *> via{nullptr};
        std::vector<int> depth{0};
        m_mark[from] = m_generation;
        for (std::size_t q = 0; q < queue.size(); ++q) {
            const int n = queue[q].first;
            if (n != from && (!nodes[n].generated || !nodes[n].todo.empty())) {
                QList<const Edge *> way;
                for (int k = int(q); queue[k].second >= 0; k = queue[k].second) way.prepend(via[k]);
                int at = from;
                for (const Edge *e : way) {
                    player.play(e->via);
                    ++m_walks;
                    const auto it = index.find(player.key());
                    if (it == index.end() || *it != e->to) return it == index.end() ? -1 : *it;
                    at = e->to;
                }
                return at;
            }
            if (depth[q] == Reach) continue;
            for (const Edge &e : nodes[n].next)
                if (m_mark[e.to] != m_generation) {
                    m_mark[e.to] = m_generation;
                    queue.push_back({e.to, int(q)});
                    via.push_back(&e);
                    depth.push_back(depth[q] + 1);
                }
        }
        return -1;
    }

    // Brings the game into state `i`: from its saved game when it has one and
    // the load gives exactly that state, else by the way it was first reached.
    bool reach(int i)
    {
        const Node &n = nodes[i];
        if (player.key() == n.key) return true;
        ++restores;
        if (!n.save.isEmpty()) {
            if (!player.canSave()) player.fresh();
            player.load(n.save);
            if (player.key() == n.key && player.detail() == n.detail) return true;
        }
        ++replays;
        QList<Action> way;
        for (int k = i; k > 0; k = nodes[k].parent) way.prepend(nodes[k].via);
        player.fresh();
        for (const Action &a : way) player.play(a);
        if (player.key() == n.key && player.detail() == n.detail) return true;
        note(i, std::nullopt, QStringLiteral("the same actions from a new game led elsewhere"));
        return false;
    }

    // From every state a hint applies, and its exact step brings the end
    // closer: the fewest actions to an end from where it leads are fewer.
    void checkHints()
    {
        std::vector<std::vector<int>> back(nodes.size());
        std::vector<int> distance(nodes.size(), -1);
        std::deque<int> todo;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // One step at a time: a click while the hero walks is a race no
            // hint asks for (and from the sick worm's home it leaves by an
            // edge the home does not have).
            for (const Edge &e : nodes[i].next)
                if (e.via.kind != Action::Interrupt) back[e.to].push_back(int(i));
            if (nodes[i].end) {
                distance[i] = 0;
                todo.push_back(int(i));
            }
        }
        for (; !todo.empty(); todo.pop_front())
            for (int i : back[todo.front()])
                if (distance[i] < 0) {
                    distance[i] = distance[todo.front()] + 1;
                    todo.push_back(i);
                }
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const Node &n = nodes[i];
            if (n.end || !n.generated) continue;
            ++hintsChecked;
            if (!n.hint) note(int(i), std::nullopt, QStringLiteral("no hint applies"));
            else if (n.hintTo < 0 || distance[n.hintTo] < 0 || distance[n.hintTo] >= distance[i]) {
                QString better;
                const QStringList names = Player::keyNames();
                for (const Edge &e : n.next)
                    if (e.via.kind != Action::Interrupt && distance[e.to] >= 0 && distance[e.to] < distance[i]) {
                        better = e.via.text();
                        // What that step changes that the hint's does not.
                        for (int f = 0; f < names.size() && n.hintTo >= 0; ++f)
                            if (nodes[e.to].key.at(f) != nodes[n.hintTo].key.at(f))
                                better += QStringLiteral(" [%1 %2, not %3]").arg(names[f]).arg(int(nodes[e.to].key.at(f))).arg(int(nodes[n.hintTo].key.at(f)));
                    }
                note(int(i), n.hint,
                     QStringLiteral("the hint's step does not bring the end closer (%1 actions to the end, %2 after it; %3 does)")
                         .arg(distance[i])
                         .arg(n.hintTo < 0 ? -1 : distance[n.hintTo])
                         .arg(better));
            }
        }
    }

    // Breadth first over the edges found: the shortest way to each state.
    void shortestWays()
    {
        m_way.assign(nodes.size(), {-1, Action{}});
        std::vector<char> seen(nodes.size(), 0);
        std::deque<int> todo{0};
        seen[0] = 1;
        while (!todo.empty()) {
            const int i = todo.front();
            todo.pop_front();
            for (const Edge &e : nodes[i].next)
                if (!seen[e.to]) {
                    seen[e.to] = 1;
                    m_way[e.to] = {i, e.via};
                    todo.push_back(e.to);
                }
        }
    }

    // `a`'s base played from state `i` with the save/load window open beneath
    // its sequence, and state `i`'s saved game loaded there: the state must
    // be the one the same load gives at rest, look as it looked then, and no
    // hidden scene's timer may run.
    int loadBeneath(int i, const Action &a)
    {
        const Action base{a.base, a.mode, a.a, a.b};
        sequences.push_back({nodes[i].save, base});
        const bool opened = player.loadBeneath(base, nodes[i].save);
        if (!player.fault.isEmpty()) note(i, a, player.fault);
        warned(i, a);
        if (opened) {
            for (const QString &t : player.timersBehind()) note(i, a, t);
            const int atRest = nodes[i].loadsTo >= 0 ? nodes[i].loadsTo : i;
            const QByteArray k = player.key();
            if (k != nodes[atRest].key) {
                const QStringList names = Player::keyNames();
                QStringList diff;
                for (int n = 0; n < k.size() && n < nodes[atRest].key.size(); ++n)
                    if (k[n] != nodes[atRest].key[n]) diff << QStringLiteral("%1: %2 -> %3").arg(names.value(n)).arg(int(nodes[atRest].key[n])).arg(int(k[n]));
                note(i, a, QStringLiteral("the game loaded differs from the same game loaded at rest: ") + diff.join(QStringLiteral("; ")));
            }
        }
        const int j = add(i, a);
        std::vector<Edge> &next = nodes[i].next;
        if (j != i && std::none_of(next.begin(), next.end(), [&](const Edge &e) { return e.to == j; })) next.push_back({j, a});
        return j;
    }

    // Saves, then loads the file into a new game (`newGame`): it must be the
    // same state and look the same. Every new game is the same, so what a file
    // gives is worked out once per file; the scene and the hero's place are left out of the file
    // for that (the restore only brings the scene to the front with the hero
    // there, and every state brought back from its saved game during the walk,
    // in `reach`, checks that part exactly).
    int saveLoad(int i)
    {
        const Action a{Action::SaveLoad, 0, {}, {}};
        player.save();
        if (player.key() != nodes[i].key) note(i, a, QStringLiteral("saving changed the game"));
        const QByteArray here = player.key(false) + player.talks();
        QFile f(player.savePath());
        const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        lim::wsg::Lines lines = lim::wsg::decodeLines(bytes);
        lines.setText(0, QString::fromLatin1(lim::wsg::ScreenKeys.at(ScreenPalm)));
        lines.setText(1, QStringLiteral("200"));
        lines.setText(2, QStringLiteral("203"));
        const QByteArray file = lim::wsg::encodeLines(lines);
        auto it = m_loaded.find(file);
        if (it == m_loaded.end()) {
            Player &other = newGame();
            other.load(file);
            ++loads;
            it = m_loaded.insert(file, {other.key(false) + other.talks(), other.detail()});
        }
        warned(i, a);
        // The game's own rule: a restore puts the can back in the lab, full of
        // oil, whenever it is not in the case, so a game saved after the fuel
        // was made or poured comes back with the can and gauges of a new lab;
        // and the gauges are not in the file, so with the can in the case they
        // come back as a new game has them. The game goes on from there: it is
        // a state of its own.
        const bool canBack = !game().Chumodan->item(QStringLiteral("picCan")).isVisible();
        const QString lab = game().scene(ScreenLab)->objectName();
        const QStringList gauges{QStringLiteral("lab/oil"), QStringLiteral("lab/petrol")};
        const QStringList canParts{QStringLiteral("lab/Can"), lab + QStringLiteral("/Can shown|enabled|place"), lab + QStringLiteral("/Can picture")};
        QStringList diff;
        bool canDiffers = false;
        const auto differ = [&](const QString &name, qint64 before, qint64 after) {
            if (before == after) return;
            if (gauges.contains(name) || (canBack && canParts.contains(name))) canDiffers = true;
            else diff << QStringLiteral("%1: %2 -> %3").arg(name).arg(before).arg(after);
        };
        const QStringList keys = Player::keyNames();
        for (int n = 0; n < keys.size() && n < here.size() && n < it->key.size(); ++n) differ(keys[n], here[n], it->key[n]);
        if (here.right(std::size(Talks)) != it->key.right(std::size(Talks))) diff << QStringLiteral("the talks");
        const std::vector<quint32> look = player.detail();
        const QStringList names = player.detailNames();
        for (std::size_t n = 0; n < look.size() && n < it->detail.size(); ++n) differ(names.value(int(n)), look[n], it->detail[n]);
        if (!diff.isEmpty()) {
            note(i, a, QStringLiteral("the loaded game differs: ") + diff.join(QStringLiteral("; ")));
            return i;
        }
        if (!canDiffers) return i;
        player.load(bytes);
        warned(i, a);
        const int j = add(i, a);
        std::vector<Edge> &next = nodes[i].next;
        if (j != i && std::none_of(next.begin(), next.end(), [&](const Edge &e) { return e.to == j; })) next.push_back({j, a});
        return j;
    }
    Game &game() { return player.game(); }

    // A game to load files into, made once: a new game for each file costs a
    // tenth of a second, most of it drawing pictures. Before each file it is
    // made new again by loading the file a new game saves, and it must then be
    // exactly the new game it was, or the check is worth nothing.
    Player &newGame()
    {
        if (!m_loader) {
            m_loader = std::make_unique<Player>(m_folder);
            m_newGameFile = m_loader->saved();
            m_newGameLooks = {m_loader->key() + m_loader->talks(), m_loader->detail()};
        }
        m_loader->load(m_newGameFile);
        if (m_loader->key() + m_loader->talks() != m_newGameLooks.key || m_loader->detail() != m_newGameLooks.detail) {
            note(0, std::nullopt, QStringLiteral("a new game's saved game does not load as a new game"));
            m_loader = std::make_unique<Player>(m_folder);
        }
        return *m_loader;
    }

    QString m_folder;
    QSet<QString> m_reported;
    struct Loaded {
        QByteArray key;
        std::vector<quint32> detail;
    };
    QHash<QByteArray, Loaded> m_loaded;
    std::unique_ptr<Player> m_loader;
    QByteArray m_newGameFile;
    Loaded m_newGameLooks;
    int m_missed = 0;
    qint64 m_walks = 0;
    std::vector<qint64> m_mark;
    qint64 m_generation = 0;
    std::vector<std::pair<int, Action>> m_way;
};

} // namespace zelvo
