/*
 * Builds a complete MIDI file in memory, then writes it to disk in one go. writeSmf lays down the
 * header and appends the bytes trackChunk returns for each track, in the order given. trackChunk
 * sorts the events and turns absolute ticks into delta times, with putVarLen and putBE encoding
 * the numbers.
 */
#include "SmfWriter.h"

#include <algorithm>
#include <fstream>

namespace midiwrite {

namespace {

void putVarLen(std::vector<std::uint8_t> &out, unsigned long value)
{
    // The low seven bits are stored first, without a continuation bit, and the last loop reads buf
    // backwards: 480 comes out as 0x83 0x60.
    std::uint8_t buf[5];
    int n = 0;
    buf[n++] = value & 0x7F;
    while ((value >>= 7) != 0)
        buf[n++] = 0x80 | (value & 0x7F);
    while (n > 0)
        out.push_back(buf[--n]);
}

void putBE(std::vector<std::uint8_t> &out, unsigned long value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back((value >> (8 * i)) & 0xFF);
}

std::vector<std::uint8_t> trackChunk(MidiTrack &track, long endTick)
{
    // Ticks must ascend because putVarLen takes an unsigned value and a negative delta would wrap.
    // Stable sorting keeps events with equal tick and order as they were added.
    std::stable_sort(track.events.begin(), track.events.end(), [](const MidiEvent &a, const MidiEvent &b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<std::uint8_t> data;
    long now = 0;
    if (!track.name.empty()) {
        putVarLen(data, 0);
        data.insert(data.end(), {0xFF, 0x03});
        putVarLen(data, track.name.size());
        data.insert(data.end(), track.name.begin(), track.name.end());
    }
    for (const MidiEvent &e : track.events) {
        putVarLen(data, e.tick - now);
        now = e.tick;
        data.insert(data.end(), e.bytes.begin(), e.bytes.end());
    }
    // If the last event lies past endTick the delta is 0 and the track ends at that event.
    putVarLen(data, std::max(0L, endTick - now));
    data.insert(data.end(), {0xFF, 0x2F, 0x00});

    std::vector<std::uint8_t> chunk{'M', 'T', 'r', 'k'};
    putBE(chunk, data.size(), 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    return chunk;
}

} // namespace

bool writeSmf(const std::string &path, int ticksPerQuarter, std::vector<MidiTrack> tracks,
              long endTick, std::string &error)
{
    std::vector<std::uint8_t> file{'M', 'T', 'h', 'd', 0, 0, 0, 6};
    putBE(file, 1, 2);
    putBE(file, tracks.size(), 2);
    // Must stay below 0x8000, since a set top bit would mean SMPTE time.
    putBE(file, ticksPerQuarter, 2);
    for (MidiTrack &t : tracks) {
        auto chunk = trackChunk(t, endTick);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    out.write(reinterpret_cast<const char *>(file.data()), static_cast<std::streamsize>(file.size()));
    if (!out) {
        error = "write failed: " + path;
        return false;
    }
    return true;
}

} // namespace midiwrite
