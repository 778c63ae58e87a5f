#pragma once
// A MIDI tune: its own FluidSynth synthesiser and player, so two tunes can be
// open and play at once without sharing channels.
//
// The synthesiser comes from the SynthPool's worker and is waited for only by
// prepare(), before the first play, off the start-up path. FluidSynth's player
// is made afresh at every start from the current tick: play after a pause
// seeks the new player there, which relies on nothing but a fresh player's
// seek. The piece ends when the position reaches the length: the player's
// own DONE comes only seconds after the last note has faded.

#include "MidiFile.h"
#include "Playable.h"
#include "SynthPool.h"

#include <QByteArray>

#include <future>
#include <memory>

struct _fluid_player_t;

namespace lim::audio {

class MidiSource : public Playable {
public:
    MidiSource();
    ~MidiSource() override;

    // False when `data` is not a playable MIDI file; else takes a synthesiser from the pool.
    bool load(const QByteArray &data, SynthPool &synths);

    void prepare() override;
    void play() override;
    void stop() override;
    void rewind() override;
    int positionMs() const override;
    int lengthMs() const override { return m_timing.lengthMs(); }
    bool isPlaying() const override { return m_playing; }
    void mix(float *stereo, int frames) override;

private:
    long currentTick() const;
    void dropPlayer();

    QByteArray m_data;
    MidiTiming m_timing;
    std::future<std::unique_ptr<Synth>> m_loading;
    std::unique_ptr<Synth> m_loaded;   // waited for by prepare(), not yet seen by the audio thread
    std::unique_ptr<Synth> m_synth;

    _fluid_player_t *m_player = nullptr;   // only while playing
    bool m_playerRendered = false;         // its position is real only after its first block
    long m_tick = 0;                       // the position while no player runs
    bool m_playing = false;
    int m_tailBlocks = 0;                  // blocks still rendered after stopping, for release and reverb
};

} // namespace lim::audio
