#pragma once
// Episode 1's puzzle states and every action a player can take in them, on a
// whole Zari on the fake platform. The explorer visits every state reachable
// from a new game; the monkey plays the same actions at random and checks
// that it never leaves the states the explorer found.
//
// A state is what a puzzle can depend on: the scene the hero is on, the
// flags, what lies in the case, what still stands or lies on the scenes, the
// case's final state, the button panel and its keys, and whether Zelvo has
// been started. Left out, because no puzzle depends on it:
// - the hero's place and picture inside a scene: every exit is decided by
//   where the player clicks, the door walk by the door's place;
// - the action or item in the hand: every action chooses its own first;
// - speed, music and sound;
// - the ambient animations (waves, crow, glint, snail, the blinking frame)
//   and the clock;
// - the map counter's text: it follows the pieces in the case;
// - the panel's keys once the doors are open: the panel never opens again;
// - the stone building's enter request: only the end of a walk reads it, and
//   every walk begins with a click that sets it (the door) or clears it.
// The one sequence that runs by the clock under the save/load window is the
// plane's flight (the window stops the walks): it is also played with the
// window opened in mid-flight and a game loaded there, which must give that
// game and no flight.

#include "ZariFixture.h"

#include "BtPnUnit.h"
#include "CaseUnit.h"
#include "HintTable.h"

#include "scene/ActionPanel.h"
#include "scene/Art.h"
#include "scene/IconButton.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace ep1explore {

using namespace ep1;
using ep1test::Zari;

// ---- Qt's warnings: each one is a fault ----

inline QStringList &qtWarnings()
{
    static QStringList warnings;
    return warnings;
}

inline void catchQtWarnings()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        // The headless platform's own word on a window brought to the front,
        // which it cannot do; the game asks it as it should.
        if (text == QLatin1String("This plugin does not support raise()")) return;
        if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) qtWarnings() << text;
        if (type == QtFatalMsg) abort();
    });
}

// ---- the state ----

// clang-format off
enum Bit : int {
    Ended,          // Zelvo started and Zari ended
    CaseFinal,      // the case stands open with "БРАВО !!!"
    Boulderup, Access, Loadopendoor, GetdogFoodFlag, Surprize,
    MapCorner,      // the lake's `mappiece`
    DogBlock, DogAsleep, DogAwake,
    PoleStands,     // the wooden building's `pole`
    ShovelLies,     // inside, `shovel`
    HasTablets, HasShovel, HasDogFood, HasPole,
    MapuShown, MapuFound, MapmShown, MapmFound, MapdShown, MapdFound,
    KeyPanelShown, Key1, Key2, Key3,
    BitCount
};
// clang-format on

// clang-format off
inline const char *const bitNames[BitCount] = {
    "ended", "case final", "boulderup", "access", "loadopendoor", "GetdogFood", "surprize",
    "map corner", "block", "asleep", "dog", "pole stands", "shovel lies",
    "tablets", "shovel", "dog food", "pole",
    "mapu shown", "mapu", "mapm shown", "mapm", "mapd shown", "mapd",
    "key panel", "key 1", "key 2", "key 3",
};
// clang-format on

// What a saved game holds of a state: all but the panel, its keys and the end.
constexpr std::uint32_t SavedBits =
    ~((1u << KeyPanelShown) | (1u << Key1) | (1u << Key2) | (1u << Key3) | (1u << Ended))
    & ((1u << BitCount) - 1);

inline const char *const sceneNames[SceneCount] = {"lake", "building", "inside", "dog", "kipaut"};

struct PuzzleState {
    int screen = -1; // the one scene shown; -1 when none or several are
    std::uint32_t bits = 0;

    bool has(Bit b) const { return (bits >> b) & 1u; }
    void set(Bit b, bool on)
    {
        if (on) bits |= 1u << b;
        else bits &= ~(1u << b);
    }
    std::uint64_t key() const { return (std::uint64_t(bits) << 4) | std::uint64_t(screen + 1); }
    static PuzzleState fromKey(std::uint64_t key)
    {
        return {int(key & 15) - 1, std::uint32_t(key >> 4)};
    }
    bool operator==(const PuzzleState &) const = default;

    QString describe() const
    {
        QStringList on;
        for (int b = 0; b < BitCount; ++b)
            if (has(Bit(b))) on << QLatin1String(bitNames[b]);
        const QString where = screen >= 0 ? QLatin1String(sceneNames[screen]) : QStringLiteral("no single scene");
        return QStringLiteral("%1 [%2]").arg(where, on.join(QStringLiteral(", ")));
    }
};

inline TChumodan &caseOf(const Zari &z) { return dynamic_cast<TChumodan &>(*z.game.Chumodan); }

inline bool zelvoStarted(const Zari &z)
{
    for (const auto &l : z.fp.launcher->launches)
        if (l.program == QLatin1String("Exes\\Zelvo.exe") && l.argument.isEmpty()) return z.fp.process->quits > 0;
    return false;
}

