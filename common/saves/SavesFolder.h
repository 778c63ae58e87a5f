#pragma once
// The player's saves folder: where both scene episodes keep their games,
// made when it is first needed, and the games an older build left in the
// game folder.

#include <QString>
#include <QStringList>

namespace lim {

// Where both episodes keep saved games: the player's own data folder
// ($XDG_DATA_HOME/limbasto/Saves, ~/.local/share/limbasto/Saves by default),
// so a rebuilt or installed read-only game never takes them along. The game's
// "Saves" and "..\Saves" mean this folder. It is not made here.
QString playerSavesFolder();

// Makes `folder` if it is missing. When it cannot be made, returns false and
// says why in Russian in `why`.
bool makeSavesFolder(const QString &folder, QString *why = nullptr);

// Games saved before they moved to the player's folder: every file in the
// game folder's old `oldSaves` (a game-style path, "Saves" or "..\Saves")
// that `folder` does not hold yet is copied there. Nothing is moved,
// overwritten or deleted; a missing or unreadable old folder copies nothing.
// Returns the copied files' names relative to `folder`.
QStringList copyOldSaves(const QString &oldSaves, const QString &folder);

} // namespace lim
