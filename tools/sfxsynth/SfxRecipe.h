#pragma once
// Sound-effect recipes: a few lines of text per effect, one voice a line.
//
//   rate 22050            # sample rate of the WAV (22050 or 44100)
//   length 0.6            # seconds; default: until the last voice has faded
//   peak 0.85             # the loudest sample after normalising (0..1)
//   seed 7                # for noise and scattered repeats
//   voice wave=sine f=1568 t=0.00 a=0.002 d=0.45 amp=0.5
//   voice wave=noise t=0 a=0.001 d=0.2 lp=4000>400 q=1.2 amp=0.8
//
// A voice: wave sine|tri|square|saw|noise; f frequency in Hz, "A>B" glides
// exponentially over `glide` seconds (default: the voice's length); t start;
// a attack; h hold; d time to fade by 60 dB; len cuts the voice short; amp;
// lp/hp/bp filter cutoffs (also "A>B") with resonance q; ring multiplies by a
// sine of that frequency (metal); rep=N repeats the voice every `gap` seconds
// with random timing (jit, seconds), pitch (fjit, ratio) and level (ajit, ratio).

#include <string>
#include <vector>

namespace sfx {

struct Sweep {
    double from = 0, to = 0; // to == from when it does not move
    bool set = false;
};

struct Voice {
    enum Wave {
        Sine,
        Tri,
        Square,
        Saw,
        Noise
    } wave = Sine;
    Sweep freq;
    double glide = -1; // seconds; < 0: the voice's length
    double start = 0, attack = 0.002, hold = 0, decay = 0.3, length = -1, amp = 0.5;
    Sweep lowpass, highpass, bandpass;
    double q = 0.707;
    double ring = 0;
    int repeats = 1;
    double gap = 0.1, timeJitter = 0, freqJitter = 0, ampJitter = 0;
    int line = 0;
};

struct Recipe {
    int rate = 22050;
    double length = -1;
    double peak = 0.89;
    unsigned seed = 1;
    std::vector<Voice> voices;
};

// Returns false and fills `error` ("file:line: what") when the recipe is wrong.
bool parseRecipe(const std::string &text, const std::string &fileName, Recipe &recipe, std::string &error);

} // namespace sfx
