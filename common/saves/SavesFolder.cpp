#include "saves/SavesFolder.h"

#include "platform/GamePaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace lim {

QString playerSavesFolder()
{
    // GenericDataLocation is $XDG_DATA_HOME, or ~/.local/share when it is unset.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/limbasto/Saves");
}

namespace {

// Why a folder could not be made: what the nearest existing part of its path is.
QString folderFailureReason(const QString &folder)
{
    QString part = QDir::cleanPath(QDir(folder).absolutePath());
    while (!QFileInfo::exists(part) && !QFileInfo(part).isSymLink()) {
        const QString up = QFileInfo(part).absolutePath();
        if (up == part) break;
        part = up;
    }
    const QFileInfo in(part);
    const QString name = QDir::toNativeSeparators(part);
    if (!in.isDir()) return QStringLiteral("на месте папки %1 лежит файл").arg(name);
    if (!in.isWritable()) return QStringLiteral("в папку %1 нельзя записывать").arg(name);
    return QStringLiteral("система не дала создать папку");
}

} // namespace

bool makeSavesFolder(const QString &folder, QString *why)
{
    if (QFileInfo(folder).isDir() || QDir().mkpath(folder)) return true;
    if (why) *why = folderFailureReason(folder);
    return false;
}

QStringList copyOldSaves(const QString &oldSaves, const QString &folder)
{
    QStringList copied;
    const QString from = resolveGamePath(oldSaves);
    if (from.isEmpty() || !QFileInfo(from).isDir()) return copied;
    const QString fromReal = QFileInfo(from).canonicalFilePath();
    const QString toReal = QFileInfo(folder).canonicalFilePath();
    if (!toReal.isEmpty() && (toReal == fromReal || toReal.startsWith(fromReal + QLatin1Char('/'))))
        return copied; // the player's folder is the old one, or inside it

    // The whole list first: the copies must not be met again on the way.
    QStringList names;
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // A named pipe or a device would make the start wait for a writer.
        if (it.fileInfo().isFile()) names << QDir(from).relativeFilePath(it.filePath());
    }
    for (const QString &name : names) {
        const QString source = QDir(from).filePath(name);
        const QString target = QDir(folder).filePath(name);
        // The player's own file of that name is theirs, whatever it holds.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) continue;
        if (!makeSavesFolder(QFileInfo(target).absolutePath()) || !QFile::copy(source, target)) continue;
        // A copy from a read-only game folder must still be the player's to overwrite,
        // and keeps the date the game was saved on.
        QFile copy(target);
        copy.setPermissions(copy.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (copy.open(QIODevice::ReadWrite))
            copy.setFileTime(QFileInfo(source).lastModified(), QFileDevice::FileModificationTime);
        copied << name;
    }
    return copied;
}

} // namespace lim
