#include "SaveGameFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace lim::wsg {

namespace {

enum class Access {
    Read,
    Write
};

// The system's number for the error of the call just made. Only POSIX systems
// keep it where Qt leaves it; elsewhere the other clues have to do.
int systemError()
{
#ifdef Q_OS_UNIX
    return errno;
#else
    return 0;
#endif
}

QString invalidName()
{
    return QStringLiteral("в имени файла есть недопустимые знаки");
}

// No system takes a name with a null character; Qt would cut the name there
// and write to another file.
bool cutShort(const QString &path)
{
    return path.contains(QChar(0));
}

// The usual reasons by the system's error number; empty when none fits.
QString reasonOfError(int code, Access access)
{
    const bool reading = access == Access::Read;
    switch (code) {
    case ENOENT:
        return reading ? QStringLiteral("такого файла нет") : QStringLiteral("такой папки нет");
    case ENOTDIR:
        return QStringLiteral("такой папки нет");
    case EISDIR:
        return reading ? QStringLiteral("это папка, а не файл") : QStringLiteral("под этим именем уже есть папка");
    case EACCES:
    case EPERM:
        return reading ? QStringLiteral("этот файл нельзя читать") : QStringLiteral("в эту папку нельзя записывать");
    case EROFS:
        return QStringLiteral("диск защищён от записи");
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("на диске не хватает места");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя файла");
    case EINVAL:
    case EILSEQ:
        return invalidName();
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
        return QStringLiteral("файл занят другой программой");
    case EIO:
        return reading ? QStringLiteral("ошибка чтения с диска") : QStringLiteral("ошибка записи на диск");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    default:
        return QString();
    }
}

// Why a file could not be read or written, in words a player can act on: what
// the folder and the file say first, then the system's error number, then
// Qt's kind of error. The system's own text is kept only when nothing fits.
QString failureReason(const QString &path, Access access, int code, const QFileDevice &device)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (access == Access::Read) {
        if (file.isDir()) return QStringLiteral("это папка, а не файл");
        if (!folder.isDir()) return QStringLiteral("такой папки нет");
    } else {
        if (file.isDir()) return QStringLiteral("под этим именем уже есть папка");
        if (!folder.isDir()) return QStringLiteral("такой папки нет");
        if (!folder.isWritable()) return QStringLiteral("в эту папку нельзя записывать");
        if (file.exists() && !file.isWritable()) return QStringLiteral("старый файл защищён от записи");
    }
    if (const QString known = reasonOfError(code, access); !known.isEmpty()) return known;
    switch (device.error()) {
    case QFileDevice::ResourceError:
        // Qt's word for a full disk when writing, for too many open files when opening.
        if (access == Access::Write && device.isOpen()) return QStringLiteral("на диске не хватает места");
        return QStringLiteral("открыто слишком много файлов");
    case QFileDevice::PermissionsError:
        return access == Access::Read ? QStringLiteral("этот файл нельзя читать")
                                      : QStringLiteral("в эту папку нельзя записывать");
    default:
        break;
    }
    return access == Access::Read ? QStringLiteral("система не дала прочитать файл: %1").arg(device.errorString())
                                  : QStringLiteral("система не дала записать файл: %1").arg(device.errorString());
}

} // namespace

ReadResult readFile(const QString &path)
{
    ReadResult result;
    if (cutShort(path)) {
        result.error = invalidName();
        return result;
    }
    if (QFileInfo(path).isDir()) {
        result.error = QStringLiteral("это папка, а не файл");
        return result;
    }
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = failureReason(path, Access::Read, systemError(), file);
        return result;
    }
    // A file's size answers at once; devices and pipes report 0, so the read
    // below also stops one byte past the limit.
    if (file.size() > MaxFileSize) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    errno = 0;
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        result.error = failureReason(path, Access::Read, systemError(), file);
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
    if (cutShort(path)) return fail(invalidName());
    QSaveFile file(path);
    const auto failed = [&](int code) { return fail(failureReason(path, Access::Write, code, file)); };
    // The fallback would write straight into the old file: exactly what must not happen.
    file.setDirectWriteFallback(false);
    // Unbuffered, so a short write (a full disk) shows in write()'s count: a
    // buffered QSaveFile flushes at commit, loses the shortfall there and
    // commits the cut-off file as if all went well.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(systemError());
    const QByteArray bytes = encodeLines(lines);
    errno = 0;
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        const int code = systemError();
        file.cancelWriting();
        return written < 0 ? failed(code) : fail(QStringLiteral("на диске не хватает места"));
    }
    // A name too long for the folder shows only here, when the file gets its name.
    errno = 0;
    if (!file.commit()) return failed(systemError());
    return true;
}

QString formatMessage()
{
    return QStringLiteral("Файл имеет неверный формат!");
}

QString cannotOpenMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Не удаётся открыть файл\n%1\n(%2)").arg(QDir::toNativeSeparators(path), reason);
}

QString cannotSaveMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Не удаётся сохранить игру в файл\n%1\n(%2)").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace lim::wsg
