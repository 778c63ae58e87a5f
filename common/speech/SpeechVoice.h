#pragma once
// What the reading voice has to say, as the engine's samples, played into the
// output at its rate. While it speaks the music steps back (AudioOutput).
// Every call needs the output's mutex held.

#include "audio/AudioOutput.h"

#include <cstdint>
#include <vector>

namespace lim::audio {

class SpeechVoice : public AudioSource {
public:
    explicit SpeechVoice(int rate) : m_step(double(rate) / AudioOutput::kRate) {}

    void append(const std::int16_t *samples, int count);
    // The engine has said all of it: what is left plays out, then the memory goes.
    void complete() { m_complete = true; }
    // The engine starts on a text said after the one before: it goes on the end.
    void begin() { m_complete = false; }
    long sampleCount() const { return long(m_samples.size()); }
    // Silent from the next block on.
    void clear();

    void mix(float *stereo, int frames) override;
    Role role() const override { return Role::Voice; }
    bool speaking() const override { return m_pos < double(m_samples.size()); }

    // When the present utterance was first heard (steady clock, ns), 0 before.
    std::int64_t firstSoundNs() const { return m_firstSoundNs; }

private:
    std::vector<std::int16_t> m_samples; // mono, at the engine's rate
    double m_pos = 0;
    double m_step;
    bool m_complete = false;
    std::int64_t m_firstSoundNs = 0;
};

} // namespace lim::audio
