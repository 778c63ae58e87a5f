#include "Saver.h"

#include "AnimUnit.h"
#include "ChumUnit.h"
#include "DedHomeUnit.h"
#include "HiGrassUnit.h"
#include "HintTable.h"
#include "IllWormHomeUnit.h"
#include "IsleUnit.h"
#include "LabUnit.h"
#include "LilyUnit.h"
#include "MainUnit.h"
#include "Musicer.h"
#include "PalmUnit.h"
#include "PodvalUnit.h"
#include "SceneForm.h"
#include "SeaUnit1.h"
#include "Speeder.h"
#include "TrashCanUnit.h"

#include "saves/AutoSave.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QSlider>

#include <algorithm>

namespace ep2 {

using lim::wsg::Layout;
using lim::wsg::Lines;
using lim::wsg::TagLine;

namespace {

// Lines 6..21: the case pictures, in line order. Line 16 is the coconut,
// whole or holed.
// clang-format off
constexpr const char *CaseLines[] = {
    "picBoot", "picRope", "picMagnet", "picScrew", "picPodvalKey", "picSack", "picBeer", "picCork",
    "picBeaker", "picLeaves", "picCoconut", "picScrewdriver", "picTubing", "picAnchor", "picCan", "picBoatKey",
};
// clang-format on
constexpr int FirstCaseLine = 6;
constexpr int CoconutLine = 16;

struct FlagLine {
    int line;
    std::uint8_t GameState::*flag;
};
constexpr FlagLine FlagLines[] = {
    {22, &GameState::key_rusty},
    {24, &GameState::bk_milk},
    {25, &GameState::bk_leaves},
    {26, &GameState::bk_powder},
    {27, &GameState::boot_cut},
    {28, &GameState::boot_taken},
    {29, &GameState::podval_closed},
    {30, &GameState::get_irons},
    {31, &GameState::drunkenworm_talked},
    {32, &GameState::illworm_talked},
    {33, &GameState::boot_thrown},
    {34, &GameState::leaves_taken},
    {35, &GameState::tubing_taken},
    {37, &GameState::have_petrol},
    {38, &GameState::ded_talked},
    {39, &GameState::onboard},
    {40, &GameState::petrol_loaded},
};
constexpr int CoolerLine = 36;

// Lines 41..52 but 44: pictures on the scenes.
struct ScenePicture {
    int line;
    int screen;
    const char *name;
};
// clang-format off
constexpr ScenePicture ScenePictures[] = {
    {41, ScreenPalm, "coconut"},     {42, ScreenTrash, "LWormlet"}, {43, ScreenTrash, "bottle"},
    {45, ScreenGrass, "DrunkenWorm"}, {46, ScreenGrass, "Barf"},    {47, ScreenIllWorm, "emptybed"},
    {48, ScreenLab, "closedcork"},    {49, ScreenLab, "tubing"},    {50, ScreenSea, "magnet"},
    {51, ScreenSea, "HiddenKnecht"},  {52, ScreenSea, "worm"},
};
// clang-format on
constexpr int BottleLine = 43;
constexpr int BottleCopyLine = 44;

// The scenes' own animation timers.
struct SceneTimer {
    int screen;
    lim::Timer *(*of)(Game &);
};
// In the order the restore stops them.
const SceneTimer SceneTimers[] = {
    {ScreenSea, [](Game &g) { return g.sceneAs<TSeaForm>(ScreenSea)->waveTimer.get(); }},
    {ScreenPalm, [](Game &g) { return g.sceneAs<TPalmForm>(ScreenPalm)->termitsTimer.get(); }},
    {ScreenDed, [](Game &g) { return g.sceneAs<TDedHomeForm>(ScreenDed)->clocktimer.get(); }},
    {ScreenIllWorm, [](Game &g) { return g.sceneAs<TIllWormHomeForm>(ScreenIllWorm)->eyeTimer.get(); }},
    {ScreenLily, [](Game &g) { return g.sceneAs<TLilyForm>(ScreenLily)->BugTimer.get(); }},
    {ScreenTrash, [](Game &g) { return g.sceneAs<TTrashCanForm>(ScreenTrash)->drinkTimer.get(); }},
};

} // namespace

Tsavegame::Tsavegame(Game &g) : lim::SaveLoadDialog(g.platform, Layout::Type2, g.MainForm), game(g) {}

Lines Tsavegame::gameLines() const
{
    const GameState &st = game.state;
    Lines lines = Lines::blank(Layout::Type2);
    const lim::wsg::LayoutInfo &layout = lim::wsg::layoutInfo(Layout::Type2);

    lines.setText(0, QString::fromLatin1(lim::wsg::ScreenKeys.at(st.CurrentScreen)));
    // A walk to the far left of a scene can leave the hero a few pixels beyond
    // what a file may hold; he is written at the nearest place it allows, so
    // that the game never writes a file it would refuse to load.
    const lim::ImageComponent &hero = *game.scene(st.CurrentScreen)->worm;
    const int top = st.CurrentScreen == ScreenPodval ? game.sceneAs<TPodvalForm>(ScreenPodval)->standingTop() : hero.top();
    lines.setNumber(1, std::clamp(hero.left(), layout.lines[1].min, layout.lines[1].max));
    lines.setNumber(2, std::clamp(top, layout.lines[2].min, layout.lines[2].max));
    lines.setNumber(3, game.velocity->TrackBar1->value());

    lines.setFlag(4, st.MusicOn == 1);
    lines.setFlag(5, st.SoundOn == 1);
    for (int i = 0; i < int(std::size(CaseLines)); ++i)
        lines.setFlag(FirstCaseLine + i, game.Chumodan->item(QString::fromLatin1(CaseLines[i])).isVisible());
    if (game.Chumodan->item(QStringLiteral("PicHoleCoconut")).isVisible()) lines.setFlag(CoconutLine, true);

    for (const FlagLine &f : FlagLines) lines.setFlag(f.line, st.*f.flag == 1);
    lines.setNumber(CoolerLine, st.cooler_x);

    for (const ScenePicture &p : ScenePictures)
        lines.setFlag(p.line, (*game.scene(p.screen))[QString::fromLatin1(p.name)].isVisible());
    lines.setText(BottleCopyLine, lines.text(BottleLine));
    return lines;
}

void Tsavegame::SaveButtonClick()
{
    // A failed write keeps the dialog open: the player may try another place.
    if (writeChosenFile() == Saved::Failed) return;
    LoadAccepted = false;
    done(Rejected);
}

void Tsavegame::FormClose()
{
    if (!LoadAccepted) return;
    stopSceneTimers();
    if (savefile.text(TagLine) != lim::wsg::layoutName(Layout::Type2)) return; // handed over
    restoreGame();
}

QString Tsavegame::handOverFailedMessage()
{
    return QStringLiteral("Эта игра сохранена в первой части, и открыть её может только первая часть. "
                          "Но запустить первую часть не получилось: её нет на месте.\n"
                          "Что ж, расследование продолжается здесь!");
}

lim::SaveLoadDialog::HandOverTarget Tsavegame::handOverTarget() const
{
    return {QStringLiteral("..\\Zari.exe"), QStringLiteral("..\\"), handOverFailedMessage()};
}

void Tsavegame::leaveForHandOver()
{
    // This game is left for another; it stays to be loaded again.
    game.autosave->saveNow();
    game.soundpanel->bluesplayer->stop();
    game.platform.process->minimize();
}

void Tsavegame::comeBackFromHandOver()
{
    lim::MediaPlayer &music = *game.soundpanel->bluesplayer;
    game.MainForm->showNormal();
    if (game.state.MusicOn == 1 && !music.isPlaying()) music.play();
}

bool Tsavegame::loadCommandLine(const QString &path)
{
    if (!readForCommandLine(path)) return false;
    // The palm's termites were started by the new game; they stop like any
    // other scene's animation unless the palm is the saved scene.
    stopSceneTimers();
    restoreGame();
    game.state.CursorMode = ModeWalk;
    // The handed-over game is now the one to go on with.
    game.autosave->saveSoon();
    return true;
}

void Tsavegame::stopSceneTimers()
{
    for (const SceneTimer &t : SceneTimers)
        t.of(game)->stop();
    // A walk under way would go on from the restored place, even out of the
    // scene, and what it had queued would act in the restored game.
    for (TSceneForm *s : game.scenes) s->callOffWalk();
    game.MainForm->idea->hide();
    // So would the fall into the cellar, ending in its cry; and the climb out
    // of it and the boat's departure would end on another scene. The voyage
    // may even have ended beneath the open window, with the island in front.
    game.sceneAs<TPodvalForm>(ScreenPodval)->falltimer->stop();
    game.sceneAs<TPodvalForm>(ScreenPodval)->endClimb();
    game.sceneAs<TSeaForm>(ScreenSea)->cancelDeparture();
    game.IsleForm->cancelVoyage();
}

void Tsavegame::restoreGame()
{
    GameState &st = game.state;
    TChumodan &chum = *game.Chumodan;
    const Lines &f = savefile;
    auto part = [this](int screen, const char *name) -> lim::ImageComponent & {
        return (*game.scene(screen))[QString::fromLatin1(name)];
    };
    auto setShown = [&](int screen, const char *name, bool shown) { part(screen, name).setVisible(shown); };
    auto casePicture = [&](const char *name) -> lim::ImageComponent & { return chum.item(QString::fromLatin1(name)); };
    auto setSprite = [&](int screen, const char *name, const char *sprite) {
        part(screen, name).setPicture(game.Animation->picture(QString::fromLatin1(sprite)));
    };

    // 3, 4: the saved scene in front, with its animation running.
    st.CurrentScreen = std::uint8_t(lim::wsg::sceneNumber(Layout::Type2, f.text(0)));
    TSceneForm *scene = game.scene(st.CurrentScreen);
    game.bringToFront(scene);
    scene->setPointer(PointerGo);
    for (const SceneTimer &t : SceneTimers)
        if (t.screen == st.CurrentScreen)
            t.of(game)->start();

    // 5: the hero where he stood.
    scene->worm->moveTo(*f.number(1), *f.number(2));
    game.MainForm->raise();
    game.MainForm->activateWindow();

    // 6, 7: speed and the two switches; the slider and the boxes apply
    // themselves, so `Speed`, `MusicOn`, `SoundOn` and the music follow.
    game.velocity->TrackBar1->setValue(*f.number(3));
    game.soundpanel->musics->setChecked(f.flag(4));
    game.soundpanel->sounds->setChecked(f.flag(5));

    // 8..12: the case.
    for (int line = FirstCaseLine; line <= 15; ++line)
        casePicture(CaseLines[line - FirstCaseLine]).setVisible(f.flag(line));
    casePicture("picCoconut").hide();
    casePicture("PicHoleCoconut").hide();
    casePicture("picCoconut").setVisible(f.flag(CoconutLine));
    for (int line = 17; line <= 20; ++line)
        casePicture(CaseLines[line - FirstCaseLine]).setVisible(f.flag(line));
    TLabForm &lab = *game.sceneAs<TLabForm>(ScreenLab);
    if (casePicture("picCan").isVisible()) {
        lab.Can->hide();
    } else {
        lab.Can->show();
        lab.oil->setValue(150);
        lab.petrol->setValue(0);
    }
    casePicture("picBoatKey").setVisible(f.flag(21));

    // 13: the cellar key, rusty or cleaned.
    st.key_rusty = f.flag(22);
    casePicture("picPodvalKey").setPicture(casePicture(st.key_rusty ? "rustykey" : "hiddenKey").picture());

    // 14, 15: the cup, the boot, and the magnet that may hang on the lace.
    st.bk_milk = f.flag(24);
    st.bk_leaves = f.flag(25);
    st.bk_powder = f.flag(26);
    st.boot_cut = f.flag(27);
    casePicture("picRopMagnet").hide();
    if (st.boot_cut && !casePicture("picRope").isVisible()) {
        casePicture("picRopMagnet").show();
        casePicture("picMagnet").hide();
    }

    // 16: the cellar door on the lily scene.
    st.boot_taken = f.flag(28);
    st.podval_closed = f.flag(29);
    setSprite(ScreenLily, "door", st.podval_closed ? TLilyForm::DoorLocked : TLilyForm::DoorBroken);

    // 17..19: the rest of the flags, the lab's cooler and the palm's coconut.
    st.get_irons = f.flag(30);
    st.drunkenworm_talked = f.flag(31);
    st.illworm_talked = f.flag(32);
    st.boot_thrown = f.flag(33);
    st.leaves_taken = f.flag(34);
    st.tubing_taken = f.flag(35);
    st.cooler_x = *f.number(CoolerLine);
    switch (st.cooler_x) {
    case 1: setSprite(ScreenLab, "cooler", "cooler"); break;
    case 2: setSprite(ScreenLab, "cooler", "colderhole"); break;
    case 4:
    case 8:
    case 9: setSprite(ScreenLab, "cooler", "colderbolt"); break;
    default: break; // 3, 5, 6, 7 keep whatever the cooler shows
    }
    st.have_petrol = f.flag(37);
    st.ded_talked = f.flag(38);
    st.onboard = f.flag(39);
    st.petrol_loaded = f.flag(40);
    setShown(ScreenPalm, "coconut", f.flag(41));

    // 20: the wormlets come back to their drinking places.
    const bool wormlets = f.flag(42);
    setShown(ScreenTrash, "LWormlet", wormlets);
    setShown(ScreenTrash, "RWormlet", wormlets);
    if (wormlets) {
        part(ScreenTrash, "LWormlet").moveTo(128, 192);
        part(ScreenTrash, "RWormlet").moveTo(56, 192);
        setSprite(ScreenTrash, "RWormlet", TTrashCanForm::RWormletPicture);
    }
    setShown(ScreenTrash, "bottle", f.flag(BottleLine));

    // 21, 22: the grass, the sick worm's bed, the lab's apparatus, the shore.
    setShown(ScreenGrass, "DrunkenWorm", f.flag(45));
    setShown(ScreenGrass, "Barf", f.flag(46));
    setShown(ScreenIllWorm, "emptybed", f.flag(47));
    setShown(ScreenIllWorm, "illwormbed", !f.flag(47));
    setShown(ScreenLab, "closedcork", f.flag(48));
    setShown(ScreenLab, "tubing", f.flag(49));
    setShown(ScreenSea, "magnet", f.flag(50));
    setShown(ScreenSea, "boatseparated", f.flag(51));
    setShown(ScreenSea, "HiddenKnecht", f.flag(51));
    setShown(ScreenSea, "worm", f.flag(52));

    // 23: a holed coconut.
    if (casePicture("picCoconut").isVisible()) {
        casePicture("picCoconut").setVisible(!st.boot_thrown);
        casePicture("PicHoleCoconut").setVisible(st.boot_thrown);
    }

    // 24: the boat at the bollard, empty or with the hero; an untied boat is
    // `boatseparated` instead. Shown whenever it is tied, also with the hero
    // aboard: a boat left hidden by an untied boat of the running game would
    // otherwise stay invisible.
    setSprite(ScreenSea, "boat", st.onboard ? "wormboattied" : "emptyboat");
    setShown(ScreenSea, "boat", !f.flag(51));

    // No file holds the island: a game loaded there goes on before the voyage,
    // with its case and its saves.
    game.MainForm->itemsNeededAgain();

    // 25: walk.
    game.MainForm->NormlClick();

    // A file from elsewhere may have lost what the end needs: the player hears so.
    sayIfLost(game);
}

} // namespace ep2
