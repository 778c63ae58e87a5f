#pragma once
// `TLabTreeForm`: outside the laboratory, by the huge quinine tree. The hook
// shakes a bunch of leaves down from the crown, a boot without its lace can be
// thrown up there, and the open door leads into the laboratory.

#include "SceneForm.h"

namespace ep2 {

class TLabTreeForm : public TSceneForm {
    Q_OBJECT
public:
    TLabTreeForm(Game &game, QWidget *parent);

    lim::ImageComponent *Lab; // the building with its open door

    // Pending walk-then-act: the hero is on his way to the lab door.
    bool enter_lab = false;

protected:
    void arrived() override;
    void clearPending() override;

private:
    void throwBoot();
    void shakeLeaves();
};

} // namespace ep2
