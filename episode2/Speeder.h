#pragma once
// `Tvelocity`: the hero's walking speed. `Speed` is 1000 minus the slider
// position, and every walking scene's `gotimer` follows it at once.

#include "Game.h"

#include "windows/SpeedDialog.h"

namespace ep2 {

class Tvelocity : public lim::SpeedDialog {
    Q_OBJECT
public:
    explicit Tvelocity(Game &game);

    void TrackBar1Change() override;

private:
    Game &game;
};

} // namespace ep2
