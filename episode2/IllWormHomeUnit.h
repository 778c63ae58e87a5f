#pragma once
// `TIllWormHomeForm`: inside the sick worm's house. Still a bare scene: a hero that walks and exits that work.

#include "SceneShells.h"

namespace ep2 {

class TIllWormHomeForm : public TShellSceneForm {
    Q_OBJECT
public:
    TIllWormHomeForm(Game &game, QWidget *parent);
};

} // namespace ep2
