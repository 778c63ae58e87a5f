#pragma once
// `TLilyForm`: the white lily, the termite mound and the cellar door. Still a bare scene: a hero that walks and exits that work.

#include "SceneShells.h"

namespace ep2 {

class TLilyForm : public TShellSceneForm {
    Q_OBJECT
public:
    TLilyForm(Game &game, QWidget *parent);
};

} // namespace ep2