inline PuzzleState snapshot(const Zari &z)
{
    const Game &g = z.game;
    const GameState &st = g.state;
    PuzzleState s;
    int shown = 0;
    for (const TSceneWindow *w : g.scenes)
        if (w->isVisible()) {
            ++shown;
            s.screen = w->number();
        }
    if (shown != 1) s.screen = -1;
    const TChumodan &chum = caseOf(z);
    auto inCase = [&chum](const char *name) { return chum.item(QLatin1String(name)).isVisible(); };
    auto found = [&chum](const char *name) { return chum.item(QLatin1String(name)).isEnabled(); };
    s.set(Ended, zelvoStarted(z));
    s.set(CaseFinal, chum.isVisible() && chum.Panel1->isVisible());
    s.set(Boulderup, st.boulderup);
    s.set(Access, g.BuildingForm->access);
    s.set(Loadopendoor, st.loadopendoor);
    s.set(GetdogFoodFlag, st.GetdogFood);
    s.set(Surprize, st.surprize);
    s.set(MapCorner, g.LakeForm->mappiece->isVisible());
    s.set(DogBlock, g.DogForm->block->isVisible());
    s.set(DogAsleep, g.DogForm->asleep->isVisible());
    s.set(DogAwake, g.DogForm->dog->isVisible());
    s.set(PoleStands, g.KipautForm->pole->isVisible());
    s.set(ShovelLies, g.InsideForm->shovel->isVisible());
    s.set(HasTablets, inCase("PicTablets"));
    s.set(HasShovel, inCase("picShovel"));
    s.set(HasDogFood, inCase("PicDogfood"));
    s.set(HasPole, inCase("picPole"));
    s.set(MapuShown, inCase("mapu"));
    s.set(MapuFound, found("mapu"));
    s.set(MapmShown, inCase("mapm"));
    s.set(MapmFound, found("mapm"));
    s.set(MapdShown, inCase("mapd"));
    s.set(MapdFound, found("mapd"));
    s.set(KeyPanelShown, g.btpn->isVisible());
    if (!g.BuildingForm->access) {
        s.set(Key1, g.btpn->SpeedButton1->isChecked());
        s.set(Key2, g.btpn->SpeedButton2->isChecked());
        s.set(Key3, g.btpn->SpeedButton3->isChecked());
    }
    return s;
}

// What must hold in every game, whatever was played: one hero on the screen,
// no timer of a hidden scene that its hiding stops, and a case that agrees
// with the flags. Empty when all holds.
inline QStringList disagreements(const Zari &z)
{
    QStringList out;
    const Game &g = z.game;
    const GameState &st = g.state;
    const PuzzleState s = snapshot(z);
    auto expect = [&out](bool ok, const char *what) {
        if (!ok) out << QLatin1String(what);
    };

    int shown = 0;
    for (const TSceneWindow *w : g.scenes) {
        shown += w->isVisible() ? 1 : 0;
        int heroes = 0;
        for (const auto &c : w->canvas->components()) heroes += c->name() == QLatin1String("worm") ? 1 : 0;
        expect(heroes == 1, "a scene has more than one hero");
        if (!w->isVisible()) expect(!w->gotimer->isActive(), "a hidden scene's hero walks");
    }
    expect(shown == 1, "not exactly one scene window is shown");
    if (s.screen >= 0) expect(st.CurrentScreen == s.screen, "CurrentScreen is not the scene shown");
    if (!g.LakeForm->isVisible()) expect(!g.LakeForm->WavesTimer->isActive(), "the waves run on the hidden lake");
    if (!g.BuildingForm->isVisible())
        expect(!g.BuildingForm->animtimer->isActive() && !g.BuildingForm->turneron->isActive()
                   && !g.BuildingForm->vorona->isVisible(),
               "the crow flies over the hidden stone building");
    if (!g.KipautForm->isVisible()) expect(!g.KipautForm->snailTimer->isActive(), "the snail creeps on the hidden wooden building");
    if (s.has(DogAsleep))
        expect(!g.DogForm->starTimer->isActive() && !g.DogForm->blinkTimer->isActive() && !g.DogForm->star->isVisible(),
               "the sleeping dog glints");
    const TChumodan &chum = caseOf(z);
    if (!chum.isVisible()) expect(!chum.mapTimer->isActive() && !chum.PlaneTimer->isActive(), "the hidden case blinks or flies");
    expect(chum.isEnabled() || chum.PlaneTimer->isActive() || s.has(Ended), "the case takes no click and no plane flies");
    if (s.has(KeyPanelShown)) expect(g.BuildingForm->isVisible() && !s.has(Access), "the button panel stands alone");

    // The case and the flags.
    expect(s.has(Access) == s.has(Loadopendoor), "access and loadopendoor differ");
    expect(s.has(Boulderup) == s.has(MapuFound) && s.has(MapCorner) == !s.has(Boulderup),
           "the boulder, its map corner and the top third differ");
    expect(s.has(MapuShown) == s.has(MapuFound) && s.has(MapmShown) == s.has(MapmFound) && s.has(MapdShown) == s.has(MapdFound),
           "a map piece is shown but not found, or found but not shown");
    expect(s.has(HasShovel) == !s.has(ShovelLies), "the shovel is both inside and in the case, or nowhere");
    expect(s.has(HasPole) == !s.has(PoleStands), "the pole both stands and lies in the case, or is nowhere");
    expect(!s.has(Surprize) || s.has(GetdogFoodFlag), "the dog food holds the tablets before it was found");
    expect(s.has(HasTablets) == !s.has(Surprize), "the tablets are both in the case and in the dog food, or neither");
    expect(s.has(DogAwake) == !s.has(DogAsleep) && s.has(DogBlock) == s.has(DogAwake), "the dog is half awake");
    expect(!s.has(DogAsleep) || s.has(Surprize), "the dog sleeps without the tablets");
    expect(s.has(HasDogFood) == (s.has(GetdogFoodFlag) && !s.has(DogAsleep)), "the dog food is where it cannot be");
    expect(!s.has(MapdFound) || s.has(DogAsleep), "the bottom third was found past the awake dog");
    // A shovel in the case dug it out, also beside one that a file left lying.
    expect(!s.has(ShovelLies) || !s.has(HasPole) || s.has(HasShovel), "the pole was dug out without the shovel");
    expect(s.has(CaseFinal) == (s.has(MapuFound) && s.has(MapmFound) && s.has(MapdFound)),
           "the case's final state and the whole map differ");
    static const char *const itemPictures[] = {"PicTablets", "picPole", "picShovel", "PicDogfood"};
    if (st.CursorMode >= ItemTablets && st.CursorMode <= ItemDogFood)
        expect(chum.item(QLatin1String(itemPictures[st.CursorMode - ItemTablets])).isVisible(),
               "the hand holds an item that is not in the case");
    return out;
}

