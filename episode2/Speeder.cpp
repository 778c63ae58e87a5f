/*
 * Converts the slider position into the step interval and passes it to the walking scenes,
 * skipping those whose entry is null.
 */
#include "Speeder.h"

#include "MainUnit.h"
#include "SceneForm.h"

#include <QSlider>

namespace ep2 {

Tvelocity::Tvelocity(Game &g) : lim::SpeedDialog(g.MainForm), game(g) {}

void Tvelocity::TrackBar1Change()
{
    // Position 900 gives an interval of 100; a higher position shortens it and quickens the walk.
    game.state.Speed = 1000 - TrackBar1->value();
    // clang-format off
    static constexpr Screen walking[] = {
        ScreenSea, ScreenPalm, ScreenIllWormHouse, ScreenIllWorm, ScreenTrash, ScreenDedHouse,
        ScreenDed, ScreenLily, ScreenPodval, ScreenGrass, ScreenLabTree, ScreenLab,
    };
    // clang-format on
    for (Screen s : walking)
        if (TSceneForm *scene = game.scenes[s]) scene->gotimer->setInterval(game.state.Speed);
}

} // namespace ep2
