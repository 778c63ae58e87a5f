// The game restarted at a new scale gives back what the player held: the
// action chosen on the icons, or the item taken out of the case. The saved
// game holds none of it; a value on the command line that the game could not
// have given does nothing.

#include "SceneEpisode.h"

#include "saves/AutoSave.h"
#include "start/HeldAction.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestHand : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    }
    void cleanup() { qunsetenv("XDG_DATA_HOME"); }

    void heldAcrossTheRestart_data()
    {
        QTest::addColumn<QString>("held"); // an action, or an item taken out of the case
        for (const char *action : {"walk", "look", "take", "talk"}) QTest::newRow(action) << action;
        for (const char *item : Episode::itemsToHold) QTest::newRow(item) << item;
    }
    void heldAcrossTheRestart()
    {
        QFETCH(QString, held);
        Episode::Fixture first;
        Episode::underWay(first);
        Episode::choose(first, held);
        const QStringList before = Episode::hand(first);

        QVERIFY(first.game.restartAtNewScale());
        QCOMPARE(first.fp.process->restarts.size(), 1);
        const QStringList arguments = first.fp.process->restarts.first();
        const QString autosave = lim::AutoSave::pathOf(Episode::layout);
        QCOMPARE(arguments.value(0), autosave);
        // The saved game is the one the game saves with nothing in the hand.
        const QByteArray file = contentsOf(autosave);
        Episode::choose(first, QStringLiteral("walk"));
        QVERIFY(first.game.autosave->saveNow().written);
        QCOMPARE(contentsOf(autosave), file);

        const auto second = Episode::fromCommandLine(arguments.value(0), arguments.mid(1));
        QCOMPARE(Episode::hand(*second), before);
        QVERIFY(second->messages().isEmpty());
    }

    // What the option says is taken only as the player could have it.
    void aValueTheGameCouldNotGiveDoesNothing_data()
    {
        QTest::addColumn<bool>("saved"); // else a file the game refuses
        QTest::addColumn<QStringList>("later");
        const struct {
            const char *program, *what;
            bool saved;
            const char *option;
        } rows[] = {
            {"both", "a mode never used", true, "--hand=3"},
            {"zari", "beyond the items", true, "--hand=9"},
            {"zelvo", "beyond the items", true, "--hand=24"},
            {"zelvo", "a byte beyond them", true, "--hand=255"},
            {"zari", "beyond a byte", true, "--hand=260"},
            {"zelvo", "beyond a byte", true, "--hand=261"},
            {"zari", "the shovel, not in the case", true, "--hand=7"},
            {"zelvo", "the boat key, not in the case", true, "--hand=21"},
            {"zari", "a sign", true, "--hand=-5"},
            {"zelvo", "a sign", true, "--hand=+5"},
            {"zari", "not a number", true, "--hand=five"},
            {"zelvo", "not a number", true, "--hand=5x"},
            {"both", "empty", true, "--hand="},
            {"zelvo", "too long", true, "--hand=0005"},
            {"zari", "the tablets with a refused file", false, "--hand=5"},
            {"zelvo", "the knife with a refused file", false, "--hand=5"},
            {"both", "look with a refused file", false, "--hand=0"},
        };
        for (const auto &r : rows)
            if (forThisProgram(r.program)) QTest::newRow(r.what) << r.saved << QStringList{QString::fromLatin1(r.option)};
    }
    void aValueTheGameCouldNotGiveDoesNothing()
    {
        QFETCH(bool, saved);
        QFETCH(QStringList, later);
        const QString path = m_home.filePath(QStringLiteral("game.") + QLatin1String(Episode::saveSuffix));
        QFile::remove(path);
        if (saved) {
            Episode::Fixture z;
            Episode::underWay(z);
            QVERIFY(z.game.autosave->saveNow().written);
            QVERIFY(QFile::copy(lim::AutoSave::pathOf(Episode::layout), path));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("nonsense\n");
        }
        // The same start without the option is what it must give.
        const auto plain = Episode::fromCommandLine(path);
        const auto given = Episode::fromCommandLine(path, later);
        QCOMPARE(Episode::hand(*given), Episode::hand(*plain));
        QCOMPARE(given->messages(), plain->messages());
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(TestHand)
#include "scale_hand.moc"
