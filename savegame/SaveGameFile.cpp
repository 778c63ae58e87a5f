#include "SaveGameFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace lim::wsg {

ReadResult readFile(const QString &path)
{
    ReadResult result;
    if (QFileInfo(path).isDir()) {
        result.error = QStringLiteral("is a folder");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    // A file's size answers at once; devices and pipes report 0, so the read
    // below also stops one byte past the limit.
    if (file.size() > MaxFileSize) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        return result;
    }
    if (bytes.size() > MaxFileSize) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    result.status = ReadStatus::Read;
    result.lines = decodeLines(bytes);
    return result;
}

namespace {

// Why a save failed, in words a player can act on. The system's own text is
// kept only when none of the usual reasons fits.
QString saveFailureReason(const QString &path, const QString &systemText)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (file.isDir()) return QStringLiteral("под этим именем уже есть папка");
    if (!folder.isDir()) return QStringLiteral("такой папки нет");
    if (!folder.isWritable()) return QStringLiteral("в эту папку нельзя записывать");
    if (file.exists() && !file.isWritable()) return QStringLiteral("старый файл защищён от записи");
    return QStringLiteral("система не дала записать файл: %1").arg(systemText);
}

} // namespace

bool writeFile(const QString &path, const Lines &lines, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error) *error = why;
        return false;
    };
    QSaveFile file(path);
    // The fallback would write straight into the old file: exactly what must not happen.
    file.setDirectWriteFallback(false);
    // Unbuffered, so a short write (a full disk) shows in write()'s count: a
    // buffered QSaveFile flushes at commit, loses the shortfall there and
    // commits the cut-off file as if all went well.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(saveFailureReason(path, file.errorString()));
    const QByteArray bytes = encodeLines(lines);
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        file.cancelWriting();
        return fail(written < 0 ? saveFailureReason(path, file.errorString())
                                : QStringLiteral("на диске не хватает места"));
    }
    if (!file.commit()) return fail(saveFailureReason(path, file.errorString()));
    return true;
}

QString formatMessage()
{
    return QStringLiteral("Файл имеет неверный формат!");
}

QString cannotOpenMessage(const QString &path)
{
    return QStringLiteral("Не удаётся открыть файл\n%1").arg(QDir::toNativeSeparators(path));
}

QString cannotSaveMessage(const QString &path)
{
    return QStringLiteral("Не удаётся сохранить игру в файл\n%1")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace lim::wsg
