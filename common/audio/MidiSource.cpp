#include "audio/MidiSource.h"

#include <fluidsynth.h>

#include <algorithm>

namespace lim::audio {

namespace {

// About 1.5 s of blocks rendered after a stop or the end, so released notes
// and the reverb fade out instead of being cut.
constexpr int kTailBlocks = AudioOutput::kRate * 3 / 2 / AudioOutput::kBlock;

} // namespace

MidiSource::MidiSource() = default;

MidiSource::~MidiSource()
{
    if (m_pool) {
        m_pool->discharge(this);
        for (MidiSource *other : m_pool->tunes())
            if (other->m_donor == this) other->m_donor = nullptr;
    }
    if (m_player) delete_fluid_player(m_player);
}

bool MidiSource::load(const QByteArray &data, SynthPool &synths)
{
    if (!m_timing.read(data)) return false;
    m_data = data;
    m_pool = &synths;
    synths.enlist(this);
    return true;
}

void MidiSource::prepare()
{
    m_told = true;
    if (m_synth || m_loaded || m_donor || !m_pool) return;
    // A tune that was told to stop plays no more until it is told again, so
    // its synthesiser is free. (One that ended by itself still counts as
    // playing here: its end notification may start it again.)
    for (MidiSource *other : m_pool->tunes())
        if (other != this && other->m_synth && !other->m_told) {
            m_donor = other;
            return;
        }
    // None to share: wait for one of our own. The audio thread may be mixing
    // this source: the synth is only handed over in play(), under the mutex.
    m_loaded = m_pool->take().get();
}

long MidiSource::currentTick() const
{
    if (m_player && m_playerRendered)
        return std::clamp<long>(fluid_player_get_current_tick(m_player), 0, m_timing.totalTicks());
    return m_tick;
}

void MidiSource::dropPlayer()
{
    if (!m_player) return;
    fluid_synth_all_notes_off(m_synth->synth, -1); // release, not cut
    delete_fluid_player(m_player);
    m_player = nullptr;
    m_playerRendered = false;
}

void MidiSource::play()
{
    if (m_loaded) m_synth = std::move(m_loaded);
    if (m_donor) {
        // Its release tail goes on sounding in the synthesiser, rendered by us now.
        if (!m_synth && m_donor->m_synth && !m_donor->m_playing) {
            m_synth = std::move(m_donor->m_synth);
            m_tailBlocks = std::max(m_tailBlocks, m_donor->m_tailBlocks);
            m_donor->m_tailBlocks = 0;
        }
        m_donor = nullptr;
    }
    if (m_playing || !m_synth || !m_synth->synth) return;
    if (m_tick >= m_timing.totalTicks()) return; // at the end: only a rewind starts it again
    m_player = new_fluid_player(m_synth->synth);
    if (!m_player) return;
    fluid_player_add_mem(m_player, m_data.constData(), size_t(m_data.size()));
    // A fresh player takes a seek before it starts; the seek happens at its
    // first block, programs and controllers on the way included.
    if (m_tick > 0) fluid_player_seek(m_player, int(m_tick));
    fluid_player_play(m_player);
    m_playerRendered = false;
    m_playing = true;
}

void MidiSource::stop()
{
    m_told = false;
    if (!m_playing) return;
    m_tick = currentTick();
    dropPlayer();
    m_playing = false;
    m_tailBlocks = kTailBlocks;
}

void MidiSource::rewind()
{
    const bool wasPlaying = m_playing;
    if (m_playing) {
        dropPlayer();
        m_playing = false;
        m_tailBlocks = kTailBlocks;
    }
    m_tick = 0;
    if (wasPlaying) play();
}

int MidiSource::positionMs() const
{
    return m_timing.ticksToMs(currentTick());
}

void MidiSource::mix(float *stereo, int frames)
{
    if (!m_synth || !m_synth->synth) return;
    if (!m_playing) {
        if (m_tailBlocks <= 0) return;
        if (fluid_synth_get_active_voice_count(m_synth->synth) > 0) m_tailBlocks = kTailBlocks;
        else --m_tailBlocks;
    }
    float block[2 * AudioOutput::kBlock];
    fluid_synth_write_float(m_synth->synth, frames, block, 0, 2, block, 1, 2);
    for (int i = 0; i < 2 * frames; ++i) stereo[i] += block[i];

    if (!m_playing) return;
    m_playerRendered = true;
    if (fluid_player_get_current_tick(m_player) >= m_timing.totalTicks()) {
        m_tick = m_timing.totalTicks();
        dropPlayer();
        m_playing = false;
        m_tailBlocks = kTailBlocks;
        if (reachedEnd) reachedEnd();
    }
}

} // namespace lim::audio