// ---- actions ----

struct Action {
    enum Kind : std::uint8_t {
        Click,      // `mode` chosen (an item through the case), then a click on `target`
        Interrupt,  // a walk to `target`, one step, then a walk click on `second`
        CaseLook,   // in the case: look at `target`
        ItemOnItem, // in the case: take `target`, click it on `second`
        Key,        // a key of the button panel, `mode` 1..3
        CloseKeys,  // the button panel's close box
        SaveLoad,   // saved, and the save loaded into a new game
        Depart,     // "ОТПРАВИТЬСЯ НА ПОИСКИ ПРЕСТУПНИКОВ", and the flight
        // Saved, departed, the save/load window opened in mid-flight and the
        // plane left to fly on beneath it a while, then the save loaded.
        DepartLoad,
    } kind;
    int mode = ModeWalk;
    QString target, second;

    bool operator==(const Action &) const = default;

    QString describe() const
    {
        static const char *const modes[] = {"look", "talk", "take", "-", "walk", "tablets", "pole", "shovel", "dog food"};
        switch (kind) {
        case Click: return QStringLiteral("%1 on %2").arg(QLatin1String(modes[mode]), target);
        case Interrupt: return QStringLiteral("walk to %1, then to %2").arg(target, second);
        case CaseLook: return QStringLiteral("look at %1 in the case").arg(target);
        case ItemOnItem: return QStringLiteral("%1 on %2 in the case").arg(target, second);
        case Key: return QStringLiteral("key %1 of the panel").arg(mode);
        case CloseKeys: return QStringLiteral("close the panel");
        case SaveLoad: return QStringLiteral("save, load into a new game");
        case Depart: return QStringLiteral("depart by plane");
        case DepartLoad: return QStringLiteral("save, depart by plane, and load the save in mid-flight");
        }
        return {};
    }
};

// Where a walk click lands on the scene picture, in picture x.
struct WalkTarget {
    const char *name;
    int x;
};
// clang-format off
inline const WalkTarget walkTargets[] = {
    {"left edge", 5}, {"middle", 255}, {"right edge", 500},
};
// clang-format on

inline const char *const itemPictures[] = {"PicTablets", "picShovel", "PicDogfood", "picPole"};

inline int itemCode(const QString &picture)
{
    if (picture == QLatin1String("PicTablets")) return ItemTablets;
    if (picture == QLatin1String("picShovel")) return ItemShovel;
    if (picture == QLatin1String("PicDogfood")) return ItemDogFood;
    if (picture == QLatin1String("picPole")) return ItemPole;
    return -1;
}

inline const char *itemPicture(int code)
{
    switch (code) {
    case ItemTablets: return "PicTablets";
    case ItemShovel: return "picShovel";
    case ItemDogFood: return "PicDogfood";
    case ItemPole: return "picPole";
    }
    return "";
}

// The exact step of the hint the game gives now, as an action; none when no
// hint applies (or its step is none of the actions a player has).
inline std::optional<Action> hintAction(Zari &z, int screen)
{
    if (screen < 0) return std::nullopt;
    const lim::Hint h = lim::hintAt(hintRows(z.game), hintPassages(), screen, 2);
    if (h.row < 0) return std::nullopt;
    const lim::HintStep &st = h.step;
    switch (st.kind) {
    case lim::HintStep::Click: return Action{Action::Click, st.mode, st.target, {}};
    case lim::HintStep::Combine: return Action{Action::ItemOnItem, itemCode(st.target), st.target, st.other};
    case lim::HintStep::Press:
        if (st.target == QLatin1String("Button1")) return Action{Action::Depart, 0, {}, {}};
        if (st.target.startsWith(QLatin1String("SpeedButton")))
            return Action{Action::Key, st.target.mid(11).toInt(), {}, {}};
        break;
    }
    return std::nullopt;
}

