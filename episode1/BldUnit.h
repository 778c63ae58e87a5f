#pragma once
// `TBuildingForm`: at the stone building, between the lake and the doghouse.
// The middle third of the map lies under the door mat; the panel of three
// buttons beside the double door opens it; a crow crosses the sky.

#include "SceneWindow.h"

namespace ep1 {

class TBuildingForm : public TSceneWindow {
    Q_OBJECT
public:
    explicit TBuildingForm(Game &game);
    ~TBuildingForm() override;

    // The doors are open for entry.
    bool access = false;
    // Set by a walk click on the door; the walk it started ends it, as do
    // another walk and every walk selection.
    bool enterRequest = false;

    // The door picture: the open doorway, or nothing over the painted shut doors.
    void showDoors(bool open);

    lim::ImageComponent *awebuilding, *buttonspanel, *door, *sky, *carpet, *vorona;
    // Drawn over the mat while the middle third of the map lies under it.
    lim::ImageComponent *matBump;
    std::unique_ptr<lim::Timer> animtimer; // one wing beat of the crow's flight
    std::unique_ptr<lim::Timer> turneron;  // the pause between flights

    void animtimerTimer();
    void turneronTimer();

protected:
    void startAnimations() override;
    void walkSelected() override;
    void walkStopped() override;
    void clearPending() override { enterRequest = false; }
    void FormHide() override;

private:
    bool middlePieceFound() const;
    void carpetTake();
    void buttonspanelTake();
    void doorWalk();
};

} // namespace ep1
