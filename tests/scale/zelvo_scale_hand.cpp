// Zelvo restarted at a new scale gives back what the player held: the action
// chosen on the icons, or the item taken out of the case. The saved game holds
// none of it; a value on the command line that the game could not have given
// does nothing.

#include "ZelvoFixture.h"

#include "saves/AutoSave.h"
#include "start/HeldAction.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ep2;

namespace {

struct Looks {
    int screen, mode, pointer;
    QStringList icons; // Norml, Look, Take, Talk
    bool operator==(const Looks &) const = default;
};

Looks looksOf(Zelvo &z)
{
    const TMainForm &m = *z.game.MainForm;
    return {z.state().CurrentScreen, z.state().CursorMode, z.game.front()->pointer(), {m.Norml->pictureName(), m.Look->pictureName(), m.Take->pictureName(), m.Talk->pictureName()}};
}

char *toString(const Looks &l)
{
    return QTest::toString(QStringLiteral("screen %1, mode %2, pointer %3, icons %4")
                               .arg(l.screen)
                               .arg(l.mode)
                               .arg(l.pointer)
                               .arg(l.icons.join(u' ')));
}

QByteArray contentsOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestZelvoHand : public QObject {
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
        QTest::newRow("walk") << "walk";
        QTest::newRow("look") << "look";
        QTest::newRow("take") << "take";
        QTest::newRow("talk") << "talk";
        QTest::newRow("the knife") << "picKnife";
        QTest::newRow("the magnet on its lace") << "picRopMagnet";
        QTest::newRow("the coconut with holes") << "PicHoleCoconut";
    }
    void heldAcrossTheRestart()
    {
        QFETCH(QString, held);
        Zelvo first;
        first.game.changeScene(first.game.scene(ScreenTrash), {200, 200, QStringLiteral("upleft")});
        // Made in the case as a player makes them, as the saved game tells them.
        first.chum().item(QStringLiteral("picRopMagnet")).show();
        first.state().boot_cut = 1;
        first.chum().item(QStringLiteral("PicHoleCoconut")).show();
        first.state().boot_thrown = 1;
        TMainForm &main = *first.game.MainForm;
        if (held == "look") main.LookClick();
        else if (held == "take") main.TakeClick();
        else if (held == "talk") main.TalkClick();
        else if (held != "walk")
            first.whileModal([&] { main.Use->click(); }, [&](QWidget *) {
                first.clickItem(held);
                first.chum().OkImage->click(); });
        const Looks before = looksOf(first);

        QVERIFY(first.game.restartAtNewScale());
        QCOMPARE(first.fp.process->restarts.size(), 1);
        const QStringList arguments = first.fp.process->restarts.first();
        const QString autosave = lim::AutoSave::pathOf(lim::wsg::Layout::Type2);
        QCOMPARE(arguments.value(0), autosave);
        // The saved game is the one the game saves with nothing in the hand.
        const QByteArray file = contentsOf(autosave);
        main.NormlClick();
        QVERIFY(first.game.autosave->saveNow().written);
        QCOMPARE(contentsOf(autosave), file);

        Zelvo second(arguments.value(0), arguments.mid(1));
        QCOMPARE(looksOf(second), before);
        QVERIFY(second.messages().isEmpty());
    }

    // What the option says is taken only as the player could have it.
    void aValueTheGameCouldNotGiveDoesNothing_data()
    {
        QTest::addColumn<bool>("saved"); // else a file the game refuses
        QTest::addColumn<QStringList>("later");
        QTest::newRow("a mode never used") << true << QStringList{"--hand=3"};
        QTest::newRow("beyond the items") << true << QStringList{"--hand=24"};
        QTest::newRow("a byte beyond them") << true << QStringList{"--hand=255"};
        QTest::newRow("beyond a byte") << true << QStringList{"--hand=261"};
        QTest::newRow("the boat key, not in the case") << true << QStringList{"--hand=21"};
        QTest::newRow("a sign") << true << QStringList{"--hand=+5"};
        QTest::newRow("not a number") << true << QStringList{"--hand=5x"};
        QTest::newRow("empty") << true << QStringList{"--hand="};
        QTest::newRow("too long") << true << QStringList{"--hand=0005"};
        QTest::newRow("the knife with a refused file") << false << QStringList{"--hand=5"};
        QTest::newRow("look with a refused file") << false << QStringList{"--hand=0"};
    }
    void aValueTheGameCouldNotGiveDoesNothing()
    {
        QFETCH(bool, saved);
        QFETCH(QStringList, later);
        const QString path = m_home.filePath(QStringLiteral("game.wsg"));
        QFile::remove(path);
        if (saved) {
            Zelvo z;
            z.game.changeScene(z.game.scene(ScreenTrash), {200, 200, QStringLiteral("upleft")});
            QVERIFY(z.game.autosave->saveNow().written);
            QVERIFY(QFile::copy(lim::AutoSave::pathOf(lim::wsg::Layout::Type2), path));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("nonsense\n");
        }
        // The same start without the option is what it must give.
        Zelvo plain(path);
        Zelvo given(path, later);
        QCOMPARE(looksOf(given), looksOf(plain));
        QCOMPARE(given.messages(), plain.messages());
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(TestZelvoHand)
#include "zelvo_scale_hand.moc"
