#pragma once
// A MIDI tune: a FluidSynth synthesiser and player of its own while it plays,
// so two tunes can play at once without sharing channels.
//
// The synthesiser comes from the SynthPool's worker and is waited for only by
// prepare(), before the first play, off the start-up path. FluidSynth's player
// is made afresh at every start from the current tick: play after a pause
// seeks the new player there, which relies on nothing but a fresh player's
// seek. The piece ends when the position reaches the length: the player's
// own DONE comes only seconds after the last note has faded.
//
// The synthesiser is asked for at the first play, not when the file is
// opened: a tune that has been stopped hands its synthesiser (its release
// tail still sounding in it) to the next tune that plays, so tunes that take
// turns share one. Every start rebuilds the channels from the file, so a
// tune needs no synthesiser of its own between plays.

#include "audio/MidiFile.h"
#include "audio/Playable.h"
#include "audio/SynthPool.h"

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
    Role role() const override { return Role::Music; }

private:
    long currentTick() const;
    void dropPlayer();

    QByteArray m_data;
    MidiTiming m_timing;
    SynthPool *m_pool = nullptr;
    std::unique_ptr<Synth> m_loaded; // waited for by prepare(), not yet seen by the audio thread
    MidiSource *m_donor = nullptr;   // chosen by prepare(): its synthesiser is taken over in play()
    std::unique_ptr<Synth> m_synth;
    bool m_told = false; // the last command was play (UI thread only)

    _fluid_player_t *m_player = nullptr; // only while playing
    bool m_playerRendered = false;       // its position is real only after its first block
    long m_tick = 0;                     // the position while no player runs
    bool m_playing = false;
    int m_tailBlocks = 0; // blocks still rendered after stopping, for release and reverb
};

} // namespace lim::audio
