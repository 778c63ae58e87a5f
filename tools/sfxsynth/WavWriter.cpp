/*
 * Builds the whole file in memory, header then samples, and writes it in one call. The sizes come
 * from the sample count up front, so nothing is patched afterwards.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace sfx {

namespace {

// Appends the low bytes of value, lowest first as RIFF requires: 44100 in 4 bytes gives 44 AC 00
// 00.
void put(std::vector<char> &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void tag(std::vector<char> &out, const char *fourcc) { out.insert(out.end(), fourcc, fourcc + 4); }

} // namespace

bool writeWav(const std::string &path, const std::vector<float> &samples, int rate, std::string &error)
{
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    tag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes.
    put(out, 36 + dataBytes, 4);
    tag(out, "WAVE");
    tag(out, "fmt ");
    put(out, 16, 4);
    put(out, 1, 2); // PCM
    put(out, 1, 2); // mono
    put(out, rate, 4);
    put(out, rate * 2, 4); // bytes per second
    put(out, 2, 2);        // block align
    put(out, 16, 2);       // bits
    tag(out, "data");
    put(out, dataBytes, 4);
    for (float s : samples) {
        // Clamping first keeps the result within 16 bits: 1.5 becomes 32767, -1.5 becomes -32767.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)), 2);
    }
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f || !f.write(out.data(), static_cast<std::streamsize>(out.size()))) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace sfx
