// Where saved games live: the player's data folder, made when first needed,
// and the games left in the game folder's old Saves copied over at start
// without losing or changing anything on either side.

#include "saves/SavesFolder.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

using Files = QMap<QString, QByteArray>;

void writeAll(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QFileInfo(path).dir().mkpath(QStringLiteral(".")));
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Every regular file under `folder`, by its path inside it.
Files filesIn(const QString &folder)
{
    Files files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (!it.fileInfo().isFile()) continue;
        QFile f(it.filePath());
        if (f.open(QIODevice::ReadOnly)) files[QDir(folder).relativeFilePath(it.filePath())] = f.readAll();
    }
    return files;
}

// Sets an environment variable for as long as it lives.
class EnvSet {
public:
    EnvSet(const char *name, const QByteArray &value) : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_was(qgetenv(name))
    {
        if (value.isNull()) qunsetenv(name);
        else qputenv(name, value);
    }
    ~EnvSet()
    {
        if (m_had) qputenv(m_name, m_was);
        else qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_was;
};

} // namespace

class SavesFolderTest : public QObject {
    Q_OBJECT
private slots:
    void playersFolder_data();
    void playersFolder();
    void folderThatCannotBeMade();
    void oldSavesCopied_data();
    void oldSavesCopied();
};

void SavesFolderTest::playersFolder_data()
{
    QTest::addColumn<QString>("dataHome"); // null: unset
    QTest::addColumn<QString>("expected"); // under the temporary home
    QTest::newRow("XDG_DATA_HOME set") << "Мои данные; \"x\""
                                       << "Мои данные; \"x\"/limbasto/Saves";
    QTest::newRow("XDG_DATA_HOME unset") << QString() << ".local/share/limbasto/Saves";
}

void SavesFolderTest::playersFolder()
{
    QFETCH(QString, dataHome);
    QFETCH(QString, expected);
    QTemporaryDir home;
    EnvSet h("HOME", home.path().toUtf8());
    EnvSet d("XDG_DATA_HOME", dataHome.isNull() ? QByteArray() : home.filePath(dataHome).toUtf8());
    const QString folder = lim::playerSavesFolder();
    QCOMPARE(folder, home.filePath(expected));
    QVERIFY(!QFileInfo::exists(folder)); // not made by asking

    QString why;
    QVERIFY(lim::makeSavesFolder(folder, &why));
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(why.isEmpty());
    QVERIFY(lim::makeSavesFolder(folder)); // already there
}

void SavesFolderTest::folderThatCannotBeMade()
{
    // A file stands where a folder of the path should be (root is stopped by it too).
    QTemporaryDir home;
    writeAll(home.filePath("limbasto"), "not a folder");
    const QString folder = home.filePath("limbasto/Saves");
    QString why;
    QVERIFY(!lim::makeSavesFolder(folder, &why));
    QCOMPARE(why, QStringLiteral("на месте папки %1 лежит файл").arg(QDir::toNativeSeparators(home.filePath("limbasto"))));
    QVERIFY(QFileInfo(home.filePath("limbasto")).isFile());
}

