#pragma once
// `TPalmForm`: the palm on the shore, where the episode begins. The coconut at
// its foot is the first item to pick up; three termites crawl on the palm.

#include "SceneForm.h"

namespace ep2 {

class TPalmForm : public TSceneForm {
    Q_OBJECT
public:
    TPalmForm(Game &game, QWidget *parent);

    lim::ImageComponent *coconut;
    std::unique_ptr<lim::Timer> termitsTimer;

    struct Termite {
        int x, y, dx, dy;
    };
    Termite termites[3] = {{4, 4, +1, +1}, {19, 4, -1, +1}, {4, 19, +1, -1}};

    void termitsTimerTimer();
    void onEnter() override;
    void onLeave() override;

private:
    lim::ImageComponent *termit[3];
};

} // namespace ep2
