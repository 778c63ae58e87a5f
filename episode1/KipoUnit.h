#pragma once
// `TKipautForm`: at the wooden building, the easternmost scene; a brick wall
// closes it on the right. The iron pole stands dug into the ground until the
// shovel gets it out; a snail keeps climbing the wall and dropping down.

#include "SceneWindow.h"

namespace ep1 {

class TKipautForm : public TSceneWindow {
    Q_OBJECT
public:
    explicit TKipautForm(Game &game);
    ~TKipautForm() override;

    lim::ImageComponent *sky, *building, *table, *door, *wall, *snail, *pole;
    std::unique_ptr<lim::Timer> snailTimer;
    bool climbing = true; // the snail creeps up; false while it drops

    void snailTimerTimer();

protected:
    // No right exit: the hero's left never passes 397.
    void stepRight() override;
    void startAnimations() override;
    void FormHide() override;

private:
    void digOut();
};

} // namespace ep1
