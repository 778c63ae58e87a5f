#pragma once
// What the reading voice is given for a text the game shows: the same words,
// shaped so that a speech engine reads them as a person would.

#include <QString>

namespace lim {

QString spokenText(const QString &shown);

} // namespace lim
