#pragma once
// `TLabForm`: the abandoned laboratory with its still. Still a bare scene: a hero that walks and exits that work.

#include "SceneShells.h"

namespace ep2 {

class TLabForm : public TShellSceneForm {
    Q_OBJECT
public:
    TLabForm(Game &game, QWidget *parent);
};

} // namespace ep2
