#include "SynthPool.h"

#include "AudioOutput.h"

#include <fluidsynth.h>

#include <QtGlobal>

namespace lim::audio {

namespace {

void quietFluid(int, const char *, void *) {}

std::unique_ptr<Synth> makeSynth(const QByteArray &soundFont)
{
    // FluidSynth writes its warnings to the terminal; the game has no use for them.
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, quietFluid, nullptr);

    auto s = std::make_unique<Synth>();
    s->settings = new_fluid_settings();
    if (!s->settings) return s;
    fluid_settings_setnum(s->settings, "synth.sample-rate", AudioOutput::kRate);
    fluid_settings_setnum(s->settings, "synth.gain", 0.6);
    fluid_settings_setint(s->settings, "synth.polyphony", 128);
    // A reset at the end of a song would cut the last chord's release.
    fluid_settings_setint(s->settings, "player.reset-synth", 0);
    s->synth = new_fluid_synth(s->settings);
    if (s->synth && fluid_synth_sfload(s->synth, soundFont.constData(), 1) == FLUID_FAILED)
        qWarning("Лимбасто: no SoundFont at %s, the music stays silent", soundFont.constData());
    return s;
}

} // namespace

Synth::~Synth()
{
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
}

SynthPool::SynthPool() : m_first(start()) {}

SynthPool::~SynthPool() = default;   // the futures wait for their workers

QByteArray SynthPool::soundFontPath()
{
    const QByteArray path = qgetenv("LIMBASTO_SOUNDFONT");
    return path.isEmpty() ? QByteArray("/usr/share/sounds/sf2/default-GM.sf2") : path;
}

std::future<std::unique_ptr<Synth>> SynthPool::take()
{
    if (m_first.valid()) return std::move(m_first);
    return start();
}

std::future<std::unique_ptr<Synth>> SynthPool::start()
{
    return std::async(std::launch::async, [order = m_oneAtATime, path = soundFontPath()] {
        std::lock_guard lock(*order);
        return makeSynth(path);
    });
}

} // namespace lim::audio
