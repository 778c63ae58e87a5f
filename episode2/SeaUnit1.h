#pragma once
// `TSeaForm`: the seashore, with the motor boat moored to a bollard and a
// magnet in the sand. With the boat key and the fuel the detective boards,
// pours the fuel, unties the boat and sails off to the island.

#include "SceneForm.h"

#include <array>

namespace ep2 {

// The 27 little waves of a stretch of sea, `Wave1`..`Wave27` at [1..27]. Each
// blinks and rocks 4 px to one side of its place and back.
using WaveArray = std::array<lim::ImageComponent *, 28>;
// One tick of the wave animation: 27 independent draws, each blinks a wave
// and, every other time on average, rocks it.
void rockWaves(WaveArray &waves, lim::Random &random);

class TSeaForm : public TSceneForm {
    Q_OBJECT
public:
    TSeaForm(Game &game, QWidget *parent);

    lim::ImageComponent *seaboat;
    lim::ImageComponent *boat;          // the boat tied to the bollard
    lim::ImageComponent *knecht;        // the bollard with the mooring rope
    lim::ImageComponent *HiddenKnecht;  // the bare bollard, once untied
    lim::ImageComponent *boatseparated; // the untied boat, which also sails away
    lim::ImageComponent *magnet;
    WaveArray Waves{};

    std::unique_ptr<lim::Timer> swimTimer; // the departure
    std::unique_ptr<lim::Timer> waveTimer;

    void swimTimerTimer();
    void waveTimerTimer();
    void onEnter() override;
    void onLeave() override;
    // A departure under way or done ends: the untied boat is back at the
    // bollard. A restored game must not be carried off to the island, nor
    // find its boat out at sea.
    void cancelDeparture();

protected:
    bool dispatchButton(Qt::MouseButton button) override;
    // Aboard, a walk on the shore leaves the boat.
    void walkOnGround(QPoint point) override;

private:
    bool keyInCase() const;
    void board();
    void leaveBoat();
    void untie();
    void pourFuel();
    void startEngine();
    // A click on the tied boat in the current mode, as the untied one passes it on.
    void asBoat();
};

} // namespace ep2
