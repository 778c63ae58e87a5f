#pragma once
// The save and open dialogs of both programs. The options beyond these fields
// are the same in both programs (a save asks before overwriting and needs an
// existing folder; neither dialog changes the working directory), so the dialog
// service applies them by kind.

#include "../common/Platform.h"
#include "SaveGameLayout.h"

namespace lim::wsg {

struct GameFileDialogs {
    FileDialogSettings save;
    FileDialogSettings open;
};

// The dialogs of the program that writes `layout`: Type_2 for Episode 2,
// Type_1 for Episode 1.
GameFileDialogs fileDialogs(Layout layout);

} // namespace lim::wsg
