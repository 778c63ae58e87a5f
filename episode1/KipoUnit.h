#pragma once
// `TKipautForm`: at the wooden building, the easternmost scene; a brick wall
// closes it on the right.

#include "SceneWindow.h"

namespace ep1 {

class TKipautForm : public TSceneWindow {
    Q_OBJECT
public:
    explicit TKipautForm(Game &game);

protected:
    // No right exit: the hero's left never passes 397.
    void stepRight() override;
};

} // namespace ep1
