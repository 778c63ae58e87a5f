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

} // namespace lim
