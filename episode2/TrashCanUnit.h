#pragma once
// `TTrashCanForm`: the yard with the trash can and the wormlets. Still a bare scene: a hero that walks and exits that work.

#include "SceneShells.h"

namespace ep2 {

class TTrashCanForm : public TShellSceneForm {
    Q_OBJECT
public:
    TTrashCanForm(Game &game, QWidget *parent);
};

} // namespace ep2
