#pragma once
// Our note scripts: a small text format for writing tunes by hand.
//
//   tempo 112                 # quarter notes per minute at the start
//   meter 4/4                 # bar length; '|' inside a track checks a bar line
//   def groove { (kick hat)/8 hat (snare hat) hat }     # a named phrase, used as $groove
//   track "Melody" channel 0 program 73 volume 100 pan 64 reverb 40 {
//     v90 C5/4 E5/8 G5 | (C5 E5 G5)/2. r/4 | { A4/8' B4' }x2 C5/2 |
//   }
//
// Notes are a letter, accidentals (# or b) and an octave (C4 = middle C).
// A duration follows as /D (a 1/D note), dots add half again, *N multiplies:
// /4 quarter, /8. dotted eighth, /12 eighth-note triplet, /1*2 two whole notes.
// Without a duration a note keeps the previous one. After the duration:
// ' staccato, _ full length, > accent, ~ tie into the next note of that pitch.
// (..) sounds notes together; r is a rest; drums have names (kick, snare, hat...).
// In a track: vN velocity, gate=N percent of the note that sounds, tempo=N,
// prog=N, ccN=V, tr=N transpose in semitones; { ... }xN repeats. A '#' that
// starts a word begins a comment to the end of the line.

#include "SmfWriter.h"

#include <string>
#include <vector>

namespace midiwrite {

struct Piece {
    int ticksPerQuarter = 480;
    std::vector<MidiTrack> tracks; // the conductor first
    long endTick = 0;
    long barTicks = 0;
    double seconds = 0;
};

// Returns false and fills `error` ("file:line: what") when the script is wrong.
bool parseNoteScript(const std::string &text, const std::string &fileName, Piece &piece,
                     std::string &error);

} // namespace midiwrite
