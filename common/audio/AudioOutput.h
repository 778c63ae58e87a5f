#pragma once
// The one audio output of a program: an SDL2 stream that mixes every source
// (MIDI synthesisers, WAV voices) in blocks of 64 frames, the synthesiser's own
// block size, so a tune's end is noticed within 1.5 ms.

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace lim::audio {

// Something that sounds. mix() runs on the audio thread with the output's
// mutex held; every other use of a source must hold that mutex as well.
class AudioSource {
public:
    virtual ~AudioSource() = default;
    // Adds `frames` interleaved stereo frames (at most AudioOutput::kBlock).
    virtual void mix(float *stereo, int frames) = 0;

    // The music steps back while a voice is speaking.
    enum class Role {
        Effect,
        Music,
        Voice
    };
    virtual Role role() const { return Role::Effect; }
    // A voice with something left to say.
    virtual bool speaking() const { return false; }
};

class AudioOutput {
public:
    static constexpr int kRate = 44100;
    static constexpr int kBlock = 64;
    // The music's level while a voice speaks (about -10 dB), reached within
    // kDuckFrames and left again within kReturnFrames, so that neither step clicks.
    static constexpr float kDuckGain = 0.3f;
    static constexpr int kDuckFrames = kRate / 50;
    static constexpr int kReturnFrames = kRate / 4;

    enum class Mode {
        Device, // SDL2 output, falling back to SDL's dummy driver, then to our own clock
        Manual  // nothing runs by itself: whoever owns it calls render() (tests)
    };

    explicit AudioOutput(Mode mode = Mode::Device);
    ~AudioOutput();
    AudioOutput(const AudioOutput &) = delete;
    AudioOutput &operator=(const AudioOutput &) = delete;

    // Opens the device on first use; later calls return at once.
    void ensureStarted();

    void add(AudioSource *source);    // takes the mutex itself
    void remove(AudioSource *source); // takes the mutex itself; after it, mix() is never called again
    std::mutex &mutex() { return m_mutex; }

    // Mixes `frames` stereo frames of every source into `stereo` (overwritten).
    void render(float *stereo, int frames);

    // What is playing the sound: an SDL driver name, "clock" or "manual".
    QString driverName() const;
    std::uint64_t framesRendered() const { return m_frames.load(); }

    // SDL's audio thread calls this. On the dummy driver it also keeps the
    // pace true to the clock (below).
    void deviceCallback(float *stereo, int frames);

private:
    bool openSdl(bool dummy);
    void startClock();

    Mode m_mode;
    std::mutex m_mutex; // guards m_sources and every source's state
    std::vector<AudioSource *> m_sources;
    float m_musicGain = 1.0f; // audio thread only
    std::vector<float> m_musicBlock = std::vector<float>(2 * kBlock);
    std::atomic<std::uint64_t> m_frames{0};

    std::once_flag m_started;
    std::uint32_t m_device = 0; // SDL_AudioDeviceID
    bool m_sdlAudioUp = false;
    QString m_driver;

    // SDL's dummy driver sleeps a fixed time per buffer, and sleeps overshoot:
    // on a busy machine it takes the sound a tenth slower than real time. On
    // it, the callback renders (and drops) what the clock says is missing.
    bool m_paceByClock = false;
    bool m_paceStarted = false;
    std::int64_t m_paceStartNs = 0;
    std::uint64_t m_paceStartFrames = 0;
    std::vector<float> m_paceScratch;

    std::thread m_clock; // the last resort when not even SDL's dummy driver opens
    std::atomic<bool> m_clockRunning{false};
};

} // namespace lim::audio
