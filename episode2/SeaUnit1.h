#pragma once
// `TSeaForm`: the seashore, with the moored boat and the magnet in the sand. Still a bare scene: a hero that walks and exits that work.

#include "SceneShells.h"

namespace ep2 {

class TSeaForm : public TShellSceneForm {
    Q_OBJECT
public:
    TSeaForm(Game &game, QWidget *parent);
};

} // namespace ep2
