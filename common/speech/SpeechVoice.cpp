/*
 * Keeps the engine's samples in one buffer that append() extends and mix() plays from, resampled
 * to the output's rate and added to both channels; when it runs dry, playing resumes with the next
 * append().
 */
#include "speech/SpeechVoice.h"

#include <chrono>

namespace lim::audio {

void SpeechVoice::append(const std::int16_t *samples, int count)
{
    m_samples.insert(m_samples.end(), samples, samples + count);
}

void SpeechVoice::clear()
{
    // The memory of a long text goes with it.
    std::vector<std::int16_t>().swap(m_samples);
    m_pos = 0;
    m_complete = false;
    m_firstSoundNs = 0;
}

void SpeechVoice::mix(float *stereo, int frames)
{
    const double size = double(m_samples.size());
    if (m_pos >= size) return;
    if (m_firstSoundNs == 0)
        m_firstSoundNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::steady_clock::now().time_since_epoch())
                             .count();
    constexpr float scale = 1.0f / 32768.0f;
    for (int i = 0; i < frames && m_pos < size; ++i, m_pos += m_step) {
        // Linear interpolation: at m_pos 3.5 the value lies halfway between samples 3 and 4. The
        // last sample has no successor yet and is used for both.
        const auto at = std::size_t(m_pos);
        const float frac = float(m_pos - double(at));
        const float a = m_samples[at];
        const float b = at + 1 < m_samples.size() ? m_samples[at + 1] : a;
        const float v = (a + (b - a) * frac) * scale;
        stereo[2 * i] += v;
        stereo[2 * i + 1] += v;
    }
    if (m_pos >= double(m_samples.size()) && m_complete) {
        std::vector<std::int16_t>().swap(m_samples);
        m_pos = 0;
    }
}

} // namespace lim::audio
