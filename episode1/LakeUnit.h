#pragma once
// `TLakeForm`: the lake, the first scene and the westernmost. Its creation
// registers the pointers every scene uses, and it carries the program's
// minimise handler.

#include "SceneWindow.h"

namespace ep1 {

class TLakeForm : public TSceneWindow {
    Q_OBJECT
public:
    explicit TLakeForm(Game &game);

    // The whole program was minimised: the music pauses while it is on.
    void ApplicationEvents1Minimize();

protected:
    // The shore stops the hero: no left exit, and no step below left 240.
    void stepLeft() override;
    void walkSelected() override;
};

} // namespace ep1
