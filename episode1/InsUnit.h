#pragma once
// `TInsideForm`: inside the stone building; both edges lead back out.

#include "SceneWindow.h"

namespace ep1 {

class TInsideForm : public TSceneWindow {
    Q_OBJECT
public:
    explicit TInsideForm(Game &game);
};

} // namespace ep1
