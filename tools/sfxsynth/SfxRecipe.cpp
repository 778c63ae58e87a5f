/*
 * Turns recipe text into a Recipe, one line at a time. parseRecipe strips comments, handles the
 * single-value settings itself and hands the rest of a voice line to voice(), which reads
 * key=value words through number() and sweep(). The helpers report trouble by throwing LineError
 * without a position; parseRecipe, which counts the lines, catches it and adds file and line.
 */
#include "SfxRecipe.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace sfx {

namespace {

struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

double number(const std::string &s, const std::string &key)
{
    char *end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // The whole word must be used up, so "0.5s" fails on the "s". The empty test is needed because
    // strtod leaves end at the terminator for "" and would pass it as 0.
    if (s.empty() || *end != '\0') throw LineError("expected a number for " + key + ", got '" + s + "'");
    return v;
}

Sweep sweep(const std::string &s, const std::string &key)
{
    Sweep w;
    auto arrow = s.find('>');
    // Without an arrow substr takes the whole string, and from and to become equal. "4000>400"
    // splits into 4000 and 400, while "4000>" fails in number() on the empty right side.
    w.from = number(s.substr(0, arrow), key);
    w.to = arrow == std::string::npos ? w.from : number(s.substr(arrow + 1), key);
    // Sweeps are interpolated by the ratio to/from, so zero would mean a division by zero or a
    // glide that cannot be exponential.
    if (w.from <= 0 || w.to <= 0) throw LineError(key + " must be above 0 Hz");
    w.set = true;
    return w;
}

// Expects the stream to stand just after the word "voice". Keys may come in any order, a repeated
// key overwrites the earlier value, and keys left out keep the defaults from Voice.
Voice voice(std::istringstream &words)
{
    Voice v;
    std::string word;
    while (words >> word) {
        auto eq = word.find('=');
        if (eq == std::string::npos) throw LineError("key=value expected, got '" + word + "'");
        const std::string key = word.substr(0, eq), val = word.substr(eq + 1);
        if (key == "wave") {
            if (val == "sine") v.wave = Voice::Sine;
            else if (val == "tri") v.wave = Voice::Tri;
            else if (val == "square") v.wave = Voice::Square;
            else if (val == "saw") v.wave = Voice::Saw;
            else if (val == "noise") v.wave = Voice::Noise;
            else throw LineError("unknown wave '" + val + "'");
        } else if (key == "f") v.freq = sweep(val, key);
        else if (key == "glide") v.glide = number(val, key);
        else if (key == "t") v.start = number(val, key);
        else if (key == "a") v.attack = number(val, key);
        else if (key == "h") v.hold = number(val, key);
        else if (key == "d") v.decay = number(val, key);
        else if (key == "len") v.length = number(val, key);
        else if (key == "amp") v.amp = number(val, key);
        else if (key == "lp") v.lowpass = sweep(val, key);
        else if (key == "hp") v.highpass = sweep(val, key);
        else if (key == "bp") v.bandpass = sweep(val, key);
        else if (key == "q") v.q = number(val, key);
        else if (key == "ring") v.ring = number(val, key);
        else if (key == "rep") v.repeats = static_cast<int>(number(val, key));
        else if (key == "gap") v.gap = number(val, key);
        else if (key == "jit") v.timeJitter = number(val, key);
        else if (key == "fjit") v.freqJitter = number(val, key);
        else if (key == "ajit") v.ampJitter = number(val, key);
        else throw LineError("unknown key '" + key + "'");
    }
    // The checks wait until all words are read because wave= may come after f=. Noise has no pitch
    // and needs no f=.
    if (v.wave != Voice::Noise && !v.freq.set) throw LineError("a tone needs f=");
    // Decay and q are divisors in the synthesis, hence strictly above 0. An attack of 0 is allowed
    // and starts the voice at full level.
    if (v.start < 0 || v.attack < 0 || v.hold < 0 || v.decay <= 0 || v.q <= 0)
        throw LineError("times must not be negative, d and q must be above 0");
    // The cast above drops the fraction, so rep=2.9 means 2 and rep=0.5 becomes 0 and is refused
    // here.
    if (v.repeats < 1 || v.repeats > 64) throw LineError("rep must be 1..64");
    return v;
}

} // namespace

// Fills recipe in place: after a failure it still holds the settings and voices read before the
// bad line. A setting given twice keeps the last value, while voices add up in file order.
bool parseRecipe(const std::string &text, const std::string &fileName, Recipe &recipe, std::string &error)
{
    std::istringstream lines(text);
    std::string line;
    int number_ = 0;
    try {
        while (std::getline(lines, line)) {
            // Counted before blank and comment lines are skipped, so the number matches what an
            // editor shows.
            ++number_;
            // A '#' starts a comment even in the middle of a word, unlike in note scripts.
            if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
            std::istringstream words(line);
            std::string head;
            if (!(words >> head)) continue;
            if (head == "voice") {
                recipe.voices.push_back(voice(words));
                recipe.voices.back().line = number_;
                continue;
            }
            std::string value, extra;
            // Exactly one value is accepted; a third word on the line is an error.
            if (!(words >> value) || (words >> extra)) throw LineError("'" + head + " VALUE' expected");
            if (head == "rate") {
                recipe.rate = static_cast<int>(number(value, head));
                if (recipe.rate != 22050 && recipe.rate != 44100) throw LineError("rate must be 22050 or 44100");
            } else if (head == "length") {
                recipe.length = number(value, head);
            } else if (head == "peak") {
                recipe.peak = number(value, head);
                if (recipe.peak <= 0 || recipe.peak > 1) throw LineError("peak must be in 0..1");
            } else if (head == "seed") {
                recipe.seed = static_cast<unsigned>(number(value, head));
            } else {
                throw LineError("unknown line '" + head + "'");
            }
        }
        // Checked after the last line, so the message carries the number of the final line, or 0
        // for an empty text.
        if (recipe.voices.empty()) throw LineError("no voices");
    } catch (const LineError &e) {
        error = fileName + ":" + std::to_string(number_) + ": " + e.what();
        return false;
    }
    return true;
}

} // namespace sfx
