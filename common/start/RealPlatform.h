#pragma once
// The platform a program plays on: Qt's services, the synthesiser and the
// effects in one audio output, and the reading voice through the same output.

#include "platform/Platform.h"

#include <QStringList>
#include <memory>

namespace lim {

// `arguments` are the program's command line; the first after the program's
// name is its saved game.
std::unique_ptr<Platform> makeRealPlatform(const QStringList &arguments);

} // namespace lim
