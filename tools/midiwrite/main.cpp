// midiwrite SCRIPT OUT.mid - writes one note script as a Standard MIDI File.
#include "NoteScript.h"
#include "SmfWriter.h"

#include <cstdio>
#include <fstream>
#include <sstream>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: midiwrite SCRIPT OUT.mid\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "midiwrite: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    // An empty script sets failbit on text, yet text.str() still gives the parser an empty string.
    text << in.rdbuf();

    midiwrite::Piece piece;
    std::string error;
    // Nothing is written unless the script parses. writeSmf takes the tracks by value, so
    // piece.tracks is intact for the summary below.
    if (!midiwrite::parseNoteScript(text.str(), argv[1], piece, error)
        || !midiwrite::writeSmf(argv[2], piece.ticksPerQuarter, piece.tracks, piece.endTick, error)) {
        std::fprintf(stderr, "midiwrite: %s\n", error.c_str());
        // Reached after a parse error too, so an output from an earlier run is removed as well.
        std::remove(argv[2]);
        return 1;
    }
    std::printf("midiwrite: %s: %zu tracks, %.2f bars, %.2f s\n", argv[2], piece.tracks.size(),
                double(piece.endTick) / double(piece.barTicks), piece.seconds);
    return 0;
}
