#pragma once
// Files a test reads and writes the way the player's games lie on disk: the
// player's own saves folder, made fresh for one test, and whole-file reads
// and writes of saved games.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace limtest {

// A fresh player's data folder (XDG_DATA_HOME) for as long as it lives. Made
// before the game: the dialogs learn the folder when they are created.
struct PlayersFolder {
    QTemporaryDir home;
    const QByteArray was = qgetenv("XDG_DATA_HOME");
    PlayersFolder() { qputenv("XDG_DATA_HOME", home.path().toUtf8()); }
    ~PlayersFolder() { qputenv("XDG_DATA_HOME", was); }
    QString saves() const { return home.filePath(QStringLiteral("limbasto/Saves")); }
    QString inSaves(const QString &name) const { return QDir(saves()).filePath(name); }
};

// A saved game's bytes: its lines, each ended by CR LF.
inline QByteArray bytesOf(const QStringList &lines)
{
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes `bytes` as the whole file, making its folder first.
inline void writeAll(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace limtest
