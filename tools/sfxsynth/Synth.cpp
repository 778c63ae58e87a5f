/*
 * Renders a Recipe to float samples. render() sizes one mix buffer, lets renderVoice add every
 * repeat of every voice into it, then removes the offset, scales to the peak and fades the end. A
 * single Noise generator serves both the jitter and the noise waves, so the order of voices and
 * the number of draws are part of the result: a change to one voice can alter the noise in later
 * ones.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sfx {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Our own generator: the same recipe gives the same file on every machine.
class Noise {
public:
    // A zero state would stay zero forever under the shifts and xors, so seed 0 gets a fixed
    // substitute.
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    double uniform() { return next() / 4294967295.0; } // 0..1
    double bipolar() { return uniform() * 2.0 - 1.0; } // -1..1
private:
    std::uint32_t m_state;
};

// Topology-preserving state-variable filter; the cutoff may change every sample.
class Svf {
public:
    enum Mode {
        Low,
        High,
        Band
    };
    // The damping is 1/q, so a higher q rings more.
    Svf(Mode mode, double q) : m_mode(mode), m_k(1.0 / q) {}
    double process(double x, double cutoff, double rate)
    {
        // The cutoff is held to 0.45 of the rate, 9922.5 Hz at 22050, because the tangent runs off
        // to infinity at half the rate.
        const double g = std::tan(kPi * std::min(cutoff, rate * 0.45) / rate);
        const double a1 = 1.0 / (1.0 + g * (g + m_k));
        const double v3 = x - m_ic2;
        const double v1 = a1 * m_ic1 + g * a1 * v3;
        const double v2 = m_ic2 + g * v1;
        // Both integrator states carry over to the next sample, so process() must be called once
        // per sample in time order, with one Svf per signal.
        m_ic1 = 2 * v1 - m_ic1;
        m_ic2 = 2 * v2 - m_ic2;
        switch (m_mode) {
        case Low: return v2;
        case Band: return v1;
        case High: return x - m_k * v1 - v2;
        }
        return v2;
    }

private:
    Mode m_mode;
    double m_k;
    double m_ic1 = 0, m_ic2 = 0;
};

double sweepAt(const Sweep &s, double t, double span)
{
    if (s.to == s.from || span <= 0) return s.from;
    // Past the span the value stays at s.to. Halfway through 4000>400 the ratio 0.1 is raised to
    // 0.5, giving about 1265 Hz rather than the linear 2200.
    const double x = std::clamp(t / span, 0.0, 1.0);
    return s.from * std::pow(s.to / s.from, x);
}

double voiceLength(const Voice &v)
{
    // -60 dB is where the decay ends; a voice never rings longer than that.
    const double natural = v.attack + v.hold + v.decay;
    return v.length > 0 ? std::min(v.length, natural) : natural;
}

void renderVoice(const Voice &v, double start, double freqScale, double ampScale, int rate,
                 Noise &noise, std::vector<double> &mix)
{
    const double len = voiceLength(v);
    const double glide = v.glide > 0 ? v.glide : len;
    const long first = std::lround(start * rate);
    const long count = std::lround(len * rate);
    // Filters and phases are new for each repeat, so nothing rings over from the one before.
    Svf lp(Svf::Low, v.q), hp(Svf::High, v.q), bp(Svf::Band, v.q);
    double phase = 0, ringPhase = 0;
    const double cut = v.length > 0 ? v.length : -1; // a short fade where the voice is cut
    for (long i = 0; i < count; ++i) {
        const long at = first + i;
        // A recipe length shorter than the voices cuts them off here.
        if (at >= static_cast<long>(mix.size())) break;
        const double t = double(i) / rate;

        double env;
        // With an attack of 0 this branch is not taken, which avoids dividing by zero.
        if (t < v.attack) env = t / v.attack;
        else if (t < v.attack + v.hold) env = 1;
        else env = std::exp(-6.907755 * (t - v.attack - v.hold) / v.decay);
        // The last 5 ms before the cut fall linearly: with len=0.1 the factor at 0.0975 s is 0.5.
        if (cut > 0 && t > cut - 0.005) env *= std::max(0.0, (cut - t) / 0.005);

        double s = 0;
        if (v.wave == Voice::Noise) {
            s = noise.bipolar();
        } else {
            const double f = sweepAt(v.freq, t, glide) * freqScale;
            // Phase is summed in cycles from the current frequency, so a glide bends the pitch
            // without jumps. Keeping only the fraction preserves precision in long voices.
            phase += f / rate;
            phase -= std::floor(phase);
            switch (v.wave) {
            case Voice::Sine: s = std::sin(2 * kPi * phase); break;
            case Voice::Tri: s = 1 - 4 * std::abs(phase - 0.5); break;
            case Voice::Square: s = phase < 0.5 ? 0.8 : -0.8; break;
            case Voice::Saw: s = 2 * phase - 1; break;
            case Voice::Noise: break;
            }
        }
        if (v.ring > 0) {
            // The ring frequency follows the repeat's pitch jitter but not the glide of f.
            ringPhase += v.ring * freqScale / rate;
            ringPhase -= std::floor(ringPhase);
            s *= std::sin(2 * kPi * ringPhase);
        }
        // The filters run in series and sweep over the voice's length, not over glide. The
        // envelope comes after them, so it also fades their resonance.
        if (v.highpass.set) s = hp.process(s, sweepAt(v.highpass, t, len), rate);
        if (v.lowpass.set) s = lp.process(s, sweepAt(v.lowpass, t, len), rate);
        if (v.bandpass.set) s = bp.process(s, sweepAt(v.bandpass, t, len), rate);
        mix[at] += s * env * v.amp * ampScale;
    }
}

} // namespace

std::vector<float> render(const Recipe &recipe)
{
    Noise noise(recipe.seed);
    double end = 0;
    // The longest possible jitter is included, so a late repeat still fits. Three repeats with gap
    // 0.1 of a 0.302 s voice starting at 0 need 0.502 s.
    for (const Voice &v : recipe.voices)
        end = std::max(end, v.start + (v.repeats - 1) * v.gap + v.timeJitter + voiceLength(v));
    if (recipe.length > 0) end = recipe.length;
    std::vector<double> mix(static_cast<size_t>(std::ceil(end * recipe.rate)), 0.0);

    for (const Voice &v : recipe.voices) {
        for (int r = 0; r < v.repeats; ++r) {
            double start = v.start + r * v.gap;
            double fs = 1, as = 1;
            // With several repeats the first one is jittered too; a single voice plays exactly as
            // written and draws nothing here. The draws happen even when a jitter is 0.
            if (r > 0 || v.repeats > 1) {
                start += noise.uniform() * v.timeJitter;
                // Pitch may move either way, while level is only ever reduced by a positive ajit.
                fs += noise.bipolar() * v.freqJitter;
                as -= noise.uniform() * v.ampJitter;
            }
            renderVoice(v, start, fs, as, recipe.rate, noise, mix);
        }
    }

    // A gentle DC blocker (20 Hz) keeps the falling booms from leaving an
    // offset; then the loudest sample is brought to the asked peak, and the
    // last few milliseconds fade so the file never ends on a click.
    const double r = 1.0 - 2 * kPi * 20.0 / recipe.rate;
    double x1 = 0, y1 = 0, peak = 0;
    for (double &s : mix) {
        const double y = s - x1 + r * y1;
        x1 = s;
        y1 = y;
        s = y;
        // Measured after the blocker, since removing the offset changes the sample levels.
        peak = std::max(peak, std::abs(s));
    }
    // A silent mix keeps a gain of 0 instead of dividing by zero.
    const double gain = peak > 0 ? recipe.peak / peak : 0;
    // 5 ms, or 110 samples at 22050. The limit to mix.size() keeps the unsigned subtraction below
    // from wrapping on very short sounds.
    const size_t fade = std::min(mix.size(), static_cast<size_t>(recipe.rate / 200));
    std::vector<float> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        double s = mix[i] * gain;
        // Falls from 109/110 to exactly 0 on the last sample at 22050.
        if (i >= mix.size() - fade) s *= double(mix.size() - 1 - i) / fade;
        out[i] = static_cast<float>(s);
    }
    return out;
}

} // namespace sfx
