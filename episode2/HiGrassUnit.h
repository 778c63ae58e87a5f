#pragma once
// `THighGrassForm`: the bench where a drunken worm sleeps off last night, a
// puddle he left beside it, and the high grass. The magnet on the lace finds
// the screw and the rusty cellar key in the grass; the beer sobers the drunk,
// who thanks the hero with a folding cup; the puddle takes the cut boot.

#include "SceneForm.h"

namespace ep2 {

class THighGrassForm : public TSceneForm {
    Q_OBJECT
public:
    THighGrassForm(Game &game, QWidget *parent);

    lim::ImageComponent *grass;       // the grass behind the hero
    lim::ImageComponent *DrunkenWorm; // lying on the bench
    lim::ImageComponent *Barf;
    lim::ImageComponent *vstal;  // the same worm standing up, only while he thanks
    lim::ImageComponent *Bgrass; // the grass in front of the hero

    // Walk-then-act flags; a background click clears both.
    bool drunk_talk_pending = false;
    bool drunk_beer_pending = false;

protected:
    void arrived() override;
    void clearPending() override;

private:
    void searchGrass();
    void conversation();
    void sobering();
    void disposeOfBoot();
};

} // namespace ep2
