#include "audio/AudioOutput.h"

#include <SDL.h>

#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cmath>

#ifdef LIMBASTO_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace lim::audio {

namespace {

#ifdef LIMBASTO_HAVE_ALSA
// libasound reports a missing sound card on stderr line after line; the game
// has nothing to tell the player about it, it just plays through the dummy output.
void quietAlsa(const char *, int, const char *, int, const char *, ...) {}
#endif

void sdlCallback(void *userdata, Uint8 *stream, int len)
{
    static_cast<AudioOutput *>(userdata)->deviceCallback(reinterpret_cast<float *>(stream),
                                                         len / int(2 * sizeof(float)));
}

// Keeps a sum of loud sources from cracking: linear up to 0.8, then a smooth
// knee that never reaches 1.
inline float softClip(float x)
{
    const float a = std::fabs(x);
    if (a <= 0.8f) return x;
    const float over = (a - 0.8f) / 0.2f;
    const float y = 0.8f + 0.2f * over / (1.0f + over);
    return x < 0 ? -y : y;
}

} // namespace

AudioOutput::AudioOutput(Mode mode) : m_mode(mode)
{
    if (mode == Mode::Manual) m_driver = QStringLiteral("manual");
}

AudioOutput::~AudioOutput()
{
    if (m_device != 0) SDL_CloseAudioDevice(m_device); // joins SDL's audio thread
    if (m_sdlAudioUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (m_clock.joinable()) {
        m_clockRunning = false;
        m_clock.join();
    }
}

void AudioOutput::ensureStarted()
{
    if (m_mode == Mode::Manual) return;
    std::call_once(m_started, [this] {
#ifdef LIMBASTO_HAVE_ALSA
        snd_lib_error_set_handler(quietAlsa);
#endif
        // No sound card is no reason to stay silent about time: SDL does not
        // fall back by itself, so start again with its dummy driver, which
        // takes the sound at real-time pace.
        if (openSdl(false)) return;
        if (openSdl(true)) return;
        startClock();
    });
}

bool AudioOutput::openSdl(bool dummy)
{
    if (m_sdlAudioUp) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_sdlAudioUp = false;
    }
    if (dummy) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // SDL would otherwise take SIGINT and SIGTERM for itself and the game
    // could no longer be ended by the system.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    m_sdlAudioUp = true;

    const char *driver = SDL_GetCurrentAudioDriver();
    const bool isDummy = driver && qstrcmp(driver, "dummy") == 0;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    // The dummy driver sleeps whole milliseconds per buffer: 441 frames are
    // exactly 10 ms, so its pace stays true. A real card gets 512 (11.6 ms),
    // the longest a looping tune can wait for its restart.
    want.samples = isDummy ? 441 : 512;
    want.callback = sdlCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_sdlAudioUp = false;
        return false;
    }
    m_driver = QString::fromUtf8(driver ? driver : "sdl");
    m_paceByClock = isDummy;
    if (m_paceByClock) m_paceScratch.resize(2 * kRate / 10);
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void AudioOutput::startClock()
{
    m_driver = QStringLiteral("clock");
    m_clockRunning = true;
    m_clock = std::thread([this] {
        constexpr int frames = kRate / 100;
        std::vector<float> scratch(2 * frames);
        auto next = std::chrono::steady_clock::now();
        while (m_clockRunning) {
            render(scratch.data(), frames);
            next += std::chrono::milliseconds(10);
            std::this_thread::sleep_until(next);
        }
    });
}

void AudioOutput::deviceCallback(float *stereo, int frames)
{
    if (m_paceByClock) {
        const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count();
        if (!m_paceStarted) {
            m_paceStarted = true;
            m_paceStartNs = now;
            m_paceStartFrames = m_frames;
        }
        const std::int64_t due = std::int64_t(m_paceStartFrames) + (now - m_paceStartNs) * kRate / 1000000000;
        std::int64_t behind = due - std::int64_t(m_frames + frames);
        // Catch up at most 100 ms at a time; a stall longer than that is lost.
        if (behind > std::int64_t(m_paceScratch.size() / 2)) {
            m_paceStartFrames += behind - m_paceScratch.size() / 2;
            behind = m_paceScratch.size() / 2;
        }
        if (behind > 0) render(m_paceScratch.data(), int(behind));
    }
    render(stereo, frames);
}

void AudioOutput::add(AudioSource *source)
{
    std::lock_guard lock(m_mutex);
    if (std::find(m_sources.begin(), m_sources.end(), source) == m_sources.end())
        m_sources.push_back(source);
}

void AudioOutput::remove(AudioSource *source)
{
    std::lock_guard lock(m_mutex);
    m_sources.erase(std::remove(m_sources.begin(), m_sources.end(), source), m_sources.end());
}

void AudioOutput::render(float *stereo, int frames)
{
    std::fill(stereo, stereo + 2 * frames, 0.0f);
    for (int done = 0; done < frames; done += kBlock) {
        const int n = std::min(kBlock, frames - done);
        // One block at a time, so the player calls of the UI thread never
        // wait longer than one block's synthesis.
        std::lock_guard lock(m_mutex);
        float *out = stereo + 2 * done;
        bool voice = false;
        for (AudioSource *s : m_sources) voice = voice || (s->role() == AudioSource::Role::Voice && s->speaking());
        std::fill(m_musicBlock.begin(), m_musicBlock.begin() + 2 * n, 0.0f);
        for (AudioSource *s : m_sources) s->mix(s->role() == AudioSource::Role::Music ? m_musicBlock.data() : out, n);
        const float target = voice ? kDuckGain : 1.0f;
        const float step = (1.0f - kDuckGain) / float(voice ? kDuckFrames : kReturnFrames);
        for (int i = 0; i < n; ++i) {
            if (m_musicGain > target) m_musicGain = std::max(target, m_musicGain - step);
            else if (m_musicGain < target) m_musicGain = std::min(target, m_musicGain + step);
            out[2 * i] += m_musicGain * m_musicBlock[2 * i];
            out[2 * i + 1] += m_musicGain * m_musicBlock[2 * i + 1];
        }
    }
    for (int i = 0; i < 2 * frames; ++i) stereo[i] = softClip(stereo[i]);
    m_frames += frames;
}

QString AudioOutput::driverName() const
{
    return m_driver;
}

} // namespace lim::audio
