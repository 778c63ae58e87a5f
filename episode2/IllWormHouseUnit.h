#pragma once
// `TIllWormHouseForm`: the sick worm's house from outside. Its door leads into
// his home; the edges lead to the palm and to the trash can.

#include "SceneForm.h"

namespace ep2 {

class TIllWormHouseForm : public TSceneForm {
    Q_OBJECT
public:
    TIllWormHouseForm(Game &game, QWidget *parent);

    // Set by a walk click on the door: the hero goes in when he gets there.
    bool enter_ill_home = false;

protected:
    void arrived() override;
    void clearPending() override;

private:
    void callInside(const lim::HotspotAnswers &row);
};

} // namespace ep2
