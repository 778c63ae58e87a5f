#pragma once
// `THighGrassForm`: the bench with the drunken worm, and the high grass. Still a bare scene: a hero that walks and exits that work.

#include "SceneShells.h"

namespace ep2 {

class THighGrassForm : public TShellSceneForm {
    Q_OBJECT
public:
    THighGrassForm(Game &game, QWidget *parent);
};

} // namespace ep2
