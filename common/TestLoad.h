#pragma once
// LIMBASTO_TEST_LOAD=<file>: a test entry, off unless the variable is set.
// Once the game is up, the program opens its save/load dialog and presses the
// load button "Загрузить игру"; the open-file dialog answers <file> at once
// instead of showing itself. Everything after that is the program's own: the
// check, the restore, or the hand-over to the other episode and its own end.
// The chain test drives the real programs through it.
//
// The variable is taken out of the environment when the entry is armed, so a
// program started by the hand-over begins as it would for a player.

#include <QString>
#include <functional>

class QAbstractButton;
class QObject;

namespace lim {

struct Platform;

// The name of the environment variable.
inline constexpr char TestLoadVariable[] = "LIMBASTO_TEST_LOAD";

// Call once the program's game is up. `openDialog` opens the save/load dialog
// modally, as its menu item does; `loadButton` is that dialog's load button.
// Does nothing when the variable is not set; returns whether it armed.
bool armTestLoad(Platform &platform, QObject *context, std::function<void()> openDialog,
                 QAbstractButton *loadButton);

} // namespace lim