// A whole game on the fake platform, driven by actions.
class Driver {
public:
    // `folder`: where the saves of SaveLoad are written.
    explicit Driver(const QString &folder) : m_file(QDir(folder).filePath(QStringLiteral("explore.wsg"))) {}

    Zari &zari() const { return *m_z; }
    // New games made, by all drivers.
    static inline long long gamesMade = 0;
    bool started() const { return bool(m_z); }

    // A new game, past the newspaper and the briefing.
    void newGame()
    {
        // Many games are made in one run: each picture is rendered once.
        lim::keepRenderedPictures();
        // Nothing runs the event loop here: what the old game posted
        // (repaints, layouts) goes at once, not searched through widget by
        // widget as each of its windows is destroyed.
        QCoreApplication::removePostedEvents(nullptr);
        m_z.reset();
        ++gamesMade;
        m_z = std::make_unique<Zari>();
        Zari &z = *m_z;
        z.playIntro();
        answerDialogs();
    }

    // The driver plays the player's part in the game's dialogs (again, after
    // someone else did).
    void answerDialogs()
    {
        // A dialog nobody plays a part in is cancelled.
        m_z->answer = [this](QDialog &d) {
            if (!m_inDialog) return int(QDialog::Rejected);
            std::exchange(m_inDialog, nullptr)(d);
            return d.result();
        };
    }

    // The one scene on the screen, or none.
    TSceneWindow *front() const
    {
        TSceneWindow *shown = nullptr;
        for (TSceneWindow *s : m_z->game.scenes)
            if (s->isVisible()) {
                if (shown) return nullptr;
                shown = s;
            }
        return shown;
    }

    // The actions open to the player now, in a fixed order.
    std::vector<Action> actions() const
    {
        std::vector<Action> out;
        const PuzzleState s = snapshot(*m_z);
        TSceneWindow *scene = front();
        if (s.has(Ended) || !scene) return out;
        const TChumodan &chum = caseOf(*m_z);

        QStringList walks, hotspots;
        for (const auto &w : walkTargets)
            if (where(*scene, QLatin1String(w.name))) walks << QLatin1String(w.name);
        for (const auto &c : scene->canvas->components())
            if (c.get() != scene->screenPicture && c->onMouseDown && c->isVisible() && c->isEnabled() && where(*scene, c->name()))
                hotspots << c->name();

        QList<int> modes = {ModeLook, ModeTalk, ModeTake, ModeWalk};
        QStringList items;
        if (!chum.isVisible())
            for (const char *p : itemPictures)
                if (chum.item(QLatin1String(p)).isVisible()) {
                    items << QLatin1String(p);
                    modes << itemCode(QLatin1String(p));
                }
        for (int mode : modes) {
            // The scene picture is one hotspot; in walk mode where it is clicked matters.
            const QStringList onPicture = mode == ModeWalk ? walks : QStringList{QStringLiteral("middle")};
            for (const QString &t : onPicture + hotspots) out.push_back({Action::Click, mode, t, {}});
        }
        // A walk turned elsewhere: its first target a walk on the picture or
        // the door, the one hotspot that walks.
        QStringList firsts = walks;
        if (hotspots.contains(QStringLiteral("door")) && scene->number() == ScreenBuilding) firsts << QStringLiteral("door");
        for (const QString &first : firsts)
            for (const QString &second : walks + hotspots)
                if (second != first) out.push_back({Action::Interrupt, ModeWalk, first, second});
        for (const QString &a : items) {
            out.push_back({Action::CaseLook, ModeLook, a, {}});
            for (const QString &b : items) out.push_back({Action::ItemOnItem, itemCode(a), a, b});
        }
        if (m_z->game.btpn->isVisible()) {
            for (int k = 1; k <= 3; ++k) out.push_back({Action::Key, k, {}, {}});
            out.push_back({Action::CloseKeys, 0, {}, {}});
        }
        out.push_back({Action::SaveLoad, 0, {}, {}});
        if (s.has(CaseFinal)) {
            out.push_back({Action::Depart, 0, {}, {}});
            out.push_back({Action::DepartLoad, 0, {}, {}});
        }
        return out;
    }

