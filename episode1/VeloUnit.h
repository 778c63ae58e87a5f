#pragma once
// `Tvelocity`: the hero's walking speed. `Speed` is 1000 minus the slider
// position; the scenes read it at the next walk. "OK" and the close box keep
// the new position, "Отмена" and Esc go back to the one it was opened with.

#include "Game.h"

#include "windows/SpeedDialog.h"

namespace ep1 {

class Tvelocity : public lim::SpeedDialog {
    Q_OBJECT
public:
    explicit Tvelocity(Game &game);

    void TrackBar1Change() override;

protected:
    void FormShow() override;

private:
    Game &game;
};

} // namespace ep1
