/*
 * Opens a game-style path in a new player, or throws, so callers never get an unopened one.
 */
#include "MediaFiles.h"

#include <stdexcept>

namespace lim {

std::unique_ptr<MediaPlayer> openMediaFile(Media &media, const QString &gamePath)
{
    auto player = media.createPlayer();
    if (!player->open(gamePath))
        throw std::runtime_error(QStringLiteral("Не удаётся открыть файл %1").arg(gamePath).toStdString());
    return player;
}

} // namespace lim
