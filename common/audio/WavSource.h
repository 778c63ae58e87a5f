#pragma once
// A WAV effect, decoded once into the output's format (float stereo, 44.1 kHz).

#include "Playable.h"

#include <QByteArray>

#include <vector>

namespace lim::audio {

class WavSource : public Playable {
public:
    // False when `data` is not a WAV file SDL can decode.
    bool load(const QByteArray &data);

    void play() override;
    void stop() override { m_playing = false; }
    void rewind() override { m_frame = 0; }
    int positionMs() const override { return framesToMs(m_frame); }
    int lengthMs() const override { return framesToMs(frameCount()); }
    bool isPlaying() const override { return m_playing; }
    void mix(float *stereo, int frames) override;

private:
    static int framesToMs(long frames);
    long frameCount() const { return long(m_samples.size() / 2); }

    std::vector<float> m_samples;   // interleaved stereo
    long m_frame = 0;
    bool m_playing = false;
};

} // namespace lim::audio
