#pragma once
// The real services of the seam that Qt gives: message boxes, timers, the
// clock's random numbers, starting programs, file dialogs, this process and
// the player's settings file. Sound and the voice are the audio and speech
// rooms'; the program start puts them all together (start/RealPlatform.h).

#include "platform/Platform.h"

#include <QStringList>
#include <memory>

namespace lim {

// Every service but `media` and `speech`. `arguments` are the program's
// command line; the first after the program's name is its saved game.
std::unique_ptr<Platform> makeRealServices(const QStringList &arguments);

} // namespace lim