    // Plays an action; with `settle`, until the game is still. False when it
    // is not open to the player now: nothing was done. `problem` says what went
    // wrong on the way (a game that never stands still, a refused save).
    bool apply(const Action &a, bool settle = true)
    {
        Zari &z = *m_z;
        TSceneWindow *scene = front();
        if (!scene || snapshot(z).has(Ended)) return false;
        TChumodan &chum = caseOf(z);
        bool done = true;
        switch (a.kind) {
        case Action::Click: {
            const std::optional<QPoint> p = where(*scene, a.target);
            if (!p || !choose(*scene, a.mode)) return false;
            scene->canvas->press(*p);
            break;
        }
        case Action::Interrupt: {
            const std::optional<QPoint> first = where(*scene, a.target);
            if (!first || !where(*scene, a.second)) return false;
            scene->Panel1->Norml->click();
            scene->canvas->press(*first);
            z.fp.clock->advance(z.state().Speed);
            // The first step may have taken him off this scene.
            if (TSceneWindow *now = front())
                if (const std::optional<QPoint> second = where(*now, a.second)) now->canvas->press(*second);
            break;
        }
        case Action::CaseLook:
        case Action::ItemOnItem: {
            if (chum.isVisible() || !chum.item(a.target).isVisible()) return false;
            if (a.kind == Action::ItemOnItem && !chum.item(a.second).isVisible()) return false;
            inCase(*scene, [&] {
                if (a.kind == Action::CaseLook) chum.Look->click();
                pressItem(a.target);
                if (a.kind == Action::ItemOnItem) pressItem(a.second);
            });
            break;
        }
        case Action::Key: {
            if (!z.game.btpn->isVisible()) return false;
            QPushButton *keys[] = {z.game.btpn->SpeedButton1, z.game.btpn->SpeedButton2, z.game.btpn->SpeedButton3};
            keys[a.mode - 1]->click();
            break;
        }
        case Action::CloseKeys:
            if (!z.game.btpn->isVisible()) return false;
            z.game.btpn->close();
            break;
        case Action::SaveLoad:
            done = saveAndLoad();
            break;
        case Action::Depart:
            if (!snapshot(z).has(CaseFinal)) return false;
            chum.Button1->click();
            break;
        case Action::DepartLoad:
            if (!snapshot(z).has(CaseFinal)) return false;
            done = departAndLoad(*scene);
            break;
        }
        if (done && settle && !this->settle()) problem = QStringLiteral("the game never stands still");
        return true;
    }

    // Lets the clock run until no hero walks and no plane flies; every box
    // is answered as it comes. False if that never happens.
    bool settle()
    {
        Zari &z = *m_z;
        for (int i = 0; i < 2000; ++i) {
            const bool flying = caseOf(z).PlaneTimer->isActive();
            if (!flying && !walking()) return true;
            z.fp.clock->advance(flying ? 10 : std::max(1, int(z.state().Speed)));
        }
        return false;
    }

    bool walking() const
    {
        for (const TSceneWindow *s : m_z->game.scenes)
            if (s->gotimer->isActive()) return true;
        return false;
    }

    // The save/load dialog from the menu of the scene in front, `inside`
    // playing the player's part while it is open.
    void withSaveDialog(TSceneWindow &scene, const std::function<void(Tsavegame &)> &inside)
    {
        Tsavegame &saver = *m_z->game.savegame;
        m_inDialog = [&](QDialog &d) {
            if (&d == static_cast<QDialog *>(&saver)) inside(saver);
        };
        scene.N3->trigger();
        m_inDialog = nullptr;
    }

    // The plane's flight takes 630 ms; the window opens at 200 and the load
    // comes 200 later, before the plane is across (its end ends Zari).
    bool departAndLoad(TSceneWindow &scene)
    {
        const QString file = m_file + QStringLiteral(".flight.wsg");
        if (!save(file)) return false;
        TChumodan &chum = caseOf(*m_z);
        chum.Button1->click();
        m_z->fp.clock->advance(200);
        m_z->fp.fileDialogs->openAnswers = {file};
        withSaveDialog(scene, [this](Tsavegame &d) {
            m_z->fp.clock->advance(200);
            d.BitBtn1->click();
        });
        if (!m_z->fp.fileDialogs->openAnswers.isEmpty()) problem = QStringLiteral("the save/load window did not load");
        return true;
    }

    // Saves, then loads the save into a new game. False, with `problem` said,
    // when the game will not save or will not take its own save back.
    bool saveAndLoad()
    {
        if (!save(m_file)) return false;
        newGame();
        return load(m_file);
    }

    // "Сохранить игру" from the scene in front, into `path`.
    bool save(const QString &path)
    {
        TSceneWindow *scene = front();
        if (!scene) return false;
        QFile::remove(path);
        m_z->fp.fileDialogs->saveAnswers = {path};
        withSaveDialog(*scene, [](Tsavegame &d) { d.SaveButton->click(); });
        if (QFileInfo(path).isFile()) return true;
        problem = QStringLiteral("the game saved nothing");
        return false;
    }

    // "Загрузить игру" from the scene in front: a save of this game's own.
    bool load(const QString &path)
    {
        TSceneWindow *scene = front();
        if (!scene) return false;
        const int before = int(m_z->fp.messages->shown.size());
        m_z->fp.fileDialogs->openAnswers = {path};
        withSaveDialog(*scene, [](Tsavegame &d) { d.BitBtn1->click(); });
        // A game that can no longer be finished loads, and says so.
        if (int(m_z->fp.messages->shown.size()) == before
            || (int(m_z->fp.messages->shown.size()) == before + 1 && m_z->fp.messages->shown.last().text == QString::fromUtf8(lim::LostGameText)))
            return true;
        problem = QStringLiteral("the game refused its own save: %1").arg(m_z->fp.messages->shown.last().text);
        return false;
    }

