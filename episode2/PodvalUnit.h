#pragma once
// `TPodvalForm`: the old worm's cellar. Still a bare scene: a hero that walks and exits that work.

#include "SceneShells.h"

namespace ep2 {

class TPodvalForm : public TShellSceneForm {
    Q_OBJECT
public:
    TPodvalForm(Game &game, QWidget *parent);
};

} // namespace ep2
