#pragma once
// Episode 3 as a whole: the platform services, the program-wide state and every
// window, created once in the loader's order and kept until the program ends.

#include "GameState.h"

#include "scene/Art.h"
#include "platform/Platform.h"
#include "windows/PadInput.h"
#include "windows/TouchPlay.h"

#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace lim {
class LoaderWindow;
}

namespace ep3 {

class TMainForm;
class TAwardForm;
class TAnimation;
class TWorkForm;
class Tsoundpanel;
class Tareyousure;
class Thelper;
class Taboutbox;

class Game {
public:
    explicit Game(lim::Platform &platform);
    ~Game();

    // Creates the eight windows in the loader's order, advancing the loader's
    // bar after each when there is one.
    void createWindows(lim::LoaderWindow *loader = nullptr);

    lim::Platform &platform;

    // The controllers, read as long as the game runs (none: nothing to read).

    std::unique_ptr<lim::PadInput> pads;
    // The touch screen, in every window of the game.
    lim::TouchPlay touch{*platform.timers};
    GameState state;
    lim::CursorRegistry cursors;

    TMainForm *MainForm = nullptr;
    TAwardForm *AwardForm = nullptr;
    TAnimation *Animation = nullptr;
    TWorkForm *WorkForm = nullptr;
    Tsoundpanel *soundpanel = nullptr;
    Tareyousure *areyousure = nullptr;
    Thelper *helper = nullptr;
    Taboutbox *aboutbox = nullptr;

    // Shows a dialog modally and returns its result. Tests replace it so that a
    // dialog can be answered without a nested event loop.
    std::function<int(QDialog &)> runModal;

    // The game window in front of the main window: the chase or the award.
    QWidget *activeGameWindow() const;

    // A new scale takes effect only in a new run: the program starts itself
    // again with the chase's moment as its argument and ends. The menus that
    // can ask for it open during the chase only; anywhere else, or when the
    // new run cannot start, it returns false and nothing ends.
    bool restartFromHere();
    // In the new run, after the windows are made: goes on from the moment in
    // `argument`. False, and the intro as always, for any other argument.
    bool goOn(const QString &argument);

private:
    struct Windows;
    std::unique_ptr<Windows> m_windows;
};

} // namespace ep3
