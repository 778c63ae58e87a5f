#pragma once
// `TBuildingForm`: at the stone building, between the lake and the doghouse.

#include "SceneWindow.h"

namespace ep1 {

class TBuildingForm : public TSceneWindow {
    Q_OBJECT
public:
    explicit TBuildingForm(Game &game);
};

} // namespace ep1
