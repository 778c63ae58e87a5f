#pragma once
// `TAnimation`: the never-shown holder of Episode 1's named pictures (hero
// frames, icons, scene pictures). Windows copy pictures out of it by name.

#include "scene/Art.h"

namespace ep1 {

class TAnimation : public lim::PictureStore {
public:
    TAnimation();
};

} // namespace ep1
