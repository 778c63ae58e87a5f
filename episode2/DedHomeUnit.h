#pragma once
// `TDedHomeForm`: inside the old worm's house. Still a bare scene: a hero that walks and exits that work.

#include "SceneShells.h"

namespace ep2 {

class TDedHomeForm : public TShellSceneForm {
    Q_OBJECT
public:
    TDedHomeForm(Game &game, QWidget *parent);
};

} // namespace ep2
