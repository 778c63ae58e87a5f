#pragma once
// The player's settings file: one file in the player's config folder
// ($XDG_CONFIG_HOME/limbasto/limbasto.conf), shared by the three programs, so
// that what is chosen in one episode holds in the next.

#include "platform/Platform.h"

#include <memory>

namespace lim {

QString settingsFilePath();
std::unique_ptr<Settings> makeFileSettings();

} // namespace lim
