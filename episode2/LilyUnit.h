#pragma once
// `TLilyForm`: the white lily, a termite mound where twenty termites crawl,
// and the old worm's cellar door in the ground. The folding cup catches the
// lily's pollen; the cleaned key breaks the door open, and walking onto the
// open door drops the hero into the cellar.

#include "SceneForm.h"

namespace ep2 {

class TLilyForm : public TSceneForm {
    Q_OBJECT
public:
    TLilyForm(Game &game, QWidget *parent);

    // The door's pictures in the picture store: locked (the game's `door`),
    // half broken, broken open. A restored game shows the first or the last.
    static constexpr const char *DoorLocked = "lilyDoor";
    static constexpr const char *DoorHalfBroken = "lilyPartlyBrokenCap";
    static constexpr const char *DoorBroken = "lilyFullyBrokenCap";

    lim::ImageComponent *Lily;
    lim::ImageComponent *door;
    lim::ImageComponent *Bugs; // the termites, white dots on lime that is not drawn
    std::unique_ptr<lim::Timer> BugTimer;

    struct Termite {
        int x, y, dx, dy;
    };
    Termite termites[20];

    // Set by a walk click on the open door; a background click clears it.
    bool enter_cellar = false;

    void BugTimerTimer();
    void onEnter() override;
    void onLeave() override;

protected:
    void arrived() override;
    void clearPending() override;

private:
    void collectPollen();
    void openDoor();
};

} // namespace ep2
