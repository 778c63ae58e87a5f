#pragma once
// What the player needs to know about a Standard MIDI File before the
// synthesiser has read it: its length in ticks and the tempo map that turns
// ticks into milliseconds. (FluidSynth's player reports 0 total ticks until
// it has rendered its first block, and positions only in ticks.)

#include <QByteArray>

#include <vector>

namespace lim::audio {

class MidiTiming {
public:
    // False when `data` is not a MIDI file we can play (broken chunks,
    // SMPTE time division).
    bool read(const QByteArray &data);

    long totalTicks() const { return m_totalTicks; }
    int lengthMs() const { return ticksToMs(m_totalTicks); }
    int ticksToMs(long ticks) const;

private:
    struct Tempo {
        long tick;
        long usPerQuarter;
    };
    int m_division = 480;
    long m_totalTicks = 0;
    std::vector<Tempo> m_tempos; // sorted by tick, first at tick 0
};

} // namespace lim::audio
