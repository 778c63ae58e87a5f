#include "SaveUnit.h"

#include "BldUnit.h"
#include "BtPnUnit.h"
#include "CaseUnit.h"
#include "DogUnit.h"
#include "HintTable.h"
#include "InsUnit.h"
#include "KipoUnit.h"
#include "LakeUnit.h"
#include "SndPUnit.h"
#include "VeloUnit.h"

#include "saves/AutoSave.h"
#include "scene/SceneCanvas.h"

#include <QCheckBox>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>

#include <algorithm>

namespace ep1 {

using lim::wsg::Layout;
using lim::wsg::Lines;
using lim::wsg::TagLine;

namespace {

constexpr int MapLines[] = {20, 21, 22};
constexpr const char *MapPieces[] = {"mapu", "mapm", "mapd"};

// The windows whose hero the save writes, in the order they are looked at:
// a later one that is shown wins.
constexpr Screen HeroOrder[] = {ScreenLake, ScreenBuilding, ScreenDog, ScreenKipaut, ScreenInside};

} // namespace

Tsavegame::Tsavegame(Game &g) : lim::SaveLoadDialog(g.platform, Layout::Type1), game(g) {}

void Tsavegame::FormShow()
{
    game.stopWalks();
}

Lines Tsavegame::gameLines() const
{
    const GameState &st = game.state;
    Lines lines = Lines::blank(Layout::Type1);
    const lim::wsg::LayoutInfo &layout = lim::wsg::layoutInfo(Layout::Type1);

    lines.setText(0, QString::fromLatin1(lim::wsg::Episode1Scenes.at(st.CurrentScreen)));
    // The hero of the window on the screen. The dialog is only ever opened
    // from a shown scene, but should none be shown, the hero of the current
    // scene stands in: a "-" there would make a file no game can load.
    const TSceneWindow *shown = game.scene(st.CurrentScreen);
    for (Screen s : HeroOrder)
        if (game.scene(s)->isVisible()) shown = game.scene(s);
    // A walk pressed on against a scene's edge can take the hero a step past
    // what a file may hold; he is written at the nearest place it allows, so
    // the game never writes a file it would refuse to load.
    const lim::ImageComponent &hero = *shown->worm;
    lines.setNumber(1, std::clamp(hero.left(), layout.lines[1].min, layout.lines[1].max));
    lines.setNumber(2, std::clamp(hero.top(), layout.lines[2].min, layout.lines[2].max));
    lines.setNumber(3, game.velocity->TrackBar1->value());

    CaseWindow &chum = *game.Chumodan;
    auto inCase = [&chum](const char *name) { return chum.item(QString::fromLatin1(name)).isVisible(); };
    lines.setFlag(4, st.MusicOn == 1);
    lines.setFlag(5, st.SoundOn == 1);
    lines.setFlag(6, game.LakeForm->mappiece->isVisible());
    lines.setFlag(7, st.boulderup == 1);
    lines.setFlag(8, game.BuildingForm->access);
    lines.setFlag(9, st.loadopendoor == 1);
    lines.setFlag(10, game.DogForm->block->isVisible());
    lines.setFlag(11, game.DogForm->asleep->isVisible());
    lines.setFlag(12, game.KipautForm->pole->isVisible());
    lines.setFlag(13, game.InsideForm->shovel->isVisible());
    lines.setFlag(14, st.GetdogFood == 1);
    lines.setFlag(15, inCase("PicTablets"));
    lines.setFlag(16, st.surprize == 1);
    lines.setFlag(17, inCase("picShovel"));
    lines.setFlag(18, inCase("PicDogfood"));
    lines.setFlag(19, inCase("picPole"));
    // The top third by its picture, the other two by whether they count as found.
    lines.setFlag(20, inCase("mapu"));
    lines.setFlag(21, chum.item(QStringLiteral("mapm")).isEnabled());
    lines.setFlag(22, chum.item(QStringLiteral("mapd")).isEnabled());
    return lines;
}

void Tsavegame::SaveButtonClick()
{
    LoadAccepted = false;
    // Cancelled or failed, the dialog stays: the player may save elsewhere or load.
    if (writeChosenFile() == Saved::Written) done(Rejected);
}

void Tsavegame::FormClose()
{
    if (!LoadAccepted) return;
    if (savefile.text(TagLine) != lim::wsg::layoutName(Layout::Type1)) return; // handed over
    restoreGame();
}

QString Tsavegame::handOverFailedMessage()
{
    return QStringLiteral("Эта игра сохранена во второй части, и открыть её может только вторая часть. "
                          "Но запустить вторую часть не получилось: её нет на месте.\n"
                          "Что ж, расследование продолжается здесь!");
}

lim::SaveLoadDialog::HandOverTarget Tsavegame::handOverTarget() const
{
    // No working directory: Episode 2 starts in ours, the game's folder.
    return {QStringLiteral("Exes\\Zelvo.exe"), QString(), handOverFailedMessage()};
}

void Tsavegame::leaveForHandOver()
{
    // This game is left for another; it stays to be loaded again.
    game.autosave->saveNow();
    lim::MediaPlayer &music = *game.soundpanel->bluesplayer;
    m_musicPlayedBeforeHandOver = music.isPlaying();
    music.stop();
    game.platform.process->minimize();
}

void Tsavegame::comeBackFromHandOver()
{
    game.restoreWindows();
    // As it was: inside the stone building the music may play with the switch off.
    if (m_musicPlayedBeforeHandOver) game.soundpanel->bluesplayer->play();
}

bool Tsavegame::loadCommandLine(const QString &path)
{
    if (!readForCommandLine(path)) return false;
    restoreGame();
    // The handed-over game is now the one to go on with.
    game.autosave->saveSoon();
    return true;
}

void Tsavegame::restoreGame()
{
    GameState &st = game.state;
    const Lines &f = savefile;
    TChumodan &chum = dynamic_cast<TChumodan &>(*game.Chumodan);
    auto casePicture = [&chum](const char *name) -> lim::ImageComponent & {
        return chum.item(QString::fromLatin1(name));
    };

    // 1. The scene on the screen goes (that of `CurrentScreen`: there is only
    // ever one, but should there be two, neither stays).
    for (TSceneWindow *s : game.scenes)
        if (s->isVisible()) s->hide();

    // 2, 3. The saved scene, and the map before it is shown: its show handler
    // counts the pieces into the status bar.
    st.CurrentScreen = std::uint8_t(lim::wsg::sceneNumber(Layout::Type1, f.text(0)));
    for (int i = 0; i < 3; ++i) {
        lim::ImageComponent &piece = casePicture(MapPieces[i]);
        piece.setVisible(f.flag(MapLines[i]));
        piece.setEnabled(f.flag(MapLines[i]));
    }

    // 4. The saved scene in front with its hero where he stood.
    TSceneWindow &scene = *game.scene(st.CurrentScreen);
    scene.show();
    scene.worm->moveTo(*f.number(1), *f.number(2));
    scene.raise();
    scene.activateWindow();

    // 5, 6. Speed and the two switches; the slider and the boxes apply
    // themselves, so `Speed`, `MusicOn`, `SoundOn` and the music follow.
    game.velocity->TrackBar1->setValue(*f.number(3));
    game.soundpanel->musics->setChecked(f.flag(4));
    game.soundpanel->sounds->setChecked(f.flag(5));

    // 7. The lake's boulder and the stone building's doors.
    game.LakeForm->mappiece->setVisible(f.flag(6));
    st.boulderup = f.flag(7);
    TBuildingForm &building = *game.BuildingForm;
    building.access = f.flag(8);
    st.loadopendoor = f.flag(9);
    building.showDoors(st.loadopendoor);
    if (!st.loadopendoor)
        for (QPushButton *key : {game.btpn->SpeedButton1, game.btpn->SpeedButton2, game.btpn->SpeedButton3})
            key->setChecked(false);

    // 8. The dog: awake and in the way, or asleep.
    TDogForm &dog = *game.DogForm;
    dog.block->setVisible(f.flag(10));
    dog.asleep->setVisible(f.flag(11));
    dog.dog->setVisible(!f.flag(11));
    dog.settleGlint();

    // 9. Where the pole and the shovel are, and the case.
    game.KipautForm->pole->setVisible(f.flag(12));
    game.InsideForm->shovel->setVisible(f.flag(13));
    st.GetdogFood = f.flag(14);
    casePicture("PicTablets").setVisible(f.flag(15));
    st.surprize = f.flag(16);
    casePicture("picShovel").setVisible(f.flag(17));
    casePicture("PicDogfood").setVisible(f.flag(18));
    casePicture("picPole").setVisible(f.flag(19));

    // A whole map can only go on by the plane, so the case opens in its final
    // state; a game from before it was whole gets the items back.
    chum.followMap();

    // A file from elsewhere may have lost what the end needs: the player hears so.
    sayIfLost(game);
}

} // namespace ep1
