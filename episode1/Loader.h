#pragma once
// Zari's start: the loader `TForm5` stays on screen while the sixteen windows
// of the program are created, then the newspaper takes over.

#include "windows/LoaderWindow.h"

namespace ep1 {

class TForm5 : public lim::LoaderWindow {
    Q_OBJECT
public:
    // Sixteen modules on a bar that runs to 17, so the bar never quite fills.
    static constexpr int Range = 17;
    TForm5();
};

// The whole program: its start, the loader, the newspaper and the event loop.
int runZari(int argc, char **argv);

} // namespace ep1
