#pragma once
// `TLakeForm`: the lake, the first scene and the westernmost. Its creation
// registers the pointers every scene uses, and it carries the program's
// minimise handler. The top third of the map lies under its boulder; the
// pole lifts it. Waves flicker on the water while the lake is shown.

#include "SceneWindow.h"

#include <array>

namespace ep1 {

class TLakeForm : public TSceneWindow {
    Q_OBJECT
public:
    explicit TLakeForm(Game &game);

    // The whole program was minimised: the music pauses while it is on.
    void ApplicationEvents1Minimize();

    void WavesTimerTimer();

    lim::ImageComponent *boulder;
    lim::ImageComponent *sky;
    lim::ImageComponent *mappiece; // the corner of the map under the boulder
    lim::ImageComponent *lake;
    // `Wave1`..`Wave27` by their numbers; the tag is a wave's sideways phase.
    std::array<lim::ImageComponent *, 28> Wave{};
    std::unique_ptr<lim::Timer> WavesTimer;

protected:
    // The shore stops the hero: no left exit, and no step below left 240.
    void stepLeft() override;
    void walkSelected() override;
    void startAnimations() override;
    void FormHide() override;

private:
    void liftBoulder();
};

} // namespace ep1
