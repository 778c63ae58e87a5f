#pragma once
// Scenes whose furniture is still to come: each already has its number, its
// place on the world map, a hero that walks and exits that work.

#include "SceneForm.h"

namespace ep2 {

class TShellSceneForm : public TSceneForm {
    Q_OBJECT
public:
    TShellSceneForm(Game &game, int number, const QString &caption, QWidget *parent);
};

} // namespace ep2
