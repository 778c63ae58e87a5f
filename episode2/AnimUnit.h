#pragma once
// `TAnimation`: the never-shown holder of Episode 2's named pictures (hero
// frames, icons, sprites). Windows copy pictures out of it by name.

#include "scene/Art.h"

namespace ep2 {

class TAnimation : public lim::PictureStore {
public:
    TAnimation();
};

} // namespace ep2