    // Where a click on `target` lands on the scene: a walk target on the
    // scene picture, or a component where nothing in front of it covers it.
    static std::optional<QPoint> where(const TSceneWindow &s, const QString &target)
    {
        for (const auto &w : walkTargets)
            if (target == QLatin1String(w.name)) {
                for (int y = 359; y >= 0; --y) {
                    const QPoint p(48 + w.x, 3 + y);
                    if (s.canvas->hitTest(p) == s.screenPicture) return p;
                }
                return std::nullopt;
            }
        lim::ImageComponent *c = s.canvas->component(target);
        if (!c || !c->isVisible() || !c->isEnabled()) return std::nullopt;
        if (s.canvas->hitTest(c->center()) == c) return c->center();
        const QRect r = c->rect();
        for (int y = r.top(); y <= r.bottom(); y += 2)
            for (int x = r.left(); x <= r.right(); x += 2)
                if (s.canvas->hitTest({x, y}) == c) return QPoint(x, y);
        return std::nullopt;
    }

    // What went wrong in the last actions, if anything; the caller clears it.
    QString problem;

private:
    // Chooses an action on the scene's panel, or takes an item out of the case.
    bool choose(TSceneWindow &scene, int mode)
    {
        switch (mode) {
        case ModeLook: scene.Panel1->Look->click(); return true;
        case ModeTalk: scene.Panel1->Talk->click(); return true;
        case ModeTake: scene.Panel1->Take->click(); return true;
        case ModeWalk: scene.Panel1->Norml->click(); return true;
        }
        TChumodan &chum = caseOf(*m_z);
        const QString picture = QLatin1String(itemPicture(mode));
        if (chum.isVisible() || !chum.item(picture).isVisible()) return false;
        inCase(scene, [&] { pressItem(picture); });
        return m_z->state().CursorMode == mode;
    }

    // Opens the case from the scene, plays `inside` there and closes it.
    void inCase(TSceneWindow &scene, const std::function<void()> &inside)
    {
        TChumodan &chum = caseOf(*m_z);
        m_inDialog = [&](QDialog &d) {
            if (&d != static_cast<QDialog *>(&chum)) return;
            inside();
            if (chum.isVisible() && chum.OkImage->isVisible()) chum.OkImage->click();
        };
        scene.Panel1->Use->click();
        m_inDialog = nullptr;
    }

    void pressItem(const QString &picture)
    {
        TChumodan &chum = caseOf(*m_z);
        lim::ImageComponent &item = chum.item(picture);
        if (item.isVisible() && chum.canvas()->hitTest(item.center()) == &item) chum.canvas()->press(item.center());
    }

    std::unique_ptr<Zari> m_z;
    std::function<void(QDialog &)> m_inDialog;
    QString m_file;
};

// ---- the explorer ----

// The steps the game cannot be finished without, each as the state shows it
// once done.
struct NecessaryStep {
    const char *step;
    std::vector<Bit> shown, gone; // what is so once it is done
};
inline const NecessaryStep necessarySteps[] = {
    {"the middle third from under the mat", {MapmFound}, {}},
    {"the doors opened by the button code", {Access, Loadopendoor}, {}},
    {"the shovel picked up inside", {HasShovel}, {ShovelLies}},
    {"the dog food taken from the cabinet", {GetdogFoodFlag}, {}},
    {"the tablets mixed into the dog food", {Surprize}, {HasTablets}},
    {"the dog fed and asleep", {DogAsleep}, {DogAwake, DogBlock, HasDogFood}},
    {"the bottom third from the doghouse", {MapdFound}, {}},
    {"the pole dug out with the shovel", {HasPole}, {PoleStands}},
    {"the boulder lifted with the pole: the top third", {Boulderup, MapuFound}, {MapCorner}},
    {"the case's final state", {CaseFinal}, {}},
};

// The steps an end state lacks.
inline QStringList missingSteps(const PuzzleState &s)
{
    QStringList out;
    for (const auto &n : necessarySteps) {
        bool done = true;
        for (Bit b : n.shown) done = done && s.has(b);
        for (Bit b : n.gone) done = done && !s.has(b);
        if (!done) out << QLatin1String(n.step);
    }
    return out;
}

// Visits every state reachable from a new game, breadth first, and tries
// every action in each. A state is rebuilt for its next action by loading
// the save made when it was first reached into the game in hand, and checked
// to be that state again; states with what no save holds (the panel and its
// keys) are played again from a new game by their shortest way.
class Explorer {
public:
    struct Node {
        PuzzleState state;
        int parent = -1;
        Action via{Action::SaveLoad, 0, {}, {}};
        std::vector<int> next;
        QString save;               // saved when first reached; empty when no save can hold it
        std::optional<Action> hint; // the hint's exact step here
        int hintLeadsTo = -1;       // the state it leads to; -1 when it is not played or leads nowhere
    };
    struct Fault {
        QString what;
        std::vector<Action> path; // from a new game
        bool confirmed = true;    // seen again when the path was played in a new game
    };

