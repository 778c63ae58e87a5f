#include "AnimUnit.h"

#include <QDir>
#include <QFileInfo>

namespace ep1 {

TAnimation::TAnimation()
{
    // Every embedded picture is known by its file name: ":/ep1/hero/upright.svg"
    // is "upright". Pictures are rendered on first use only.
    const QStringList folders = {"hero", "icons", "scenes", "dialogs", "sprites", "items"};
    for (const QString &folder : folders) {
        const QDir dir(QStringLiteral(":/ep1/") + folder);
        for (const QFileInfo &f : dir.entryInfoList({"*.svg"}, QDir::Files))
            add(f.completeBaseName(), f.filePath());
    }
}

} // namespace ep1
