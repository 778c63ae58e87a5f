#pragma once
// Opening the media files a program needs from its start to its end.

#include "platform/Platform.h"

#include <memory>

namespace lim {

// A player with the file open ("..\Music\MusLvl2.mid"); throws
// std::runtime_error naming the file, and the device's reason when it gives
// one, when it cannot be opened.
std::unique_ptr<MediaPlayer> openMediaFile(Media &media, const QString &gamePath);

} // namespace lim
