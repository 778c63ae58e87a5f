#pragma once
// Standard MIDI File writing: format 1, one conductor track plus one track per
// instrument, ticks per quarter note fixed by the caller.

#include <cstdint>
#include <string>
#include <vector>

namespace midiwrite {

struct MidiEvent {
    long tick = 0;
    // Events at the same tick are written note-offs first, then controls, then
    // note-ons, so a repeated note is released before it sounds again.
    int order = 1;
    std::vector<std::uint8_t> bytes; // status byte and data, or FF type len data
};

struct MidiTrack {
    std::string name;
    std::vector<MidiEvent> events;
};

// Writes the tracks (the first one is the conductor) to `path`. Every track
// ends with its End-of-Track at `endTick`, so the piece's length is exact and a
// loop restarts on the beat. Returns false and fills `error` when writing fails.
bool writeSmf(const std::string &path, int ticksPerQuarter, std::vector<MidiTrack> tracks,
              long endTick, std::string &error);

} // namespace midiwrite
