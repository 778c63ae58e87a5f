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

// Why a file could not be read or written, in Russian for the player and in
// English for the checker under another locale.
struct Reason {
    QString russian;
    QString english;
    bool isEmpty() const { return russian.isEmpty(); }
};

Reason invalidName()
{
    return {QStringLiteral("в имени файла есть недопустимые знаки"),
            QStringLiteral("the file name holds characters that are not allowed")};
}

Reason noSuchFolder()
{
    return {QStringLiteral("такой папки нет"), QStringLiteral("no such folder")};
}

Reason aFolder()
{
    return {QStringLiteral("это папка, а не файл"), QStringLiteral("it is a folder, not a file")};
}

Reason folderInTheWay()
{
    return {QStringLiteral("под этим именем уже есть папка"), QStringLiteral("a folder of that name is already there")};
}

Reason unreadable()
{
    return {QStringLiteral("этот файл нельзя читать"), QStringLiteral("this file may not be read")};
}

Reason unwritableFolder()
{
    return {QStringLiteral("в эту папку нельзя записывать"), QStringLiteral("this folder may not be written to")};
}

Reason diskFull()
{
    return {QStringLiteral("на диске не хватает места"), QStringLiteral("the disk is full")};
}

Reason tooManyFiles()
{
    return {QStringLiteral("открыто слишком много файлов"), QStringLiteral("too many files are open")};
}

// No system takes a name with a null character; Qt would cut the name there
// and write to another file.
bool cutShort(const QString &path)
{
    return path.contains(QChar(0));
}

// The usual reasons by the system's error number; empty when none fits.
Reason reasonOfError(int code, Access access)
{
    const bool reading = access == Access::Read;
    switch (code) {
    case ENOENT:
        return reading ? Reason{QStringLiteral("такого файла нет"), QStringLiteral("no such file")} : noSuchFolder();
    case ENOTDIR:
        return noSuchFolder();
    case EISDIR:
        return reading ? aFolder() : folderInTheWay();
    case EACCES:
    case EPERM:
        return reading ? unreadable() : unwritableFolder();
    case EROFS:
        return {QStringLiteral("диск защищён от записи"), QStringLiteral("the disk is write-protected")};
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return diskFull();
    case ENAMETOOLONG:
        return {QStringLiteral("слишком длинное имя файла"), QStringLiteral("the file name is too long")};
    case EINVAL:
    case EILSEQ:
        return invalidName();
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
        return {QStringLiteral("файл занят другой программой"), QStringLiteral("another program holds the file")};
    case EIO:
        return reading ? Reason{QStringLiteral("ошибка чтения с диска"), QStringLiteral("the disk could not be read")}
                       : Reason{QStringLiteral("ошибка записи на диск"), QStringLiteral("the disk could not be written")};
    case EMFILE:
    case ENFILE:
        return tooManyFiles();
    default:
        return {};
    }
}

// Why a file could not be read or written, in words a player can act on: what
// the folder and the file say first, then the system's error number, then
// Qt's kind of error. The system's own text is kept only when nothing fits.
Reason failureReason(const QString &path, Access access, int code, const QFileDevice &device)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (access == Access::Read) {
        if (file.isDir()) return aFolder();
        if (!folder.isDir()) return noSuchFolder();
    } else {
        if (file.isDir()) return folderInTheWay();
        if (!folder.isDir()) return noSuchFolder();
        if (!folder.isWritable()) return unwritableFolder();
        if (file.exists() && !file.isWritable())
            return {QStringLiteral("старый файл защищён от записи"), QStringLiteral("the old file is write-protected")};
    }
    if (const Reason known = reasonOfError(code, access); !known.isEmpty()) return known;
    switch (device.error()) {
    case QFileDevice::ResourceError:
        // Qt's word for a full disk when writing, for too many open files when opening.
        if (access == Access::Write && device.isOpen()) return diskFull();
        return tooManyFiles();
    case QFileDevice::PermissionsError:
        return access == Access::Read ? unreadable() : unwritableFolder();
    default:
        break;
    }
    const QString system = device.errorString();
    return access == Access::Read
             ? Reason{QStringLiteral("система не дала прочитать файл: %1").arg(system),
                      QStringLiteral("the system would not let the file be read: %1").arg(system)}
             : Reason{QStringLiteral("система не дала записать файл: %1").arg(system),
                      QStringLiteral("the system would not let the file be written: %1").arg(system)};
}

ReadResult cannotRead(const Reason &why)
{
    ReadResult result;
    result.error = why.russian;
    result.errorEnglish = why.english;
    return result;
}

} // namespace

ReadResult readFile(const QString &path)
{
    if (cutShort(path)) return cannotRead(invalidName());
    if (QFileInfo(path).isDir()) return cannotRead(aFolder());
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) return cannotRead(failureReason(path, Access::Read, systemError(), file));
    ReadResult result;
    // A file's size answers at once; devices and pipes report 0, so the read
    // below also stops one byte past the limit.
    if (file.size() > MaxFileSize) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    errno = 0;
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError) return cannotRead(failureReason(path, Access::Read, systemError(), file));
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
    if (cutShort(path)) return fail(invalidName().russian);
    QSaveFile file(path);
    const auto failed = [&](int code) { return fail(failureReason(path, Access::Write, code, file).russian); };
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
        return written < 0 ? failed(code) : fail(diskFull().russian);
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
