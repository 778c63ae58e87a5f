// Zari restarted at a new scale gives back what the player held: the action
// chosen on the scene's icons, or the item taken out of the case. The saved
// game holds none of it; a value on the command line that the game could not
// have given does nothing.

#include "ZariFixture.h"

#include "saves/AutoSave.h"
#include "CaseUnit.h"
#include "start/HeldAction.h"
#include "scene/IconButton.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ep1;
using namespace ep1test;

namespace {

struct Looks {
    int screen, mode, pointer;
    QStringList icons; // Norml, Look, Take, Talk
    bool operator==(const Looks &) const = default;
};

Looks looksOf(Zari &z)
{
    const TSceneWindow &s = z.front();
    const lim::ActionPanel &p = *s.Panel1;
    return {s.number(), z.state().CursorMode, s.pointer(), {p.Norml->pictureName(), p.Look->pictureName(), p.Take->pictureName(), p.Talk->pictureName()}};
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

TChumodan &chum(Zari &z)
{
    return *dynamic_cast<TChumodan *>(z.game.Chumodan);
}

// A game under way at the dog's yard, the pole in the case as well.
void playToTheYard(Zari &z)
{
    z.playIntro();
    z.enter(ScreenDog, {200, 200});
    chum(z).item(QStringLiteral("picPole")).show();
}

} // namespace

class TestZariHand : public QObject {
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
        QTest::newRow("the tablets") << "PicTablets";
        QTest::newRow("the pole") << "picPole";
    }
    void heldAcrossTheRestart()
    {
        QFETCH(QString, held);
        Zari first;
        playToTheYard(first);
        TSceneWindow &yard = first.front();
        if (held == "look") yard.LookClick();
        else if (held == "take") yard.TakeClick();
        else if (held == "talk") yard.TalkClick();
        else if (held != "walk") {
            first.answer = [&](QDialog &d) {
                TChumodan &c = chum(first);
                c.canvas()->press(c.item(held).center());
                c.OkImage->click();
                return d.result();
            };
            yard.Panel1->Use->click();
        }
        const Looks before = looksOf(first);

        QVERIFY(first.game.restartAtNewScale());
        QCOMPARE(first.fp.process->restarts.size(), 1);
        const QStringList arguments = first.fp.process->restarts.first();
        const QString autosave = lim::AutoSave::pathOf(lim::wsg::Layout::Type1);
        QCOMPARE(arguments.value(0), autosave);
        // The saved game is the one the game saves with nothing in the hand.
        const QByteArray file = contentsOf(autosave);
        yard.NormlClick();
        QVERIFY(first.game.autosave->saveNow().written);
        QCOMPARE(contentsOf(autosave), file);

        Zari second;
        second.fp.process->later = arguments.mid(1);
        second.startWith(arguments.value(0));
        QCOMPARE(looksOf(second), before);
        QVERIFY(second.messages().isEmpty());
    }

    // What the option says is taken only as the player could have it.
    void aValueTheGameCouldNotGiveDoesNothing_data()
    {
        QTest::addColumn<bool>("saved"); // else a file the game refuses
        QTest::addColumn<QStringList>("later");
        QTest::newRow("a mode never used") << true << QStringList{"--hand=3"};
        QTest::newRow("beyond the items") << true << QStringList{"--hand=9"};
        QTest::newRow("beyond a byte") << true << QStringList{"--hand=260"};
        QTest::newRow("the shovel, not in the case") << true << QStringList{"--hand=7"};
        QTest::newRow("a sign") << true << QStringList{"--hand=-5"};
        QTest::newRow("not a number") << true << QStringList{"--hand=five"};
        QTest::newRow("empty") << true << QStringList{"--hand="};
        QTest::newRow("the tablets with a refused file") << false << QStringList{"--hand=5"};
        QTest::newRow("look with a refused file") << false << QStringList{"--hand=0"};
    }
    void aValueTheGameCouldNotGiveDoesNothing()
    {
        QFETCH(bool, saved);
        QFETCH(QStringList, later);
        const QString path = m_home.filePath(QStringLiteral("game.sg1"));
        QFile::remove(path);
        if (saved) {
            Zari z;
            playToTheYard(z);
            QVERIFY(z.game.autosave->saveNow().written);
            QVERIFY(QFile::copy(lim::AutoSave::pathOf(lim::wsg::Layout::Type1), path));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("nonsense\n");
        }
        // The same start without the option is what it must give.
        Zari plain;
        plain.startWith(path);
        Zari given;
        given.fp.process->later = later;
        given.startWith(path);
        QCOMPARE(looksOf(given), looksOf(plain));
        QCOMPARE(given.messages(), plain.messages());
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(TestZariHand)
#include "zari_scale_hand.moc"
