#pragma once
// `TMainForm`: Episode 2's one main window. It holds every scene in one scene
// area, the action-cursor panel on the right, the two lamps, the status bar and
// the menu.

#include "Game.h"

#include "scene/Hints.h"
#include "scene/IconButton.h"

#include <QMainWindow>
#include <memory>

class QAction;
class QFrame;

namespace lim {
class ActionPanel;
class GameStatusBar;
} // namespace lim

namespace ep2 {

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(Game &game);
    ~TMainForm() override;

    // The action operations of the cursor panel.
    void NormlClick();
    void LookClick();
    void TakeClick();
    void TalkClick();
    void ChangeCursorClick();
    void UseClick();
    // Restores the saved game named on the command line.
    void Button1Click();
    // What the player held as a restart at a new scale came (an action, or an
    // item still in the case), given back; any other value leaves walk.
    void holdAgain(int mode);
    // The boat has left for the island: the case is closed for good and the
    // game can no longer be saved or loaded.
    void itemsNoLongerNeeded();
    // A game is loaded after all (its window was open as the boat arrived):
    // the case opens and the game saves again.
    void itemsNeededAgain();

    // Runs once, when the window is first shown.
    void FormShow();

    // Where the scenes live.
    QWidget *sceneArea() const { return m_client; }

    QFrame *idea;  // the lamp of correct actions
    QFrame *idea2; // the lamp of the thank-you gifts
    lim::ActionPanel *Panel1;
    lim::IconButton *Use, *Talk, *Take, *Look, *Norml;
    lim::GameStatusBar *StatusBar1;
    QAction *savepoint;
    QAction *N1;       // "Выход"
    QAction *hintItem; // "Подсказка"
    std::unique_ptr<lim::Timer> glowTimer;
    // How much the next hint says; not part of the game, so never saved.
    lim::HintLevels hintLevels;

    // Application-wide minimise and restore.
    void ApplicationEvents1Minimize();
    void ApplicationEvents1Restore();
    // "Подсказка" (F2): the next hint, saying more each time in one state;
    // at the exact step its target glows on the scene in front for a few seconds.
    void HintClick();

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    // Held Space shows the hotspots of the scene in front.
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    // The keys of play without a mouse (PlayKeys.h), before the menus see them.
    bool event(QEvent *e) override;

private:
    // An action chosen: `CursorMode`, its icon lit, its pointer on the scene in front.
    void select(int mode);
    void setFrontPointer(int number);

    // The glow of a hint's target goes out after a while.
    void endGlow();

    Game &game;
    QWidget *m_client;
    bool m_shown = false;
};

} // namespace ep2
