/*
 * Turns a text score into the timed MIDI events of a Piece. The text is cut into tokens that
 * remember their line, and Builder walks them once from the top, so a phrase must be defined
 * before the track that plays it. Each track carries its running state through nested repeats and
 * phrases and appends its events as they are read. Tempo and meter belong to the whole piece and
 * go into the conductor track at the end, after the tracks are found to be equally long. A broken
 * rule raises a ScriptError, which parseNoteScript turns into a message.
 */
#include "NoteScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <stdexcept>

namespace midiwrite {

namespace {

// Tokens are never empty, which lets later code look at text[0] without a check. The line travels
// with the token, so a mistake inside a phrase is reported where the phrase is written, not where
// it is played.
struct Token {
    std::string text;
    int line = 0;
};

struct ScriptError : std::runtime_error {
    ScriptError(int l, const std::string &what) : std::runtime_error(what), line(l) {}
    int line;
};

const std::map<std::string, int> &drumKeys()
{
    // General MIDI percussion keys.
    // clang-format off
    static const std::map<std::string, int> keys{
        {"kick2", 35}, {"kick", 36}, {"rim", 37}, {"snare", 38}, {"clap", 39}, {"snare2", 40},
        {"ftom", 41}, {"hat", 42}, {"ftom2", 43}, {"phat", 44}, {"ltom", 45}, {"ohat", 46},
        {"mtom", 47}, {"mtom2", 48}, {"crash", 49}, {"htom", 50}, {"ride", 51}, {"china", 52},
        {"bell", 53}, {"tamb", 54}, {"splash", 55}, {"cowbell", 56}, {"crash2", 57},
        {"vibra", 58}, {"ride2", 59}, {"bongo", 60}, {"bongol", 61}, {"conga", 62},
        {"congah", 63}, {"congal", 64}, {"timh", 65}, {"timl", 66}, {"agogo", 67},
        {"agogol", 68}, {"cabasa", 69}, {"maracas", 70}, {"whistle", 71}, {"whistlel", 72},
        {"guiro", 73}, {"guirol", 74}, {"claves", 75}, {"wood", 76}, {"woodl", 77},
        {"cuica", 78}, {"cuical", 79}, {"tri", 80}, {"trio", 81}, {"shaker", 82},
    };
    // clang-format on
    return keys;
}

// Splits at white space, except that a chord or a quoted name stays one token with its spaces.
// Braces stand alone, but a closing brace keeps its suffix: "{ C4 }x2" gives "{", "C4" and "}x2".
std::vector<Token> tokenize(const std::string &text)
{
    std::vector<Token> out;
    int line = 1;
    size_t i = 0;
    const size_t n = text.size();
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    // Stops at brackets and braces as well as at white space, so "C4}" is still read as a note and
    // a closing brace.
    auto readSuffix = [&](std::string &s) {
        while (i < n && !isSpace(text[i]) && text[i] != '(' && text[i] != '{'
               && text[i] != '}')
            s += text[i++];
    };
    while (i < n) {
        char c = text[i];
        if (c == '\n') {
            ++line;
            ++i;
            continue;
        }
        if (isSpace(c)) {
            ++i;
            continue;
        }
        // Starts a comment only where a token would begin. The sharp in "C#4" is taken up by
        // readSuffix and never gets here.
        if (c == '#') {
            while (i < n && text[i] != '\n') ++i;
            continue;
        }
        Token t;
        t.line = line;
        if (c == '(') {
            while (i < n && text[i] != ')') {
                // A chord has to close on its own line, so a forgotten bracket is reported there
                // and does not swallow the notes that follow.
                if (text[i] == '\n') throw ScriptError(line, "chord not closed on its line");
                t.text += text[i++];
            }
            if (i == n) throw ScriptError(line, "chord not closed");
            t.text += text[i++];
            readSuffix(t.text);
        } else if (c == '{') {
            t.text = "{";
            ++i;
        } else if (c == '}') {
            t.text = "}";
            ++i;
            readSuffix(t.text);
        } else if (c == '"') {
            // The quotes stay in the token; track() uses the opening one to tell a name from a
            // plain word and then strips both.
            t.text += text[i++];
            while (i < n && text[i] != '"' && text[i] != '\n') t.text += text[i++];
            if (i == n || text[i] != '"') throw ScriptError(line, "string not closed");
            t.text += text[i++];
        } else {
            readSuffix(t.text);
        }
        out.push_back(std::move(t));
    }
    return out;
}

// The whole string must be a number: "12x" and an empty string both raise an error. Callers cut
// out the digits first and check the range themselves.
int toInt(const std::string &s, int line, const std::string &what)
{
    char *end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0') throw ScriptError(line, "expected a number for " + what + ", got '" + s + "'");
    return static_cast<int>(v);
}

double toDouble(const std::string &s, int line, const std::string &what)
{
    char *end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (s.empty() || *end != '\0') throw ScriptError(line, "expected a number for " + what + ", got '" + s + "'");
    return v;
}

int checkRange(int v, int lo, int hi, int line, const std::string &what)
{
    if (v < lo || v > hi)
        throw ScriptError(line, what + " " + std::to_string(v) + " outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return v;
}

// Index of the '}' that closes the '{' at `open`.
size_t matchingBrace(const std::vector<Token> &toks, size_t open, size_t end)
{
    // Counts nested pairs and accepts a closing brace with or without a suffix. Callers that allow
    // no repeat must test for that themselves.
    int depth = 0;
    for (size_t k = open; k < end; ++k) {
        if (toks[k].text == "{") ++depth;
        else if (toks[k].text[0] == '}' && --depth == 0) return k;
    }
    throw ScriptError(toks[open].line, "'{' is never closed");
}

// The marks written after a note. They hold for that note or chord alone, unlike its duration,
// which carries over to the next one.
struct Articulation {
    bool staccato = false, tenuto = false, tie = false;
    int accent = 0;
};

// Holds the settings of the whole piece and the phrases while the score is read. It serves one
// run: the collected channels, track ends and tempo changes are not cleared.
class Builder {
public:
    Builder(Piece &piece) : m_piece(piece) {}

    void run(const std::vector<Token> &toks)
    {
        m_piece.tracks.clear();
        // The conductor track must be the first one, because finish() writes meter and tempo to
        // tracks.front().
        m_piece.tracks.push_back(MidiTrack{"Conductor", {}});
        size_t k = 0;
        while (k < toks.size()) {
            const Token &t = toks[k];
            if (t.text == "tempo") {
                need(toks, k + 1, "tempo value");
                m_tempo = toDouble(toks[k + 1].text, t.line, "tempo");
                if (m_tempo < 10 || m_tempo > 400) throw ScriptError(t.line, "tempo out of range");
                k += 2;
            } else if (t.text == "meter") {
                need(toks, k + 1, "meter value");
                setMeter(toks[k + 1]);
                k += 2;
            } else if (t.text == "def") {
                need(toks, k + 2, "phrase name and '{'");
                if (toks[k + 2].text != "{") throw ScriptError(t.line, "def NAME { ... } expected");
                size_t close = matchingBrace(toks, k + 2, toks.size());
                if (toks[close].text != "}") throw ScriptError(toks[close].line, "a phrase cannot repeat itself");
                // The phrase is kept as tokens and not as notes, so each use is played with the
                // velocity, duration and transposition then in force. A second definition of the
                // same name replaces the first for the tracks that follow.
                m_defs[toks[k + 1].text] = std::vector<Token>(toks.begin() + k + 3, toks.begin() + close);
                k = close + 1;
            } else if (t.text == "track") {
                k = track(toks, k);
            } else {
                throw ScriptError(t.line, "unexpected '" + t.text + "' outside a track");
            }
        }
        // The conductor track is always there, so fewer than two tracks means the score has none
        // of its own.
        if (m_piece.tracks.size() < 2) throw ScriptError(toks.empty() ? 1 : toks.back().line, "no tracks");
        finish();
    }

private:
    // What a track remembers from one token to the next. It is passed by reference through nested
    // bodies, so a change made inside a phrase or repeat stays in force after it.
    struct TrackState {
        long tick = 0;
        long duration = 480;
        // Counted from 0, as in the MIDI status byte; 9 is therefore the percussion channel
        // usually called 10.
        int channel = 0;
        int velocity = 90;
        // The share of the written length that a note sounds, in percent.
        int gate = 92;
        int transpose = 0;
        bool drums = false;
        std::map<int, std::pair<long, int>> ties; // pitch -> (start tick, velocity)
        MidiTrack *out = nullptr;
    };

    void need(const std::vector<Token> &toks, size_t k, const std::string &what)
    {
        if (k >= toks.size()) throw ScriptError(toks.back().line, "missing " + what);
    }

    void setMeter(const Token &t)
    {
        auto slash = t.text.find('/');
        if (slash == std::string::npos) throw ScriptError(t.line, "meter N/D expected");
        m_meterNum = checkRange(toInt(t.text.substr(0, slash), t.line, "meter"), 1, 32, t.line, "meter");
        m_meterDen = toInt(t.text.substr(slash + 1), t.line, "meter");
        // Only powers of two can be written to the MIDI meter event, which stores the exponent.
        if (m_meterDen != 2 && m_meterDen != 4 && m_meterDen != 8 && m_meterDen != 16)
            throw ScriptError(t.line, "meter denominator must be 2, 4, 8 or 16");
    }

    // With 480 ticks to the quarter, 3/4 and 6/8 both give 1440 ticks and 4/4 gives 1920.
    long barTicks() const { return 4L * m_piece.ticksPerQuarter * m_meterNum / m_meterDen; }

    size_t track(const std::vector<Token> &toks, size_t k)
    {
        const int line = toks[k].line;
        need(toks, k + 1, "track name");
        std::string name = toks[k + 1].text;
        if (name.size() < 2 || name.front() != '"') throw ScriptError(line, "track \"Name\" expected");
        name = name.substr(1, name.size() - 2);
        m_piece.tracks.push_back(MidiTrack{name, {}});
        TrackState st;
        // The pointer holds only as long as no further track is added, since the vector may then
        // move its elements. That is why it lives in a state local to this call.
        st.out = &m_piece.tracks.back();
        st.duration = m_piece.ticksPerQuarter;
        int program = 0, volume = 100, pan = 64, reverb = 40, chorus = 0;
        std::set<std::string> given;
        k += 2;
        while (k < toks.size() && toks[k].text != "{") {
            const std::string &key = toks[k].text;
            // The one setting without a value, so it moves on by one token where the others take
            // two.
            if (key == "drums") {
                st.drums = true;
                st.channel = 9;
                ++k;
                continue;
            }
            need(toks, k + 1, "value of " + key);
            int v = toInt(toks[k + 1].text, toks[k].line, key);
            given.insert(key);
            if (key == "channel") st.channel = checkRange(v, 0, 15, line, key);
            else if (key == "program") program = checkRange(v, 0, 127, line, key);
            else if (key == "volume") volume = checkRange(v, 0, 127, line, key);
            else if (key == "pan") pan = checkRange(v, 0, 127, line, key);
            else if (key == "reverb") reverb = checkRange(v, 0, 127, line, key);
            else if (key == "chorus") chorus = checkRange(v, 0, 127, line, key);
            else if (key == "velocity") st.velocity = checkRange(v, 1, 127, line, key);
            else if (key == "gate") st.gate = checkRange(v, 5, 100, line, key);
            else if (key == "transpose") st.transpose = checkRange(v, -48, 48, line, key);
            else throw ScriptError(toks[k].line, "unknown track setting '" + key + "'");
            k += 2;
        }
        if (k >= toks.size()) throw ScriptError(line, "track body '{' expected");
        // Choosing the channel by number makes a drum track too, so its notes are then looked up
        // by drum name.
        if (st.channel == 9) st.drums = true;
        // Drum parts may be written as several tracks on the one drum channel.
        for (const auto &other : m_channels)
            if (other == st.channel && !st.drums)
                throw ScriptError(line, "channel " + std::to_string(st.channel) + " is used by two tracks");
        m_channels.push_back(st.channel);

        const std::uint8_t ch = static_cast<std::uint8_t>(st.channel);
        // A drum track sets only what it names, so the drum tracks sharing the
        // channel do not undo each other's mixer settings.
        auto setting = [&](const char *key, std::uint8_t cc, int value) {
            // Melodic tracks send their defaults as well, so they do not depend on what the
            // synthesizer was set to before.
            if (!st.drums || given.count(key))
                control(st, 0, {std::uint8_t(0xB0 | ch), cc, std::uint8_t(value)});
        };
        if (!st.drums) control(st, 0, {std::uint8_t(0xC0 | ch), std::uint8_t(program)});
        setting("volume", 7, volume);
        setting("pan", 10, pan);
        setting("reverb", 91, reverb);
        setting("chorus", 93, chorus);

        size_t close = matchingBrace(toks, k, toks.size());
        if (toks[close].text != "}") throw ScriptError(toks[close].line, "a track cannot repeat itself");
        body(toks, k + 1, close, st, 0);
        // A tied note is not written until its last part is read, so an open tie here would mean a
        // note missing from the track.
        if (!st.ties.empty()) throw ScriptError(toks[close].line, "a tie '~' leads nowhere at the end of the track");
        m_trackEnds.emplace_back(name, st.tick);
        return close + 1;
    }

    void control(TrackState &st, long tick, std::vector<std::uint8_t> bytes)
    {
        st.out->events.push_back(MidiEvent{tick, 1, std::move(bytes)});
    }

    // Plays the tokens from `begin` up to but not including `end`, calling itself for repeats and
    // phrases. The order of the tests matters, since words share first letters: "v90" is a
    // velocity but "vibra" a drum, "r/4" is a rest but "ride" a drum. What no test claims is read
    // as a note.
    void body(const std::vector<Token> &toks, size_t begin, size_t end, TrackState &st, int depth)
    {
        // Also stops a phrase that plays itself, directly or through another, which would
        // otherwise never end.
        if (depth > 16) throw ScriptError(toks[begin].line, "phrases nest too deep");
        for (size_t k = begin; k < end; ++k) {
            const Token &t = toks[k];
            const std::string &s = t.text;
            if (s == "|") {
                // A bar line adds no time; it only checks the count. In 4/4 with 480 ticks to the
                // quarter, a line at tick 1680 is reported as 1680 ticks into the bar.
                if (st.tick % barTicks() != 0)
                    throw ScriptError(t.line, "bar line falls " + std::to_string(st.tick % barTicks())
                                                  + " ticks into a bar (track \"" + st.out->name + "\")");
            } else if (s == "{") {
                size_t close = matchingBrace(toks, k, end);
                int times = 1;
                const std::string &c = toks[close].text;
                if (c.size() > 1) {
                    if (c[1] != 'x') throw ScriptError(toks[close].line, "}xN expected");
                    times = checkRange(toInt(c.substr(2), toks[close].line, "repeat"), 1, 256, toks[close].line, "repeat");
                }
                // The state is not reset between passes, so a duration or velocity set late in the
                // group is in force when the next pass begins.
                for (int r = 0; r < times; ++r) body(toks, k + 1, close, st, depth + 1);
                k = close;
            } else if (s[0] == '}') {
                throw ScriptError(t.line, "'}' without '{'");
            } else if (s[0] == '$') {
                auto it = m_defs.find(s.substr(1));
                if (it == m_defs.end()) throw ScriptError(t.line, "unknown phrase " + s);
                if (!it->second.empty()) body(it->second, 0, it->second.size(), st, depth + 1);
            } else if (s[0] == 'v' && s.size() > 1 && std::isdigit(static_cast<unsigned char>(s[1]))) {
                // Zero is refused because MIDI takes a note-on with velocity 0 for a note-off.
                st.velocity = checkRange(toInt(s.substr(1), t.line, "velocity"), 1, 127, t.line, "velocity");
            } else if (s.rfind("gate=", 0) == 0) {
                st.gate = checkRange(toInt(s.substr(5), t.line, "gate"), 5, 100, t.line, "gate");
            } else if (s.rfind("tr=", 0) == 0) {
                st.transpose = checkRange(toInt(s.substr(3), t.line, "transpose"), -48, 48, t.line, "transpose");
            } else if (s.rfind("tempo=", 0) == 0) {
                double bpm = toDouble(s.substr(6), t.line, "tempo");
                if (bpm < 10 || bpm > 400) throw ScriptError(t.line, "tempo out of range");
                // Affects the whole piece although it is written inside one track. It is only
                // noted here with its tick and sorted in among those of the other tracks in
                // finish().
                m_tempoChanges.emplace_back(st.tick, bpm);
            } else if (s.rfind("prog=", 0) == 0) {
                int p = checkRange(toInt(s.substr(5), t.line, "program"), 0, 127, t.line, "program");
                control(st, st.tick, {std::uint8_t(0xC0 | st.channel), std::uint8_t(p)});
            } else if (s.rfind("cc", 0) == 0 && s.find('=') != std::string::npos) {
                auto eq = s.find('=');
                int num = checkRange(toInt(s.substr(2, eq - 2), t.line, "controller"), 0, 127, t.line, "controller");
                int val = checkRange(toInt(s.substr(eq + 1), t.line, "controller value"), 0, 127, t.line, "controller value");
                control(st, st.tick, {std::uint8_t(0xB0 | st.channel), std::uint8_t(num), std::uint8_t(val)});
            } else if (s[0] == '(') {
                // The token holds the bracketed names and, after the bracket, one duration with
                // its marks for the whole chord: in "(C4 E4)/2" both notes last a half.
                auto close = s.find(')');
                std::vector<int> keys;
                std::string inner = s.substr(1, close - 1);
                size_t p = 0;
                while (p < inner.size()) {
                    while (p < inner.size() && inner[p] == ' ') ++p;
                    size_t q = p;
                    while (q < inner.size() && inner[q] != ' ') ++q;
                    if (q > p) {
                        std::string rest;
                        keys.push_back(key(inner.substr(p, q - p), st, t.line, rest));
                        // A name in the chord must be used up completely; "(C4/4 E4)" leaves "/4"
                        // over and is refused.
                        if (!rest.empty()) throw ScriptError(t.line, "durations go after the chord: " + s);
                    }
                    p = q;
                }
                if (keys.empty()) throw ScriptError(t.line, "empty chord");
                Articulation a = duration(s.substr(close + 1), st, t.line);
                sound(keys, a, st);
            } else if (s[0] == 'r' && (s.size() == 1 || s[1] == '/' || s[1] == '*')) {
                Articulation a = duration(s.substr(1), st, t.line);
                if (a.tie || a.accent || a.staccato || a.tenuto) throw ScriptError(t.line, "a rest has no articulation");
                // Only time passes, but the rest's duration also becomes the default for the notes
                // after it.
                st.tick += st.duration;
            } else {
                std::string rest;
                int k0 = key(s, st, t.line, rest);
                Articulation a = duration(rest, st, t.line);
                sound({k0}, a, st);
            }
        }
    }

    // A note name ("C#4", "Bb3") or drum name; `rest` gets what follows it.
    int key(const std::string &s, const TrackState &st, int line, std::string &rest)
    {
        size_t p = 0;
        int pitch = 0;
        // Capital letters are pitches and small ones are drums, which keeps the flat sign "b" and
        // names such as "bell" apart.
        if (s[0] >= 'A' && s[0] <= 'G') {
            static const int base[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
            pitch = base[s[0] - 'A'];
            p = 1;
            while (p < s.size() && (s[p] == '#' || s[p] == 'b')) pitch += s[p++] == '#' ? 1 : -1;
            size_t q = p;
            if (q < s.size() && s[q] == '-') ++q;
            while (q < s.size() && std::isdigit(static_cast<unsigned char>(s[q]))) ++q;
            if (q == p) throw ScriptError(line, "note '" + s + "' needs an octave");
            int octave = toInt(s.substr(p, q - p), line, "octave");
            // Octave 4 holds middle C: C4 is 0 + 5 * 12 = 60, and Bb3 is 11 - 1 + 4 * 12 = 58.
            // Transposition is added here only, so drum keys are not shifted by it.
            pitch += (octave + 1) * 12 + st.transpose;
            p = q;
            if (st.drums) throw ScriptError(line, "pitched note '" + s + "' in a drum track");
        } else {
            // Digits belong to the name, so "kick2" is looked up whole, while "hat/8" stops at the
            // slash and leaves "/8" in `rest`.
            size_t q = 0;
            while (q < s.size() && (std::islower(static_cast<unsigned char>(s[q])) || std::isdigit(static_cast<unsigned char>(s[q])))) ++q;
            auto it = drumKeys().find(s.substr(0, q));
            if (it == drumKeys().end()) throw ScriptError(line, "unknown note or word '" + s + "'");
            if (!st.drums) throw ScriptError(line, "drum '" + s + "' outside a drum track");
            pitch = it->second;
            p = q;
        }
        // Checked after accidentals and transposition, since either can push a valid name out of
        // range.
        if (pitch < 0 || pitch > 127) throw ScriptError(line, "note '" + s + "' outside MIDI range");
        rest = s.substr(p);
        return pitch;
    }

    // Reads an optional "/N" with dots, an optional "*N", then the marks, in that order. The
    // length is stored in the track state, so a note without one repeats the last length.
    Articulation duration(const std::string &s, TrackState &st, int line)
    {
        size_t p = 0;
        const long whole = 4L * m_piece.ticksPerQuarter;
        if (p < s.size() && s[p] == '/') {
            size_t q = ++p;
            while (q < s.size() && std::isdigit(static_cast<unsigned char>(s[q]))) ++q;
            int d = toInt(s.substr(p, q - p), line, "duration");
            // Only lengths of whole ticks are allowed, so rounding can never shift the bar lines.
            // With 480 ticks to the quarter, /3 gives 640, but /7 does not divide 1920 and is
            // refused.
            if (d <= 0 || whole % d != 0) throw ScriptError(line, "duration /" + std::to_string(d) + " does not fit the tick grid");
            long dur = whole / d, add = dur;
            p = q;
            while (p < s.size() && s[p] == '.') {
                // Each dot adds half of what was added before: /8 with two dots is 240 + 120 + 60
                // = 420 ticks. An odd amount cannot be halved exactly.
                if (add % 2) throw ScriptError(line, "too many dots");
                add /= 2;
                dur += add;
                ++p;
            }
            st.duration = dur;
        }
        if (p < s.size() && s[p] == '*') {
            size_t q = ++p;
            while (q < s.size() && std::isdigit(static_cast<unsigned char>(s[q]))) ++q;
            // Multiplies the length in force, whether just read or carried over, and the product
            // is what carries on: after "/4*2" a plain note lasts a half.
            st.duration *= checkRange(toInt(s.substr(p, q - p), line, "multiplier"), 1, 64, line, "multiplier");
            p = q;
        }
        Articulation a;
        for (; p < s.size(); ++p) {
            switch (s[p]) {
            case '\'': a.staccato = true; break;
            case '_': a.tenuto = true; break;
            // Marks add up: at velocity 90, ">>" gives 122, and a third one is cut back to 127 in
            // sound().
            case '>': a.accent += 16; break;
            case '~': a.tie = true; break;
            default: throw ScriptError(line, "cannot read '" + s.substr(p) + "' after a note");
            }
        }
        return a;
    }

    // Writes the notes of one chord, or a single note, all from the same tick, and then moves the
    // track on once by the full length, however short the notes sound.
    void sound(const std::vector<int> &keys, const Articulation &a, TrackState &st)
    {
        const std::uint8_t ch = static_cast<std::uint8_t>(st.channel);
        const long end = st.tick + st.duration;
        for (int k : keys) {
            long start = st.tick;
            int vel = std::min(127, st.velocity + a.accent);
            // Continues a note held over from before: it keeps the start and velocity of its first
            // part, so an accent on a later part has no effect.
            if (auto it = st.ties.find(k); it != st.ties.end()) {
                start = it->second.first;
                vel = it->second.second;
                st.ties.erase(it);
            }
            if (a.tie) {
                // Nothing is written yet. A middle part of a longer tie comes here too and passes
                // on the original start, so three tied notes become one.
                st.ties[k] = {start, vel};
                continue;
            }
            // Staccato is tested first and wins over tenuto; either of them replaces the gate of
            // the track.
            int gate = a.staccato ? 45 : a.tenuto ? 100
                                                  : st.gate;
            // The gate shortens only the last part of a tie. A quarter of 480 ticks at gate 92
            // sounds for 441; tied to a quarter before it, for 441 + 480 = 921. At least one tick
            // is kept, so on and off never fall together.
            long sounding = std::max(1L, (end - st.tick) * gate / 100) + (st.tick - start);
            st.out->events.push_back(MidiEvent{start, 2, {std::uint8_t(0x90 | ch), std::uint8_t(k), std::uint8_t(vel)}});
            // Written beside its note-on, so the events of a track are not in tick order. The
            // middle number is 0 for note-offs, 1 for controls and 2 for note-ons.
            st.out->events.push_back(MidiEvent{start + sounding, 0, {std::uint8_t(0x80 | ch), std::uint8_t(k), 0}});
        }
        st.tick = end;
    }

    static std::vector<std::uint8_t> tempoEvent(double bpm)
    {
        // MIDI stores microseconds per quarter in three bytes: 120 gives 500000. The slowest tempo
        // allowed, 10, gives 6000000, which still fits.
        long us = std::lround(60000000.0 / bpm);
        return {0xFF, 0x51, 0x03, std::uint8_t(us >> 16), std::uint8_t(us >> 8), std::uint8_t(us)};
    }

    void finish()
    {
        // The longest track sets the length. The others must match it exactly, which catches a
        // missing bar that the bar lines inside a track cannot show.
        long endTick = 0;
        for (auto &[name, end] : m_trackEnds) endTick = std::max(endTick, end);
        for (auto &[name, end] : m_trackEnds)
            if (end != endTick)
                throw ScriptError(0, "track \"" + name + "\" ends at tick " + std::to_string(end)
                                         + ", the piece at " + std::to_string(endTick) + " (pad it with rests)");
        m_piece.endTick = endTick;
        m_piece.barTicks = barTicks();

        MidiTrack &cond = m_piece.tracks.front();
        int den = 0;
        // Counts the halvings down to 1, as the meter event wants the power of two: 4 gives 2 and
        // 8 gives 3.
        for (int d = m_meterDen; d > 1; d /= 2) ++den;
        cond.events.push_back(MidiEvent{0, 1, {0xFF, 0x58, 0x04, std::uint8_t(m_meterNum), std::uint8_t(den), 24, 8}});
        cond.events.push_back(MidiEvent{0, 1, tempoEvent(m_tempo)});
        // The changes were gathered track by track, so they may be out of order, and the sum below
        // needs rising ticks.
        std::stable_sort(m_tempoChanges.begin(), m_tempoChanges.end());
        for (auto &[tick, bpm] : m_tempoChanges) cond.events.push_back(MidiEvent{tick, 1, tempoEvent(bpm)});

        // Length in seconds through the tempo map, for the build log.
        double seconds = 0, bpm = m_tempo;
        long at = 0;
        for (auto &[tick, next] : m_tempoChanges) {
            // Adds the stretch before each change at the tempo that held until then. At 120 and
            // 480 ticks to the quarter, 960 ticks make one second.
            seconds += (tick - at) * 60.0 / (bpm * m_piece.ticksPerQuarter);
            at = tick;
            bpm = next;
        }
        seconds += (endTick - at) * 60.0 / (bpm * m_piece.ticksPerQuarter);
        m_piece.seconds = seconds;
    }

    Piece &m_piece;
    double m_tempo = 120;
    int m_meterNum = 4, m_meterDen = 4;
    std::map<std::string, std::vector<Token>> m_defs;
    std::vector<int> m_channels;
    std::vector<std::pair<std::string, long>> m_trackEnds;
    std::vector<std::pair<long, double>> m_tempoChanges;
};

} // namespace

// On success `error` is left untouched. On failure `piece` may already be cleared or half filled,
// so it must not be used. Only ScriptError is caught here; other exceptions, such as running out
// of memory, reach the caller.
bool parseNoteScript(const std::string &text, const std::string &fileName, Piece &piece, std::string &error)
{
    try {
        Builder(piece).run(tokenize(text));
        return true;
    } catch (const ScriptError &e) {
        error = fileName + ":" + (e.line > 0 ? std::to_string(e.line) + ":" : std::string()) + " " + e.what();
        return false;
    }
}

} // namespace midiwrite