    explicit Explorer(const QString &folder) : m_folder(folder), m_driver(folder) {}

    std::vector<Node> nodes;
    std::vector<Fault> faults;
    long long actionsPlayed = 0;

    void run()
    {
        m_driver.newGame();
        add(snapshot(m_driver.zari()), -1, Action{Action::SaveLoad, 0, {}, {}});
        for (std::size_t i = 0; i < nodes.size(); ++i) explore(int(i));
        findDeadEnds();
        findSkips();
        checkHints();
    }

    // The hint rows given in the states checked, by row.
    std::map<int, int> hintRowsSeen;
    int hintsChecked = 0;

    // The shortest way from a new game to a state.
    std::vector<Action> pathTo(int node) const
    {
        std::vector<Action> path;
        for (int n = node; nodes[n].parent >= 0; n = nodes[n].parent) path.push_back(nodes[n].via);
        std::reverse(path.begin(), path.end());
        return path;
    }

    static QString describe(const std::vector<Action> &path)
    {
        QStringList steps;
        for (std::size_t i = 0; i < path.size(); ++i)
            steps << QStringLiteral("  %1. %2").arg(i + 1).arg(path[i].describe());
        return steps.isEmpty() ? QStringLiteral("  (a new game)") : steps.join(QLatin1Char('\n'));
    }

    // What is wrong after `a` was played in the driver's game from `before`.
    static QStringList faultsAfter(Driver &d, const Action &a, const PuzzleState &before)
    {
        QStringList out;
        if (!d.problem.isEmpty()) out << std::exchange(d.problem, {});
        for (const QString &w : std::exchange(qtWarnings(), {})) out << QStringLiteral("Qt warning: ") + w;
        const PuzzleState after = snapshot(d.zari());
        if (a.kind == Action::SaveLoad && (after.bits & SavedBits) != (before.bits & SavedBits))
            out << QStringLiteral("the save loaded gives %1, not %2").arg(after.describe(), before.describe());
        if (a.kind == Action::DepartLoad && after != before)
            out << QStringLiteral("the save loaded in mid-flight gives %1, not %2").arg(after.describe(), before.describe());
        if (!after.has(Ended)) out << disagreements(d.zari());
        // Only a file from elsewhere makes a game that cannot be finished.
        if (!after.has(Ended) && lostStep(d.zari().game) >= 0) out << QStringLiteral("a game play reaches is told it cannot be finished");
        return out;
    }

private:
    int add(const PuzzleState &s, int parent, const Action &via)
    {
        auto [it, fresh] = m_index.try_emplace(s.key(), int(nodes.size()));
        if (!fresh) return it->second;
        nodes.push_back({s, parent, via, {}, {}, {}, -1});
        const bool savable = !s.has(Ended) && !(s.bits & ~SavedBits & ~(1u << Ended));
        const QString file = QDir(m_folder).filePath(QStringLiteral("state%1.wsg").arg(nodes.size() - 1));
        if (savable && m_driver.save(file)) nodes.back().save = file;
        return it->second;
    }

    // The game in hand brought to the state of `node`: the save of the
    // nearest state on its way that has one loaded, then the rest of the way
    // played; or the whole way played in a new game.
    bool reach(int node)
    {
        const Node &n = nodes[node];
        m_played = pathTo(node);
        int from = node;
        while (from > 0 && nodes[from].save.isEmpty()) from = nodes[from].parent;
        std::size_t done = 0;
        if (!nodes[from].save.isEmpty()) {
            if (!m_driver.started() || snapshot(m_driver.zari()).has(Ended)) m_driver.newGame();
            m_driver.load(nodes[from].save);
            done = pathTo(from).size();
        } else {
            m_driver.newGame();
        }
        for (std::size_t i = done; i < m_played.size(); ++i) {
            if (!m_driver.apply(m_played[i])) {
                fault(QStringLiteral("the way to a state cannot be played again: %1").arg(m_played[i].describe()), m_played);
                return false;
            }
        }
        m_driver.problem.clear();
        qtWarnings().clear();
        if (snapshot(m_driver.zari()) != n.state) {
            fault(QStringLiteral("the way played again gives %1, not %2").arg(snapshot(m_driver.zari()).describe(), n.state.describe()),
                  m_played);
            return false;
        }
        return true;
    }

    // A fault is told with the way to it from a new game, played once more
    // in a new game to see it again there.
    void fault(const QString &what, std::vector<Action> path)
    {
        for (const Fault &f : faults)
            if (f.what == what) return; // once is enough
        const bool ofTheGraph = what.startsWith(QLatin1String("dead end")) || what.startsWith(QLatin1String("the end was reached"))
                             || what.startsWith(QLatin1String("hint:"));
        bool seen = ofTheGraph;
        if (!ofTheGraph && !path.empty()) {
            Driver again(m_folder);
            again.newGame();
            bool played = true;
            for (std::size_t i = 0; i + 1 < path.size() && played; ++i) played = again.apply(path[i]);
            const PuzzleState before = snapshot(again.zari());
            again.problem.clear();
            qtWarnings().clear();
            if (played && again.apply(path.back())) seen = faultsAfter(again, path.back(), before).contains(what);
            qtWarnings().clear();
        }
        faults.push_back({what, std::move(path), seen});
    }

