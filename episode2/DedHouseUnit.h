#pragma once
// `TDedHouseForm`: the old worm's house from outside. Still a bare scene: a hero that walks and exits that work.

#include "SceneShells.h"

namespace ep2 {

class TDedHouseForm : public TShellSceneForm {
    Q_OBJECT
public:
    TDedHouseForm(Game &game, QWidget *parent);
};

} // namespace ep2
