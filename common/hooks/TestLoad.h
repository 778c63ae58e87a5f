#pragma once
// LIMBASTO_TEST_LOAD=<file>: a test entry, off unless the variable is set.
// Once the game is up, the program opens its save/load dialog and presses the
// load button "Загрузить игру"; the open-file dialog answers <file> at once
// instead of showing itself. Everything after that is the program's own: the
// check, the restore, or the hand-over to the other episode and its own end.
// The chain test drives the real programs through it.
//
// LIMBASTO_TEST_SAVE=<name>: the same for the save button "Сохранить игру";
// the save-file dialog answers <name> in the folder it opens in, as a player
// who types the name there. The install test saves a game through it.
//
// LIMBASTO_TEST_ANSWER_BOXES=1: every message box is answered with its button
// as soon as it shows; LIMBASTO_SMOKE_REPORT logs what it said. The test of
// "Продолжить игру" goes past a box at start so.
//
// The variables are taken out of the environment when the entry is armed, so a
// program started by the hand-over begins as it would for a player.

#include <QString>
#include <functional>

class QAbstractButton;
class QObject;

namespace lim {

struct Platform;

// The names of the environment variables.
inline constexpr char TestLoadVariable[] = "LIMBASTO_TEST_LOAD";
inline constexpr char TestSaveVariable[] = "LIMBASTO_TEST_SAVE";

// Call once the program's game is up. `openDialog` opens the save/load dialog
// modally, as its menu item does; `loadButton` is that dialog's load button,
// and its save button is the one named "SaveButton" in the same window.
// Does nothing when neither variable is set; returns whether it armed. With
// both set, the load entry wins.
bool armTestLoad(Platform &platform, QObject *context, std::function<void()> openDialog,
                 QAbstractButton *loadButton);

} // namespace lim
