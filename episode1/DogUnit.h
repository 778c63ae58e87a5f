#pragma once
// `TDogForm`: the yard at the doghouse, east of the stone building.

#include "SceneWindow.h"

namespace ep1 {

class TDogForm : public TSceneWindow {
    Q_OBJECT
public:
    explicit TDogForm(Game &game);
};

} // namespace ep1
