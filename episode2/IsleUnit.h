#pragma once
// `TIsleForm`: the island, the end of the voyage. The boat arrives, the hero
// steps ashore and faces a building with a code door; the lock panel opens
// it, the president's son comes out, and both sail off after the bandits,
// into Episode 3. The island has no scene number and no walk, and the case
// stays shut there: the middle button acts like the left one.

#include "SceneForm.h"
#include "SeaUnit1.h"

namespace ep2 {

class TIsleForm : public TSceneForm {
    Q_OBJECT
public:
    TIsleForm(Game &game, QWidget *parent);

    lim::ImageComponent *IsleScreen;
    lim::ImageComponent *door;    // the lock panel puts the open door in it
    lim::ImageComponent *boat;    // the arriving boat
    lim::ImageComponent *sonboat; // the boat that leaves with the son aboard
    lim::ImageComponent *son;
    WaveArray Waves{};

    std::unique_ptr<lim::Timer> swimTimer;    // the arrival
    std::unique_ptr<lim::Timer> swimoutTimer; // the sail-out
    std::unique_ptr<lim::Timer> waveTimer;

    // The island's own flags, never saved: no saved game ever holds the island.
    std::uint8_t isle_ashore = 0;
    std::uint8_t isle_door_locked = 1;

    // The voyage is over: the island comes into sight and the boat comes in.
    void landfall();
    // A game is loaded after the voyage: the island stands still and is out
    // of sight again, as before the boat set out.
    void cancelVoyage();
    void swimTimerTimer();
    void swimoutTimerTimer();
    void waveTimerTimer();

    // Still aboard, the island itself is where a walk steps ashore: a target
    // of its own, else only the mouse could land.
    std::vector<lim::SceneTarget> targets() const override;

protected:
    bool dispatchButton(Qt::MouseButton button) override;
    // There is no walk here: the hero steps ashore, and no further.
    void walkOnGround(QPoint point) override;
    void unlistedItem() override {}

private:
    void stepAshore();
    void doorClick(int mode);
    void finale();
};

} // namespace ep2
