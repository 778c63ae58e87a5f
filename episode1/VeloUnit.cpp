/*
 * Writes the walking speed from the slider, position 300 giving 700, and stops walks on opening.
 */
#include "VeloUnit.h"

#include <QSlider>

namespace ep1 {

Tvelocity::Tvelocity(Game &g) : lim::SpeedDialog(nullptr, CloseBox::Keeps), game(g) {}

void Tvelocity::TrackBar1Change()
{
    game.state.Speed = 1000 - TrackBar1->value();
}

void Tvelocity::FormShow()
{
    lim::SpeedDialog::FormShow();
    game.stopWalks();
}

} // namespace ep1
