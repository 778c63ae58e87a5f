#pragma once
// The help text of the two scene episodes: the story in brief and how to play.
// Only the author's credit line differs between the programs.

#include <QStringList>

namespace lim {

QStringList sceneHelpLines(const QString &credit);

} // namespace lim
