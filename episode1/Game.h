#pragma once
// Episode 1 as a whole: the platform services, the program-wide state and every
// window, created once in the loader's order and kept until the program ends.
// The newspaper is the main window; the five scenes are windows of their own.

#include "GameState.h"

#include "scene/Art.h"
#include "scene/Hints.h"
#include "platform/Platform.h"
#include "windows/PadInput.h"
#include "windows/TouchPlay.h"

#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class QDialog;

namespace lim {
class AutoSave;
class ImageComponent;
class LoaderWindow;
} // namespace lim

namespace ep1 {

class TForm1;
class TForm2;
class TAnimation;
class TSceneWindow;
class TLakeForm;
class TBuildingForm;
class TInsideForm;
class TDogForm;
class TKipautForm;
class Tareyousure;
class Tsavegame;
class Tsoundpanel;
class Tvelocity;
class Taboutbox;
class Thelper;
class Tbtpn;

// What the scenes ask of the case (`TChumodan`): open it modally and learn
// which pointer the player took out of it, how many map pieces lie in it, put
// items and pieces into it, and let it check the map.
class CaseWindow {
public:
    virtual ~CaseWindow() = default;
    // Shows the case modally; returns the pointer number the scene takes on
    // (5 look, 6 take, 10..13 an item; the case has set `CursorMode`).
    virtual int openFromScene() = 0;
    // The map pieces `mapu`, `mapm`, `mapd` that are enabled: 0 to 3.
    virtual int mapPiecesFound() const = 0;
    // An item picture (`PicTablets`, `picShovel`, `PicDogfood`, `picPole`) or a
    // map piece (`mapu`, `mapm`, `mapd`) by name. An item is in the case while
    // its picture is shown; a piece is found when it is enabled (and shown).
    virtual lim::ImageComponent &item(const QString &name) const = 0;
    // The map check: with all three pieces found the case opens by itself in
    // its final state. Scenes call it right after adding a piece.
    virtual void mapperClick() = 0;
    // The item `code` into the hand (`CursorMode`) as the case gives it; the
    // pointer the scene takes on, or 0, and nothing changes, when the case
    // does not hold it.
    virtual int holdInHand(int code) = 0;
};

class Game {
public:
    explicit Game(lim::Platform &platform);
    ~Game();

    // Creates every window in the loader's order, showing each module's text
    // on the loader before and advancing its bar after.
    void createWindows(lim::LoaderWindow *loader = nullptr);

    lim::Platform &platform;

    // The controllers, read as long as the game runs (none: nothing to read).

    std::unique_ptr<lim::PadInput> pads;
    // The touch screen, in every window of the game.
    lim::TouchPlay touch{*platform.timers};
    GameState state;
    lim::CursorRegistry cursors;

    TForm1 *Form1 = nullptr;
    QPointer<TForm2> Form2; // destroys itself when the briefing closes
    TAnimation *Animation = nullptr;
    TLakeForm *LakeForm = nullptr;
    TBuildingForm *BuildingForm = nullptr;
    TInsideForm *InsideForm = nullptr;
    TDogForm *DogForm = nullptr;
    TKipautForm *KipautForm = nullptr;
    Tareyousure *areyousure = nullptr;
    Tsavegame *savegame = nullptr;
    Tsoundpanel *soundpanel = nullptr;
    Tvelocity *velocity = nullptr;
    Taboutbox *aboutbox = nullptr;
    Thelper *helper = nullptr;
    Tbtpn *btpn = nullptr;          // the button panel beside the stone building's door
    CaseWindow *Chumodan = nullptr; // arrives with the case
    // How much the next hint says; not part of the game, so never saved.
    lim::HintLevels hintLevels;
    // "Автосохранение (часть I).wsg"; `autosave->saveNow()` writes it at once.
    std::unique_ptr<lim::AutoSave> autosave;

    // The five scene windows by `CurrentScreen` number.
    std::array<TSceneWindow *, SceneCount> scenes{};
    TSceneWindow *scene(int number) const { return scenes.at(number); }

    // Shows a dialog modally and returns its result. Tests replace it so that a
    // dialog can be answered without a nested event loop.
    std::function<int(QDialog &)> runModal;

    // Every dialog does this when it opens: a walk in progress ends where it is.
    void stopWalks();
    // The success sound, only while `SoundOn` is 1.
    void playSuccessSound();
    // After the program was minimised: every window of it on the screen comes
    // back, an open dialog or the case as well as the scene.
    void restoreWindows();

    // A new scale takes a new run of the program: it goes on from an automatic
    // save written now. False when the game cannot be saved at this moment.
    bool restartAtNewScale();

private:
    struct Windows;
    std::unique_ptr<Windows> m_windows;
};

} // namespace ep1
