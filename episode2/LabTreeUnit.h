#pragma once
// `TLabTreeForm`: outside the laboratory, by the quinine tree. Still a bare scene: a hero that walks and exits that work.

#include "SceneShells.h"

namespace ep2 {

class TLabTreeForm : public TShellSceneForm {
    Q_OBJECT
public:
    TLabTreeForm(Game &game, QWidget *parent);
};

} // namespace ep2
