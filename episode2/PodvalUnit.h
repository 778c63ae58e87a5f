#pragma once
// `TPodvalForm`: the old worm's cellar. The hero falls in through the broken
// lid on the lily scene, finds the screwdriver and the pouch in the table and
// leaves up the ladder, back to the lily.

#include "SceneForm.h"

namespace ep2 {

class TPodvalForm : public TSceneForm {
    Q_OBJECT
public:
    TPodvalForm(Game &game, QWidget *parent);

    std::unique_ptr<lim::Timer> uppest;    // the climb up the ladder
    std::unique_ptr<lim::Timer> falltimer; // the fall through the hatch
    bool climb_pending = false;            // set by a walk click on the ladder
    bool climb_phase = false;

    void falltimerTimer();
    void uppestTimer();
    void onEnter() override;
    void onLeave() override;
    // A climb under way ends where it is; a restored game must not be carried
    // up to the lily.
    void endClimb();
    // The hero's top as a saved game holds it: falling in or climbing out he
    // is in the air, and a load calls either off, so he stands on the floor.
    int standingTop() const;

protected:
    void arrived() override;
    void clearPending() override;

private:
    void searchTable();
    void startClimb();

    lim::ImageComponent *m_screen, *m_ladder, *m_table;
};

} // namespace ep2
