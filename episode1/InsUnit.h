#pragma once
// `TInsideForm`: inside the stone building; both edges lead back out. The
// dog food waits in the cabinet, the shovel in the beam of light.

#include "SceneWindow.h"

namespace ep1 {

class TInsideForm : public TSceneWindow {
    Q_OBJECT
public:
    explicit TInsideForm(Game &game);

    lim::ImageComponent *Window, *cabinet, *shovel;

private:
    void cabinetTake();
    void shovelTake();
};

} // namespace ep1
