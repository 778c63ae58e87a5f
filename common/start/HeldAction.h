#pragma once
// What the player holds, `CursorMode` (an action or an item in the hand),
// carried across a restart at a new scale as an option after the automatic
// save on the command line ("--hand=5"): the saved game has no line for it.
// Each program takes it back only into the game that file restored, and only
// as the player could have it there, so an option typed by hand or left in a
// launcher can do no more than the player's own clicks.

#include <QString>
#include <QStringList>

namespace lim {

inline constexpr const char *HandOption = "--hand=";

QString handArgument(int cursorMode);
// The mode the option among `arguments` names; -1 when there is none or it
// names no byte.
int handFromArguments(const QStringList &arguments);

} // namespace lim
