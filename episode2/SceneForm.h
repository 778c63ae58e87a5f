#pragma once
// What every walking scene of Episode 2 shares: the hero and its two-frame walk,
// click dispatch by button and mode, answers written as a table, `say`,
// `incorClick`, the correct-action signal, the edge arrows and the exits.

#include "Game.h"

#include "scene/SceneCanvas.h"

#include <QList>
#include <QString>
#include <map>
#include <memory>

namespace ep2 {

// One hotspot's answers. An empty text means the scene acts in code instead.
struct ItemAnswer {
    QList<int> items;
    const char *text;
};
struct HotspotAnswers {
    const char *name;
    const char *look = nullptr;
    const char *talk = nullptr;
    const char *take = nullptr;
    const char *walk = nullptr;
    QList<ItemAnswer> items = {};
    const char *anyItem = nullptr; // nullptr: `incorClick`
};

class TSceneForm : public lim::SceneCanvas {
    Q_OBJECT
public:
    // `number` is the scene's `CurrentScreen` value (-1 for the island).
    TSceneForm(Game &game, int number, const QString &caption, QWidget *parent);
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

    // Pointer shown over this scene, by registered number.
    void setPointer(int number);
    int pointer() const { return m_pointer; }

    lim::ImageComponent *worm = nullptr;
    std::unique_ptr<lim::Timer> gotimer;
    int StepPhase = 1;

    // Timer rules of the world map: what starts when the hero arrives on this
    // scene and what stops when he leaves it.
    virtual void onEnter() {}
    virtual void onLeave() {}

protected:
    // Builds the background (`name` at (0,0), 510 x 360) with its answers.
    lim::ImageComponent &addBackground(const QString &name, const QString &picture, const HotspotAnswers &answers);
    // A hotspot with its table row; without a picture unless one is set later.
    lim::ImageComponent &addHotspot(const QRect &rect, const HotspotAnswers &answers);
    // The hero, standing at (left, top).
    void addHero(int left, int top);

    // Code for one hotspot in one mode (a mode number or an item code).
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
    // The background's answer in `mode` given in code; false leaves it to the
    // table and the walk.
    virtual bool backgroundAct(int /*mode*/, QPoint /*point*/) { return false; }
    // The answer to an item in the hand that the hotspot's row does not list.
    virtual void unlistedItem() { incorClick(); }

    Game &game;
    GameState &state;

private:
    void hotspotDown(const HotspotAnswers &answers, Qt::MouseButton button);
    void backgroundDown(Qt::MouseButton button, QPoint point);
    void backgroundMove(QPoint point);
    void endWalk();

    int m_number;
    QString m_caption;
    int m_pointer = 9;
    bool m_walkToObject = false; // the walk was started by a hotspot, not the ground
    int m_walkTarget = 0;        // where that hotspot's walk goes
    const HotspotAnswers *m_background = nullptr;
    std::map<std::pair<QString, int>, std::function<void()>> m_actions;
};

} // namespace ep2
