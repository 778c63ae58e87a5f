#pragma once
// 16-bit PCM mono WAV files.

#include <string>
#include <vector>

namespace sfx {

bool writeWav(const std::string &path, const std::vector<float> &samples, int rate, std::string &error);

} // namespace sfx
