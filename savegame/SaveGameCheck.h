#pragma once
// Checking a line buffer before anything of it reaches the game, and the two
// rules that decide what a program does with a file it was given.

#include "SaveGameLines.h"
#include "TerminalLanguage.h"

#include <QString>

namespace lim::wsg {

struct Verdict {
    bool accepted = false;
    int line = -1;         // the first line that failed; -1 when accepted or the file as a whole failed
    QString reason;        // for the checker tool and logs; the player sees formatMessage()
    QString reasonRussian; // the same for the checker under a Russian locale

    QString reasonIn(Language language) const { return language == Language::Russian ? reasonRussian : reason; }

    static Verdict accept() { return {true, -1, {}, {}}; }
};

// The three tests of one layout, in this order:
//  1. integer test: every number and flag line must be a decimal integer; the
//     first that is not stops the check;
//  2. name test: line 0 must be one of the layout's scene names, exactly;
//  3. range test: every number and flag line must lie in its range.
// A rejection names the first line that failed.
// Line 23 (the tag) is not examined.
Verdict validate(Layout layout, const Lines &lines);

enum class LoadAction {
    Restore,  // own layout, all tests passed
    HandOver, // the other layout: pass the file, unchecked, to the other episode
    Reject,   // show the format message
};

struct LoadDecision {
    LoadAction action = LoadAction::Reject;
    Verdict verdict; // the tests' answer; empty for a hand-over, which is not checked
};

// The load button of the program that owns `own`: line 23 must name a layout;
// a file of the other layout is handed over without any check; a file of its
// own layout is validated.
LoadDecision loadButtonRule(Layout own, const Lines &lines);

// The command-line reader of the program that owns `own`: its own layout's
// tests only, the tag is not looked at. A file of the other layout fails them.
Verdict commandLineRule(Layout own, const Lines &lines);

} // namespace lim::wsg
