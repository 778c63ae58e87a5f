#include "audio/SynthPool.h"

#include "audio/AudioOutput.h"

#include <fluidsynth.h>

#include <QtGlobal>

#include <algorithm>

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
    // Beyond 72 voices FluidSynth lets the oldest release tails go first. Only
    // the densest tunes get there (the chase's sawing strings leave up to a
    // hundred tails ringing), and what they lose lies far below the chords
    // that replace it; each voice less is synthesis the game need not do.
    fluid_settings_setint(s->settings, "synth.polyphony", 72);
    // A reset at the end of a song would cut the last chord's release.
    fluid_settings_setint(s->settings, "player.reset-synth", 0);
    // Only the samples of the instruments a tune chooses are read into memory,
    // when it chooses them: a few hundred kilobytes of the SoundFont's six
    // megabytes, the same sound.
    fluid_settings_setint(s->settings, "synth.dynamic-sample-loading", 1);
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

SynthPool::~SynthPool() = default; // the futures wait for their workers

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

void SynthPool::enlist(MidiSource *tune)
{
    if (std::find(m_tunes.begin(), m_tunes.end(), tune) == m_tunes.end()) m_tunes.push_back(tune);
}

void SynthPool::discharge(MidiSource *tune)
{
    m_tunes.erase(std::remove(m_tunes.begin(), m_tunes.end(), tune), m_tunes.end());
}

std::future<std::unique_ptr<Synth>> SynthPool::start()
{
    ++m_made;
    return std::async(std::launch::async, [order = m_oneAtATime, path = soundFontPath()] {
        std::lock_guard lock(*order);
        return makeSynth(path);
    });
}

} // namespace lim::audio
