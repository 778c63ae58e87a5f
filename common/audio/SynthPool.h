#pragma once
// FluidSynth synthesisers with the SoundFont loaded, made on worker threads so
// loading never holds up the start of a program. The first one is started
// when the pool is made; each later one when it is asked for. They are made
// one after the other, so a second synth finds the first one's samples in
// FluidSynth's sample cache instead of loading the SoundFont again.

#include <QByteArray>

#include <future>
#include <memory>
#include <mutex>

struct _fluid_hashtable_t;
struct _fluid_synth_t;

namespace lim::audio {

struct Synth {
    _fluid_hashtable_t *settings = nullptr;   // fluid_settings_t
    _fluid_synth_t *synth = nullptr;          // null when FluidSynth could not start
    ~Synth();
};

class SynthPool {
public:
    SynthPool();
    ~SynthPool();

    // A synthesiser on its way; get() waits for it.
    std::future<std::unique_ptr<Synth>> take();

    // The SoundFont: LIMBASTO_SOUNDFONT, else Debian's General MIDI default.
    static QByteArray soundFontPath();

private:
    std::future<std::unique_ptr<Synth>> start();

    std::shared_ptr<std::mutex> m_oneAtATime = std::make_shared<std::mutex>();
    std::future<std::unique_ptr<Synth>> m_first;
};

} // namespace lim::audio
