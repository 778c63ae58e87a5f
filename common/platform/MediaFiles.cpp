#include "platform/MediaFiles.h"

#include <stdexcept>

namespace lim {

std::unique_ptr<MediaPlayer> openMediaFile(Media &media, const QString &gamePath)
{
    auto player = media.createPlayer();
    if (!player->open(gamePath)) {
        // Our words first, then the media device's reason when it gives one.
        QString text = QStringLiteral("Не удаётся открыть файл %1").arg(gamePath);
        if (const QString reason = player->errorString(); !reason.isEmpty()) text += QLatin1Char('\n') + reason;
        throw std::runtime_error(text.toStdString());
    }
    return player;
}

} // namespace lim