    void explore(int node)
    {
        const PuzzleState here = nodes[node].state;
        if (here.has(Ended)) return;
        if (!reach(node)) return;
        for (const QString &d : disagreements(m_driver.zari())) fault(d, m_played);
        {
            const std::vector<lim::HintRow> rows = hintRows(m_driver.zari().game);
            const std::optional<int> row = lim::nextRow(rows, hintPassages(), here.screen);
            if (row) ++hintRowsSeen[*row];
        }
        nodes[node].hint = hintAction(m_driver.zari(), here.screen);
        const std::vector<Action> all = m_driver.actions();
        if (nodes[node].hint && std::find(all.begin(), all.end(), *nodes[node].hint) == all.end())
            fault(QStringLiteral("hint: its step (%1) is not open to the player in %2").arg(nodes[node].hint->describe(), here.describe()),
                  m_played);
        bool moved = false;
        for (const Action &a : all) {
            if (moved && !reach(node)) return;
            moved = false;
            std::vector<Action> path = m_played;
            path.push_back(a);
            if (!m_driver.apply(a)) {
                // Closed by what was played here since (the crow flew off):
                // tried again in the state as the list found it.
                if (!reach(node)) return;
                path = m_played;
                path.push_back(a);
                if (!m_driver.apply(a)) {
                    fault(QStringLiteral("%1 is listed but not open to the player").arg(a.describe()), path);
                    continue;
                }
            }
            ++actionsPlayed;
            for (const QString &f : faultsAfter(m_driver, a, here)) fault(f, path);
            const PuzzleState after = snapshot(m_driver.zari());
            if (after == here) {
                m_played = std::move(path);
                continue;
            }
            moved = true;
            const int next = add(after, node, a); // may move the nodes
            nodes[node].next.push_back(next);
            if (nodes[node].hint && a == *nodes[node].hint) nodes[node].hintLeadsTo = next;
        }
    }

    void findDeadEnds()
    {
        std::vector<std::vector<int>> back(nodes.size());
        std::vector<int> queue;
        std::vector<bool> winning(nodes.size(), false);
        for (std::size_t n = 0; n < nodes.size(); ++n) {
            for (int m : nodes[n].next) back[m].push_back(int(n));
            if (nodes[n].state.has(Ended)) {
                winning[n] = true;
                queue.push_back(int(n));
            }
        }
        for (std::size_t i = 0; i < queue.size(); ++i)
            for (int m : back[queue[i]])
                if (!winning[m]) {
                    winning[m] = true;
                    queue.push_back(m);
                }
        for (std::size_t n = 0; n < nodes.size(); ++n)
            if (!winning[n])
                fault(QStringLiteral("dead end: the end cannot be reached from %1").arg(nodes[n].state.describe()),
                      pathTo(int(n)));
    }

    // From every state, a hint applies and its exact step brings the end closer.
    void checkHints()
    {
        std::vector<std::vector<int>> back(nodes.size());
        std::vector<int> distance(nodes.size(), -1), queue;
        for (std::size_t n = 0; n < nodes.size(); ++n) {
            for (int m : nodes[n].next) back[m].push_back(int(n));
            if (nodes[n].state.has(Ended)) {
                distance[n] = 0;
                queue.push_back(int(n));
            }
        }
        for (std::size_t i = 0; i < queue.size(); ++i)
            for (int m : back[queue[i]])
                if (distance[m] < 0) {
                    distance[m] = distance[queue[i]] + 1;
                    queue.push_back(m);
                }
        for (std::size_t n = 0; n < nodes.size(); ++n) {
            const Node &nd = nodes[n];
            if (nd.state.has(Ended)) continue;
            ++hintsChecked;
            if (!nd.hint) {
                fault(QStringLiteral("hint: none applies in %1").arg(nd.state.describe()), pathTo(int(n)));
                continue;
            }
            const int to = nd.hintLeadsTo;
            if (to < 0 || distance[to] < 0 || distance[to] >= distance[n])
                fault(QStringLiteral("hint: its step (%1) does not bring the end closer in %2")
                          .arg(nd.hint->describe(), nd.state.describe()),
                      pathTo(int(n)));
        }
    }

    void findSkips()
    {
        for (std::size_t n = 0; n < nodes.size(); ++n) {
            if (!nodes[n].state.has(Ended)) continue;
            const QStringList missing = missingSteps(nodes[n].state);
            if (!missing.isEmpty())
                fault(QStringLiteral("the end was reached without: %1").arg(missing.join(QStringLiteral("; "))), pathTo(int(n)));
        }
    }

    QString m_folder;
    Driver m_driver;
    std::map<std::uint64_t, int> m_index;
    std::vector<Action> m_played; // the way from a new game to what the game in hand shows
};

} // namespace ep1explore
