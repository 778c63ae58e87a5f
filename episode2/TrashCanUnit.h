#pragma once
// `TTrashCanForm`: a yard between brick walls with one trash can, a boot in
// it, and two wormlets drinking from a bottle. A shout scares the wormlets off;
// the bottle they leave gives the beer and the cork.

#include "SceneForm.h"

namespace ep2 {

class TTrashCanForm : public TSceneForm {
    Q_OBJECT
public:
    TTrashCanForm(Game &game, QWidget *parent);

    // The right-hand wormlet's own picture (the game's `RWormlet`): facing the
    // bottle. Running off he wears the left one's, facing away; a restored game
    // gives him this one back.
    static constexpr const char *RWormletPicture = "trashRWormlet";

    lim::ImageComponent *TrashCan;
    lim::ImageComponent *bottle;
    lim::ImageComponent *LWormlet;
    lim::ImageComponent *RWormlet;
    std::unique_ptr<lim::Timer> drinkTimer;

    // Set by a talk click on a wormlet; a background click clears it.
    bool scare_pending = false;
    // Which of the two drinking poses comes next.
    bool drink_pose = false;

    void drinkTimerTimer();
    void onEnter() override;
    void onLeave() override;

protected:
    void arrived() override;
    void clearPending() override;

private:
    void takeBoot();
    void scareWormlets();
    void takeBottle();
};

} // namespace ep2
