// sfxsynth RECIPE OUT.wav - synthesises one sound effect.
#include "SfxRecipe.h"
#include "Synth.h"
#include "WavWriter.h"

#include <cstdio>
#include <fstream>
#include <sstream>

// Reads, parses, renders and writes in turn, stopping at the first failure. Exit status is 2 for a
// wrong argument count, 1 when reading, parsing or writing fails.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: sfxsynth RECIPE OUT.wav\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "sfxsynth: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    // An empty recipe file leaves text empty and still goes to parseRecipe.
    text << in.rdbuf();

    sfx::Recipe recipe;
    std::string error;
    if (!sfx::parseRecipe(text.str(), argv[1], recipe, error)) {
        std::fprintf(stderr, "sfxsynth: %s\n", error.c_str());
        return 1;
    }
    const std::vector<float> samples = sfx::render(recipe);
    if (!sfx::writeWav(argv[2], samples, recipe.rate, error)) {
        std::fprintf(stderr, "sfxsynth: %s\n", error.c_str());
        // A failed write can leave a partial file, which is removed so it can't pass for a
        // finished sound.
        std::remove(argv[2]);
        return 1;
    }
    std::printf("sfxsynth: %s: %.3f s at %d Hz\n", argv[2], double(samples.size()) / recipe.rate, recipe.rate);
    return 0;
}
