#pragma once
// `TDogForm`: the yard at the doghouse, east of the stone building. A chained
// worm-dog bars the way east until it eats the drugged dog food; the bottom
// third of the map lies in its doghouse. A glint flashes on the awake dog.
// Whether the dog sleeps is the visibility of `asleep`, `dog` and `block`.

#include "SceneWindow.h"

namespace ep1 {

class TDogForm : public TSceneWindow {
    Q_OBJECT
public:
    explicit TDogForm(Game &game);
    ~TDogForm() override;

    lim::ImageComponent *sky, *star, *asleep, *block, *dog, *doghouse;
    // Drawn on the doghouse floor while the bottom third of the map lies there.
    lim::ImageComponent *kennelMap;
    std::unique_ptr<lim::Timer> starTimer;  // darkness between glints
    std::unique_ptr<lim::Timer> blinkTimer; // the glint itself

    void starTimerTimer();
    void blinkTimerTimer();
    // After a restore has woken the dog or put it to sleep: the glint goes
    // with the awake dog on the screen, and never shows on a sleeping one.
    void settleGlint();

protected:
    void stepRight() override;
    // Also the glint's switch: every walk selection starts or stops it.
    void startAnimations() override;
    void walkSelected() override;

private:
    bool bottomPieceFound() const;
    void feed();
    void doghouseTake();
    void doghouseWalk();
};

} // namespace ep1
