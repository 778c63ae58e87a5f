#pragma once
// The pattern of Episode 1's five scene windows. Each scene is a top-level
// window of its own with the scene picture, the hero, its action-cursor panel,
// lamp, menu and status bar; the five differ only in their data (caption,
// picture, exits, the table of what lies on the picture and the rows of what
// it answers) and in the actions their own units add.
//
// Positions are window coordinates: the scene picture lies at (48, 3), so a
// click on it is measured from there while the hero's left is measured from
// the window's edge, and the walking rules compare the two as they stand.

#include "Game.h"

#include "scene/SceneCanvas.h"
#include "scene/HotspotAnswers.h"
#include "scene/SceneComponents.h"
#include "scene/SceneDispatcher.h"
#include "scene/PlayKeys.h"
#include "scene/SceneTargets.h"

#include <QMainWindow>
#include <functional>
#include <optional>
#include <span>

class QAction;

namespace lim {
class ActionPanel;
class HotspotOverlay;
class GameStatusBar;
class LampPanel;
} // namespace lim

namespace ep1 {

// Where a walk off one edge leads: the next scene and its hero.
struct SceneExit {
    Screen to;
    int left, top;
    const char *picture; // "upleft" / "upright"
};

// The sky over every outdoor scene answers alike.
inline const lim::HotspotAnswers skyAnswers = {
    "sky",
    "Небо тебе не поможет!",
    "Боги не слышат и людей, что уж говорить про червяков!",
    "Не достанешь",
    "А не рано еще на небо отправляться? Молодой, вроде",
    {},
    "Это тебе ничем не поможет",
};

struct SceneData {
    Screen number;
    const char *caption; // "Лимбасто - [У озера]"
    const char *picture; // the scene picture in the holder, drawn when the scene is first shown
    std::optional<SceneExit> leftExit, rightExit;
    // The scene picture's name ("LakeScreen") and answers; in walk mode it walks.
    lim::HotspotAnswers screen;
    // What lies on the scene picture, back to front, the hero where he
    // stands before the first visit among them.
    std::span<const lim::SceneComponent> components;
    bool tahomaStatus = true; // the lake's status bar keeps the window's own font
    // The scene picture's answers once the scene says it has changed.
    const lim::HotspotAnswers *screenLater = nullptr;
};

class TSceneWindow : public QMainWindow {
    Q_OBJECT
public:
    TSceneWindow(Game &game, const SceneData &data);
    ~TSceneWindow() override;

    Screen number() const { return m_data.number; }
    const SceneData &data() const { return m_data; }

    // Action selection. NormlClick is also the show handler.
    void NormlClick();
    void LookClick();
    void TakeClick();
    void TalkClick();
    void UseClick();
    void changecursor();
    // What the player held as a restart at a new scale came (an action, or an
    // item still in the case), given back; any other value leaves walk.
    void holdAgain(int mode);

    // What the player can click here now, in reading order (common/scene/SceneTargets.h),
    // in the canvas's coordinates.
    std::vector<lim::SceneTarget> targets() const;
    // The player's click on one of them: an exit chooses walk first, all
    // else answers in the mode or with the item in the hand.
    void clickTarget(const lim::SceneTarget &target);
    // Played by keyboard (or the d-pad): the highlight goes on or back
    // through the targets with the pointer, and is clicked.
    void stepHighlight(int by);
    void clickHighlight();
    const lim::Highlight &highlight() const { return m_highlight; }

    // Stops this window's walk and shows the text in a message box.
    void say(const QString &text);
    // A correct action: the sound (when on), the lamp lit while the text is shown.
    void successSignal(const QString &text);
    // Panel 3 of the status bar from the map pieces in the case.
    void updateMapCounter();

    // One walking step.
    void gotimerTimer();

    // Menu.
    void N1Click();  // "Выход"
    void N3Click();  // "Загрузить/Сохранить"
    void N7Click();  // "Скорость героя"
    void N8Click();  // "Звуковая панель"
    void N2Click();  // "Помощь"
    void N10Click(); // "О программе"
    // "Подсказка" (F2): the next hint, saying more each time in one state;
    // at the exact step its target glows on the scene for a few seconds.
    void HintClick();

    // The window's pointer, by registered number.
    void setPointer(int number);
    int pointer() const { return m_pointer; }

    lim::SceneCanvas *canvas;
    lim::ImageComponent *screenPicture; // `LakeScreen`, `BuildScreen`, ...
    lim::ImageComponent *worm = nullptr;
    lim::ActionPanel *Panel1;
    lim::LampPanel *Lamp;
    lim::GameStatusBar *StatusBar1;
    QAction *N3, *N1, *N7, *N8, *N2, *N10, *hintItem;
    // The hotspots shown while Space is held, and a hint's glow.
    lim::HotspotOverlay *hotspots;
    std::unique_ptr<lim::Timer> glowTimer;
    std::unique_ptr<lim::Timer> gotimer;

    // This window's walk.
    bool WalkDirection = false; // true: to the right
    int WalkTargetX = 0;        // a click x within the scene picture
    bool StepPhase = true;      // true: the upright frame next

    // Puts the hero of this scene at (left, top) with a named picture.
    void placeHero(int left, int top, const QString &picture);

protected:
    // A component of the scene's table by name.
    lim::ImageComponent *part(const char *name) const { return &(*canvas)[QString::fromLatin1(name)]; }
    // Code for one hotspot in one mode (an action or an item code). A left
    // click on a hotspot answers from its row (no text: no answer), unless the
    // scene acts on that mode; the right and middle buttons work as everywhere.
    void act(const QString &hotspot, int mode, std::function<void()> action);
    // A hotspot with later answers in the table answers from them while `changed` holds.
    void changesWhen(const QString &hotspot, std::function<bool()> changed);
    // Gives the window an item in the hand: the take icon plain again, the
    // item's pointer and `CursorMode`.
    void holdItem(int item, int pointer);

    // One step each way; scenes with their own bounds override them.
    virtual void stepRight();
    virtual void stepLeft();
    // Ends the walk: the timer stops and an edge exit is taken when the click
    // asked for it. When the hero stays, runs `walkStopped` afterwards.
    void stopWalk();
    virtual void walkStopped() {}
    // Forgets what a walk was to end in. Called when a walk ends and when a
    // click on the picture starts another, so no request outlives its walk.
    virtual void clearPending() {}
    // Leaves for another scene: this window hides, the next one shows its hero.
    void takeExit(const SceneExit &exit);

    // The scene's own timers: started by the show handler, stopped when hidden.
    virtual void startAnimations() {}
    // Runs at the end of every walk selection.
    virtual void walkSelected() {}
    virtual void FormHide() {}

    // The scene picture's mouse handlers; x and y within the picture.
    void ScreenMouseDown(Qt::MouseButton button, QPoint point);
    void ScreenMouseMove(QPoint point);
    // What the right and middle buttons do everywhere on the scene; false for the left one.
    bool otherButton(Qt::MouseButton button);

    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool event(QEvent *e) override;

    Game &game;
    GameState &state;

private:
    // The scene picture as its table would have it: first, under everything.
    lim::SceneComponent screenRow() const;
    void build(const lim::SceneComponent &row);
    void select(int mode);
    void hotspotDown(const lim::SceneComponent &row, Qt::MouseButton button);
    void FormCloseQuery();

    SceneData m_data;
    int m_pointer = 0;
    bool m_placed = false;
    lim::SceneDispatcher m_dispatcher;
    lim::Highlight m_highlight;
};

} // namespace ep1
