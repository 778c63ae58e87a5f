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
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(file.errorString());
    const QByteArray bytes = encodeLines(lines);
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        file.cancelWriting();
        return fail(written < 0 ? file.errorString()
                                : QStringLiteral("only %1 of %2 bytes could be written").arg(written).arg(bytes.size()));
    }
    if (!file.commit()) return fail(file.errorString());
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
