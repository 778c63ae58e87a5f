#pragma once
// A WAV effect, decoded once into the output's format (float, 44.1 kHz); a mono
// effect stays mono in memory and sounds on both sides as it would in stereo.

#include "audio/Playable.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace lim::audio {

class WavSource : public Playable {
public:
    // False when `data` is not a WAV file SDL can decode; errorString() then says why.
    bool load(const QByteArray &data);
    const QString &errorString() const { return m_error; }

    void play() override;
    void stop() override { m_playing = false; }
    void rewind() override { m_frame = 0; }
    int positionMs() const override { return framesToMs(m_frame); }
    int lengthMs() const override { return framesToMs(frameCount()); }
    bool isPlaying() const override { return m_playing; }
    void mix(float *stereo, int frames) override;

private:
    static int framesToMs(long frames);
    long frameCount() const { return long(m_samples.size()) / m_channels; }

    std::vector<float> m_samples; // interleaved when stereo
    int m_channels = 2;
    long m_frame = 0;
    bool m_playing = false;
    QString m_error;
};

} // namespace lim::audio
