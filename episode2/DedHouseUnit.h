#pragma once
// `TDedHouseForm`: the old worm's brick house from outside. Its open door leads
// into his home; the edges lead to the trash can and to the lily.

#include "SceneForm.h"

namespace ep2 {

class TDedHouseForm : public TSceneForm {
    Q_OBJECT
public:
    TDedHouseForm(Game &game, QWidget *parent);

    // Set by a walk click on the door: the hero goes in when he gets there.
    bool enter_ded_home = false;

protected:
    void arrived() override;
    void clearPending() override;
};

} // namespace ep2
