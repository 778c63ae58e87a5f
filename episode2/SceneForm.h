#pragma once
// What every walking scene of Episode 2 shares: the scene built from its
// table of components, the hero and its two-frame walk, clicks answered by the
// scene core (common/scene), `say`, `incorClick`, the correct-action signal,
// the edge arrows and the exits.

#include "Game.h"

#include "scene/SceneCanvas.h"
#include "scene/HotspotAnswers.h"
#include "scene/SceneComponents.h"
#include "scene/SceneDispatcher.h"
#include "scene/PlayKeys.h"
#include "scene/SceneTargets.h"

#include <QString>
#include <memory>
#include <span>

namespace lim {
class HotspotOverlay;
}

namespace ep2 {

// The sky over every outdoor scene but the island answers alike; an item on it
// gets `incorClick`.
inline const lim::HotspotAnswers skyAnswers = {
    "sky",
    "Ни облачка!",
    "Боги не слышат и людей, что уж говорить про червяков!",
    "Не достанешь",
    "А не рано еще на небо отправляться? Молодой, вроде",
};

class TSceneForm : public lim::SceneCanvas {
    Q_OBJECT
public:
    // `number` is the scene's `CurrentScreen` value (-1 for the island);
    // `components` its table, back to front.
    TSceneForm(Game &game, int number, const QString &caption, std::span<const lim::SceneComponent> components,
               QWidget *parent);
    ~TSceneForm() override;

    int number() const { return m_number; }
    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }

    // The framework's operations.
    void say(const QString &text);
    void incorClick();
    void gotimerTimer();
    // A correct action: lamp lit and the sound played while the texts are shown.
    void correctAction(const QStringList &texts);
    // Gives the player an item straight into the hand (the coconut's pattern):
    // hides `object`, signals with `text`, puts the item in the case.
    void handItem(lim::ImageComponent &object, const QString &text, const QString &casePicture, int itemCode);
    // Walk-then-act: walks to a fixed left coordinate without the 160 correction
    // and sets `action`, the scene's pending flag for the arrival, if one is
    // given. What an earlier walk had queued is called off, unless this click
    // only adds to a walk still under way to the same place.
    void walkTo(int target, bool *action = nullptr);
    // The same, one way only (1 right, 0 left) whatever the hero's place.
    void walkTo(int target, int direction, bool *action);
    // Stops the walk and calls off what it had queued (a game is loaded).
    void callOffWalk();

    // What the player can click here now, in reading order (common/scene/SceneTargets.h).
    virtual std::vector<lim::SceneTarget> targets() const;
    // The player's click on one of them: an exit chooses walk first, all
    // else answers in the mode or with the item in the hand.
    void clickTarget(const lim::SceneTarget &target);
    // Played by keyboard (or the d-pad): the highlight goes on or back
    // through the targets with the pointer, and is clicked.
    void stepHighlight(int by);
    void clickHighlight();
    const lim::Highlight &highlight() const { return m_highlight; }

    // Pointer shown over this scene, by registered number.
    void setPointer(int number);
    int pointer() const { return m_pointer; }

    lim::ImageComponent *worm = nullptr;
    std::unique_ptr<lim::Timer> gotimer;
    // The hotspots shown while Space is held.
    lim::HotspotOverlay *hotspots;
    int StepPhase = 1;

    // Timer rules of the world map: what starts when the hero arrives on this
    // scene and what stops when he leaves it.
    virtual void onEnter() {}
    virtual void onLeave() {}

protected:
    // A component of the scene's table by name.
    lim::ImageComponent *part(const char *name) const { return &(*this)[QString::fromLatin1(name)]; }
    // Code for one hotspot in one mode (a mode number or an item code); a
    // click there runs it instead of the row's answer.
    void act(const QString &hotspot, int mode, std::function<void()> action);

    // Arrival actions of walk-then-act; run when a walk ends.
    virtual void arrived() {}
    // Clears the scene's pending walk-then-act flags. The framework calls it
    // wherever a walk ends or another begins, so no action outlives its walk.
    virtual void clearPending() {}

    // What a scene may answer in its own way. The island, reached only at the
    // end, has no walk and no case: it takes the buttons and items differently.
    // A press before any answer: true when the button is dealt with here (the
    // right one steps the action, the middle one opens the case, others do
    // nothing); false lets the press answer by the mode.
    virtual bool dispatchButton(Qt::MouseButton button);
    // A click on the ground in walk mode that the scene has no action for.
    virtual void walkOnGround(QPoint point);
    // The answer to an item in the hand that the hotspot's row does not list.
    virtual void unlistedItem() { incorClick(); }

    void showEvent(QShowEvent *e) override;

    Game &game;
    GameState &state;

private:
    void build(const lim::SceneComponent &row);
    void hotspotDown(const lim::SceneComponent &row, Qt::MouseButton button);
    void backgroundDown(Qt::MouseButton button, QPoint point);
    void backgroundMove(QPoint point);
    void endWalk();

    int m_number;
    QString m_caption;
    int m_pointer = 9;
    bool m_walkToObject = false; // the walk was started by a hotspot, not the ground
    int m_walkTarget = 0;        // where that hotspot's walk goes
    std::span<const lim::SceneComponent> m_components;
    const lim::HotspotAnswers *m_background = nullptr;
    bool m_dressed = false;
    lim::SceneDispatcher m_dispatcher;
    lim::Highlight m_highlight;
};

} // namespace ep2
