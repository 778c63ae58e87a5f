#pragma once
// `TIllWormHouseForm`: the sick worm's house from outside. Still a bare scene: a hero that walks and exits that work.

#include "SceneShells.h"

namespace ep2 {

class TIllWormHouseForm : public TShellSceneForm {
    Q_OBJECT
public:
    TIllWormHouseForm(Game &game, QWidget *parent);
};

} // namespace ep2
