#pragma once
// Data paths are written the way the game writes them ("..\Music\MusLvl2.mid",
// "Exes\Zelvo.exe"). These helpers find such a path on the running system:
// backslashes become separators, every name is matched without regard to
// letter case, and a program name ending in ".exe" also finds the program
// without the ending.

#include <QString>
#include <QStringList>

namespace lim {

// Resolves a game-style path against `base` (the working directory when empty).
// Returns the existing file's absolute path, or an empty string when nothing matches.
QString resolveGamePath(const QString &gamePath, const QString &base = {});

// Same, for a program to start: "Trindle.exe" finds "Trindle" as well.
QString resolveProgramPath(const QString &gamePath, const QString &base = {});

// Makes the folder that holds the running program the working directory.
void enterProgramDirectory();

// The folder the program was started from, before it entered its own; a path
// the player gave on the command line is relative to it.
QString startDirectory();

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
