#pragma once
// Renders a recipe into mono samples in -1..1.

#include "SfxRecipe.h"

#include <vector>

namespace sfx {

std::vector<float> render(const Recipe &recipe);

} // namespace sfx
