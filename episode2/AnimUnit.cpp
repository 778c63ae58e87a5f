#include "AnimUnit.h"

#include <QDir>
#include <QFileInfo>

namespace ep2 {

TAnimation::TAnimation()
{
    // Every embedded picture is known by its file name: ":/ep2/hero/upright.svg"
    // is "upright". Pictures are rendered on first use only.
    const QStringList folders = {"hero", "icons", "sprites", "items", "scenes"};
    for (const QString &folder : folders) {
        const QDir dir(QStringLiteral(":/ep2/") + folder);
        for (const QFileInfo &f : dir.entryInfoList({"*.svg"}, QDir::Files))
            add(f.completeBaseName(), f.filePath());
    }
}

} // namespace ep2