void SavesFolderTest::oldSavesCopied_data()
{
    QTest::addColumn<QString>("oldFolder"); // its name in the game folder; empty: none
    QTest::addColumn<QString>("runIn");     // the running program's folder in the game folder
    QTest::addColumn<QString>("gamePath");  // how the program names the old folder
    QTest::addColumn<Files>("old");
    QTest::addColumn<Files>("players"); // already in the player's folder; null map: no folder
    QTest::addColumn<QStringList>("copied");
    QTest::addColumn<Files>("after"); // the player's folder afterwards; empty: not made

    const Files two{{"у озера.sg1", "lake\r\n"}, {"лилия.wsg", "ek_Lily\r\n"}};
    // clang-format off
    QTest::newRow("only in the old folder, Zari")
        << "Saves" << "." << "Saves" << two << Files() << QStringList{"лилия.wsg", "у озера.sg1"} << two;
    QTest::newRow("only in the old folder, Zelvo in Exes")
        << "Saves" << "Exes" << "..\\Saves" << two << Files() << QStringList{"лилия.wsg", "у озера.sg1"} << two;
    QTest::newRow("old folder in other letters")
        << "saves" << "Exes" << "..\\Saves" << two << Files() << QStringList{"лилия.wsg", "у озера.sg1"} << two;
    QTest::newRow("in both: the player's new one stays")
        << "Saves" << "." << "Saves" << Files{{"a.wsg", "old"}, {"b.wsg", "b"}} << Files{{"a.wsg", "new"}}
        << QStringList{"b.wsg"} << Files{{"a.wsg", "new"}, {"b.wsg", "b"}};
    QTest::newRow("a game in a folder of its own")
        << "Saves" << "." << "Saves" << Files{{"Маша/a.wsg", "a"}} << Files()
        << QStringList{"Маша/a.wsg"} << Files{{"Маша/a.wsg", "a"}};
    QTest::newRow("every one copied already")
        << "Saves" << "." << "Saves" << two << two << QStringList() << two;
    QTest::newRow("no old folder") << QString() << "." << "Saves" << Files() << Files() << QStringList() << Files();
    QTest::newRow("old folder empty: the player's is not made")
        << "Saves" << "." << "Saves" << Files() << Files() << QStringList() << Files();
    // clang-format on
}

void SavesFolderTest::oldSavesCopied()
{
    QFETCH(QString, oldFolder);
    QFETCH(QString, runIn);
    QFETCH(QString, gamePath);
    QFETCH(Files, old);
    QFETCH(Files, players);
    QFETCH(QStringList, copied);
    QFETCH(Files, after);

    QTemporaryDir game;
    QTemporaryDir home;
    const QString folder = home.filePath("limbasto/Saves");
    QVERIFY(QDir(game.path()).mkpath(runIn));
    if (!oldFolder.isEmpty()) QVERIFY(QDir(game.path()).mkpath(oldFolder));
    const QString oldPath = game.filePath(oldFolder);
    const QDateTime savedOn = QDateTime::currentDateTime().addDays(-400);
    for (auto f = old.cbegin(); f != old.cend(); ++f) {
        const QString path = QDir(oldPath).filePath(f.key());
        writeAll(path, f.value());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(savedOn, QFileDevice::FileModificationTime));
        // A game folder installed read-only.
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    for (auto f = players.cbegin(); f != players.cend(); ++f) writeAll(QDir(folder).filePath(f.key()), f.value());
#ifdef Q_OS_UNIX
    // A named pipe nobody writes to: reading it would hold the start forever.
    if (!oldFolder.isEmpty()) QCOMPARE(mkfifo(QFile::encodeName(QDir(oldPath).filePath("pipe.wsg")).constData(), 0644), 0);
#endif

    const QString was = QDir::currentPath();
    QVERIFY(QDir::setCurrent(game.filePath(runIn)));
    QStringList got = lim::copyOldSaves(gamePath, folder);
    QDir::setCurrent(was);

    got.sort();
    QCOMPARE(got, copied);
    QCOMPARE(filesIn(folder), after);
    QCOMPARE(QFileInfo::exists(folder), !after.isEmpty());
    if (!oldFolder.isEmpty()) QCOMPARE(filesIn(oldPath), old); // never moved or changed
    for (const QString &name : copied) {
        const QFileInfo copy(QDir(folder).filePath(name));
        QCOMPARE(copy.lastModified().toSecsSinceEpoch(), savedOn.toSecsSinceEpoch());
        QVERIFY2(copy.permissions() & QFileDevice::WriteOwner, "the player could not save over it");
    }

    // A second start has nothing more to copy.
    QVERIFY(QDir::setCurrent(game.filePath(runIn)));
    QCOMPARE(lim::copyOldSaves(gamePath, folder), QStringList());
    QDir::setCurrent(was);
}

QTEST_GUILESS_MAIN(SavesFolderTest)
#include "saves_folder.moc"
