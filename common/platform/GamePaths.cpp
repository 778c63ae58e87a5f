/*
 * Finds files from game-style paths by walking the folders one name at a time, and remembers the
 * folder the program was started in. Program lookup builds on the same walk and adds a second try
 * without the ".exe" ending. An empty string means not found throughout.
 */
#include "platform/GamePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace lim {

namespace {

// Finds `name` in `dir` without regard to case; exact match wins.
QString matchEntry(const QDir &dir, const QString &name)
{
    // Passed through as they are, because the listing below leaves both out.
    if (name == "." || name == "..")
        return name;
    if (dir.exists(name))
        return name;
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

QString resolve(const QString &gamePath, const QString &base)
{
    QString path = gamePath;
    path.replace('\\', '/');
    if (path.isEmpty())
        return {};
    // An absolute path starts at the root and ignores `base`.
    QDir dir(QFileInfo(path).isAbsolute() ? QStringLiteral("/") : (base.isEmpty() ? QDir::currentPath() : base));
    const QStringList parts = path.split('/', Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        const QString found = matchEntry(dir, parts[i]);
        if (found.isEmpty())
            return {};
        // The last name may be a file or a folder; every earlier one must be a folder that can be
        // entered. For "..\Music\MusLvl2.mid" that means two steps down the loop before the file
        // is matched.
        if (i == parts.size() - 1) {
            const QString full = QDir::cleanPath(dir.absoluteFilePath(found));
            return QFileInfo::exists(full) ? full : QString();
        }
        if (!dir.cd(found))
            return {};
    }
    // Reached only when the path holds nothing but slashes.
    return {};
}

} // namespace

QString resolveGamePath(const QString &gamePath, const QString &base)
{
    return resolve(gamePath, base);
}

QString resolveProgramPath(const QString &gamePath, const QString &base)
{
    QString found = resolve(gamePath, base);
    // A folder that happens to bear the program's name does not count.
    if (!found.isEmpty() && QFileInfo(found).isFile())
        return found;
    if (gamePath.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        return resolve(gamePath.left(gamePath.size() - 4), base);
    return {};
}

namespace {
QString &startedIn()
{
    static QString folder;
    return folder;
}
} // namespace

void enterProgramDirectory()
{
    // Must be read before the working directory changes; a later call keeps the first value.
    if (startedIn().isEmpty()) startedIn() = QDir::currentPath();
    QDir::setCurrent(QCoreApplication::applicationDirPath());
}

QString startDirectory()
{
    return startedIn().isEmpty() ? QDir::currentPath() : startedIn();
}

} // namespace lim
