/*
 * Scans a MIDI file once for its length in ticks and its tempo changes, keeping none of the notes.
 * read() walks the chunks with one Reader and gives each track a second one bounded to its own
 * chunk, so a damaged track cannot run on into the next. A failed read sticks in the Reader, which
 * lets parsing carry on and test ok() after a group of reads. ticksToMs() then relies on the
 * sorted tempo list that read() leaves behind.
 */
#include "audio/MidiFile.h"

#include <algorithm>
#include <cmath>

namespace lim::audio {

namespace {

class Reader {
public:
    Reader(const unsigned char *p, long size) : m_p(p), m_size(size) {}
    bool atEnd() const { return m_pos >= m_size; }
    bool has(long n) const { return m_pos + n <= m_size; }
    long pos() const { return m_pos; }
    // Moves without a check: the caller must already know that n bytes are there.
    void skip(long n) { m_pos += n; }
    int byte() { return m_ok = m_ok && has(1), m_ok ? m_p[m_pos++] : 0; }
    long be(int bytes)
    {
        long v = 0;
        for (int i = 0; i < bytes; ++i) v = (v << 8) | byte();
        return v;
    }
    // Seven bits a byte, the high bit meaning that more follow: 0x81 0x48 gives 1 * 128 + 72 =
    // 200. A fourth byte with the high bit still set fails the reader.
    long varLen()
    {
        long v = 0;
        for (int i = 0; i < 4; ++i) {
            int b = byte();
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80)) return v;
        }
        m_ok = false;
        return 0;
    }
    bool ok() const { return m_ok; }
    void fail() { m_ok = false; }

private:
    const unsigned char *m_p;
    long m_size;
    long m_pos = 0;
    bool m_ok = true;
};

} // namespace

bool MidiTiming::read(const QByteArray &data)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data.constData());
    Reader r(p, data.size());
    if (!data.startsWith("MThd")) return false;
    r.skip(4);
    const long headerLen = r.be(4);
    if (headerLen < 6) return false;
    r.be(2); // format: 0, 1 and 2 all read alike here
    const long tracks = r.be(2);
    const long division = r.be(2);
    if (!r.ok() || tracks < 1 || division <= 0 || (division & 0x8000) || !r.has(headerLen - 6)) return false;
    r.skip(headerLen - 6);
    m_division = int(division);
    m_totalTicks = 0;
    m_tempos.clear();

    for (long t = 0; t < tracks;) {
        if (!r.has(8)) return false; // fewer tracks than the header promises
        const bool isTrack = std::equal(p + r.pos(), p + r.pos() + 4, "MTrk");
        r.skip(4);
        const long len = r.be(4);
        if (!r.has(len)) return false;
        if (!isTrack) {
            r.skip(len);
            continue;
        }
        Reader tr(p + r.pos(), len);
        r.skip(len);
        ++t;
        long tick = 0;
        int status = 0;
        while (!tr.atEnd() && tr.ok()) {
            tick += tr.varLen();
            int b = tr.byte();
            if (b == 0xFF) {
                const int type = tr.byte();
                const long n = tr.varLen();
                if (!tr.has(n)) return false;
                if (type == 0x51 && n == 3) m_tempos.push_back({tick, tr.be(3)});
                else tr.skip(n);
                // The delta before this end event is already in tick, so silence after the last
                // note counts towards the length.
                if (type == 0x2F) break;
            } else if (b == 0xF0 || b == 0xF7) {
                const long n = tr.varLen();
                if (!tr.has(n)) return false;
                tr.skip(n);
            } else {
                // Without the high bit, b is itself the first data byte and the previous status
                // still applies.
                if (b & 0x80) {
                    status = b;
                    b = tr.byte();
                } else if (status == 0) {
                    return false; // data without a status byte
                }
                const int kind = status & 0xF0;
                if (kind != 0xC0 && kind != 0xD0) tr.byte();
                (void)b;
            }
        }
        if (!tr.ok()) return false;
        m_totalTicks = std::max(m_totalTicks, tick);
    }
    if (!r.ok()) return false;
    // Stable, so of two tempos at one tick the later read wins: the earlier one spans zero ticks
    // in ticksToMs().
    std::stable_sort(m_tempos.begin(), m_tempos.end(), [](const Tempo &a, const Tempo &b) { return a.tick < b.tick; });
    if (m_tempos.empty() || m_tempos.front().tick != 0) m_tempos.insert(m_tempos.begin(), {0, 500000});
    return true;
}

// Adds up the time under each tempo. With 480 ticks a quarter, 500000 us at first and 250000 from
// tick 480, tick 960 is 500 + 250 = 750 ms.
int MidiTiming::ticksToMs(long ticks) const
{
    double us = 0;
    for (size_t i = 0; i < m_tempos.size(); ++i) {
        const long from = m_tempos[i].tick;
        if (ticks <= from) break;
        const long to = i + 1 < m_tempos.size() ? std::min(ticks, m_tempos[i + 1].tick) : ticks;
        us += double(to - from) * double(m_tempos[i].usPerQuarter) / m_division;
    }
    return int(std::lround(us / 1000.0));
}

} // namespace lim::audio
