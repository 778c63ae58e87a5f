#pragma once
// Episode 2 as a whole: the platform services, the program-wide state and every
// window, created once in the loader's order and kept until the program ends.

#include "GameState.h"

#include "scene/Art.h"
#include "windows/LoaderWindow.h"
#include "platform/Platform.h"
#include "windows/PadInput.h"
#include "windows/TouchPlay.h"

#include <QPoint>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class QDialog;

namespace lim {
class AutoSave;
} // namespace lim

namespace ep2 {

class TMainForm;
class TAnimation;
class TSceneForm;
class TChumodan;
class Tsoundpanel;
class Tvelocity;
class Tareyousure;
class Thelper;
class Taboutbox;
class Tsavegame;
class TIsleForm;
class TfmLockPanel;
class TfmLockHelp;

class Game {
public:
    explicit Game(lim::Platform &platform);
    ~Game();

    // The loader window `TForm5` that names each step of createWindows.
    static lim::LoaderWindow::Layout loaderLayout();
    // Creates every window in the loader's order, reporting each step to the
    // loader when there is one.
    void createWindows(lim::LoaderWindow *loader = nullptr);

    lim::Platform &platform;

    // The controllers, read as long as the game runs (none: nothing to read).

    std::unique_ptr<lim::PadInput> pads;
    // The touch screen, in every window of the game.
    lim::TouchPlay touch{*platform.timers};
    GameState state;
    lim::CursorRegistry cursors;

    TMainForm *MainForm = nullptr;
    TAnimation *Animation = nullptr;
    TChumodan *Chumodan = nullptr;
    Tsoundpanel *soundpanel = nullptr;
    Tvelocity *velocity = nullptr;
    Tareyousure *areyousure = nullptr;
    Thelper *helper = nullptr;
    Taboutbox *aboutbox = nullptr;
    Tsavegame *savegame = nullptr;
    TfmLockHelp *fmLockHelp = nullptr;
    TfmLockPanel *fmLockPanel = nullptr;
    std::array<TSceneForm *, SceneCount> scenes{};
    // The island: a scene without a number, reached only by the boat.
    TIsleForm *IsleForm = nullptr;
    // "Автосохранение (часть II).wsg"; `autosave->saveNow()` writes it at once.
    std::unique_ptr<lim::AutoSave> autosave;

    TSceneForm *scene(int number) const { return scenes.at(number); }
    template <class T>
    T *sceneAs(int number) const { return static_cast<T *>(scenes.at(number)); }
    // The scene in front, whatever its number.
    TSceneForm *front() const { return m_front; }

    struct Entry {
        int left, top;
        QString picture; // "upleft" / "upright"
    };
    // Brings `target` to the front with its hero placed, sets `CurrentScreen` and
    // runs the leaving and entering timer rules of the two scenes.
    void changeScene(TSceneForm *target, const Entry &hero);
    // Goes through a door or other passage of the world map into scene `to`.
    void takePassage(int to);
    // Brings a scene to the front without touching its hero (start-up, restore).
    void bringToFront(TSceneForm *target);

    // Shows a dialog modally and returns its result. Tests replace it so that a
    // dialog can be answered without a nested event loop.
    std::function<int(QDialog &)> runModal;

    // The correct-action sound, only while `SoundOn` is 1.
    void playCorrectSound();

    // A new scale takes a new run of the program: it goes on from an automatic
    // save written now. False when the game cannot be saved at this moment.
    bool restartAtNewScale();

private:
    struct Windows;
    std::unique_ptr<Windows> m_windows;
    TSceneForm *m_front = nullptr;
};

} // namespace ep2
