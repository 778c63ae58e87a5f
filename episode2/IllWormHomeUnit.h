#pragma once
// `TIllWormHomeForm`: inside the sick worm's house. He tells which medicine he
// needs; cured with it, he gives the hero the key of his motor boat and goes
// for a walk, and the cupboard then yields the rubber hose. A mouse peeps out
// of the hole in the wall.

#include "SceneForm.h"

namespace ep2 {

class TIllWormHomeForm : public TSceneForm {
    Q_OBJECT
public:
    TIllWormHomeForm(Game &game, QWidget *parent);

    lim::ImageComponent *illwormbed, *emptybed, *healthyWorm, *mouseeyes;
    std::unique_ptr<lim::Timer> eyeTimer;
    // Walk-then-act: both wait for the hero at the bed.
    bool ill_talk_pending = false;
    bool ill_medicine_pending = false;

    void eyeTimerTimer();
    void onEnter() override;
    void onLeave() override;

protected:
    void arrived() override;
    void clearPending() override;

private:
    void offerCup();
    void talk();
    void cure();
    void searchCupboard();
    void bedWalk();
    void standByTheBed();
};

} // namespace ep2
