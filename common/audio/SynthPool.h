#pragma once
// FluidSynth synthesisers with the SoundFont loaded, made on worker threads so
// loading never holds up the start of a program. The first one is started
// when the pool is made; each later one when it is asked for. They are made
// one after the other, so a second synth finds the first one's samples in
// FluidSynth's sample cache instead of loading the SoundFont again.
//
// A synthesiser with its SoundFont costs some 7 MB, and a program's tunes
// mostly take turns (the chase music stops before the award music starts).
// So the pool also knows the tunes that hold one: a tune about to play takes
// the synthesiser of a tune that has been stopped rather than have another
// made (see MidiSource); only tunes that really play at once need two.

#include <QByteArray>

#include <future>
#include <memory>
#include <mutex>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;

namespace lim::audio {

struct Synth {
    _fluid_hashtable_t *settings = nullptr; // fluid_settings_t
    _fluid_synth_t *synth = nullptr;        // null when FluidSynth could not start
    ~Synth();
};

class SynthPool {
public:
    SynthPool();
    ~SynthPool();

    // A synthesiser on its way; get() waits for it.
    std::future<std::unique_ptr<Synth>> take();

    // How many synthesisers have been started so far.
    int made() const { return m_made; }

    // The tunes that may hold a synthesiser (UI thread only).
    void enlist(class MidiSource *tune);
    void discharge(class MidiSource *tune);
    const std::vector<class MidiSource *> &tunes() const { return m_tunes; }

    // The SoundFont: LIMBASTO_SOUNDFONT, else Debian's General MIDI default.
    static QByteArray soundFontPath();

private:
    std::future<std::unique_ptr<Synth>> start();

    std::shared_ptr<std::mutex> m_oneAtATime = std::make_shared<std::mutex>();
    int m_made = 0; // before m_first, whose start counts
    std::future<std::unique_ptr<Synth>> m_first;
    std::vector<class MidiSource *> m_tunes;
};

} // namespace lim::audio
