#pragma once
// `TDedHomeForm`: inside the old worm's house. He tells his story and trades
// his grappling hook for the tobacco pouch from his cellar; the wall clock's
// pendulum swings while the hero is here.

#include "SceneForm.h"

namespace ep2 {

class TDedHomeForm : public TSceneForm {
    Q_OBJECT
public:
    TDedHomeForm(Game &game, QWidget *parent);

    std::unique_ptr<lim::Timer> clocktimer;
    int clock_phase = 1; // 1..4
    // Walk-then-act: the pouch is handed over, or the old worm talks, on arrival.
    bool ded_sack_pending = false;
    bool ded_talk_pending = false;

    void clocktimerTimer();
    void onEnter() override;
    void onLeave() override;

protected:
    void arrived() override;
    void clearPending() override;

private:
    void handOverSack();
    void talk();
    void standByTheOldWorm();

    lim::ImageComponent *ClockL, *Clockm, *clockR;
};

} // namespace ep2
