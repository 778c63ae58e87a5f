/*
 * Decodes a WAV image held in memory into float samples at the output's rate, then adds them into
 * a stereo buffer on request. load() replaces the samples and rewinds; play() and stop() only
 * switch a flag, and mix() moves the position on. The position counts frames, not samples, so mono
 * and stereo share the same time arithmetic.
 */
#include "audio/WavSource.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

namespace lim::audio {

bool WavSource::load(const QByteArray &data)
{
    SDL_AudioSpec have{};
    Uint8 *buffer = nullptr;
    Uint32 length = 0;
    // SDL's own words say what is wrong with the file.
    auto fail = [this] {
        m_error = QString::fromUtf8(SDL_GetError());
        if (m_error.isEmpty()) m_error = QStringLiteral("WAV-файл не читается");
        return false;
    };
    // Clears any message left by an earlier SDL call, so fail() cannot report a stale one.
    SDL_ClearError();
    SDL_RWops *rw = SDL_RWFromConstMem(data.constData(), int(data.size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &have, &buffer, &length)) return fail();

    SDL_AudioCVT cvt;
    const int channels = have.channels == 1 ? 1 : 2;
    if (SDL_BuildAudioCVT(&cvt, have.format, have.channels, have.freq, AUDIO_F32SYS, Uint8(channels), AudioOutput::kRate) < 0) {
        SDL_FreeWAV(buffer);
        return fail();
    }
    // SDL converts in place and the data may grow on the way, so the buffer gets len_mult times
    // the source length.
    std::vector<Uint8> work(size_t(length) * size_t(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = int(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return fail();
    const size_t bytes = cvt.needed ? size_t(cvt.len_cvt) : size_t(length);
    m_channels = channels;
    // Rounds down to whole frames: 44 bytes of stereo are 11 floats, of which 10 stay, making 5
    // frames.
    m_samples.resize(bytes / sizeof(float) / channels * channels);
    std::memcpy(m_samples.data(), work.data(), m_samples.size() * sizeof(float));
    m_frame = 0;
    m_playing = false;
    return true;
}

void WavSource::play()
{
    if (m_frame < frameCount()) m_playing = true; // at the end: only a rewind starts it again
}

void WavSource::mix(float *stereo, int frames)
{
    if (!m_playing) return;
    // With 300 frames left and 512 asked for, only 300 are added; the rest of the buffer keeps
    // what other sources put there.
    const long n = std::min<long>(frames, frameCount() - m_frame);
    const float *from = m_samples.data() + m_channels * m_frame;
    if (m_channels == 1) {
        for (long i = 0; i < n; ++i) {
            stereo[2 * i] += from[i];
            stereo[2 * i + 1] += from[i];
        }
    } else {
        for (long i = 0; i < 2 * n; ++i) stereo[i] += from[i];
    }
    m_frame += n;
    if (m_frame >= frameCount()) {
        // Cleared before the callback, which therefore finds the source no longer playing.
        m_playing = false;
        if (reachedEnd) reachedEnd();
    }
}

int WavSource::framesToMs(long frames)
{
    return int(std::lround(frames * 1000.0 / AudioOutput::kRate));
}

} // namespace lim::audio
