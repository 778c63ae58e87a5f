// The game folder's own music and sound on the real audio stack (SDL's dummy
// output when there is no sound card): the files open, play at real-time
// pace, stop keeping their place and report their end; and Zelvo refuses to
// start when a file is missing.

#include "start/RealPlatform.h"
#include "ChumUnit.h"
#include "Game.h"
#include "Musicer.h"

#include "platform/Platform.h"
#include "audio/RealMedia.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

class RealMediaTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void musicPlaysStopsAndRewinds();
    void soundPlaysToItsEnd();
    void zelvoOpensBothPlayers();
    void zelvoRefusesToStartWithoutItsFiles();

private:
    QString m_start;
};

namespace {
// Waits on the event loop, up to `ms`, for `done`.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QTest::qWait(10);
    }
    return true;
}
} // namespace

void RealMediaTest::initTestCase()
{
    m_start = QDir::currentPath();
    // The programs run from their own folder; the data paths start with "..".
    QVERIFY2(QDir::setCurrent(QStringLiteral(LIMBASTO_GAME_EXES)), LIMBASTO_GAME_EXES);
}

void RealMediaTest::musicPlaysStopsAndRewinds()
{
    auto media = lim::makeRealMedia();
    auto music = media->createPlayer();
    QVERIFY(music->open(QStringLiteral("..\\Music\\MusLvl2.mid")));
    QVERIFY(music->length() > 1000);
    QCOMPARE(music->position(), 0);

    music->play();
    QVERIFY(music->isPlaying());
    QVERIFY(waitFor([&] { return music->position() > 100; }, 3000));
    music->stop();
    QVERIFY(!music->isPlaying());
    const int kept = music->position();
    QTest::qWait(150);
    QCOMPARE(music->position(), kept);
    QVERIFY(kept < music->length());

    music->play(); // on from where it stopped
    QVERIFY(waitFor([&] { return music->position() > kept + 50; }, 3000));
    music->rewind();
    QVERIFY(waitFor([&] { return music->position() < kept; }, 3000));
    music->stop();
}

void RealMediaTest::soundPlaysToItsEnd()
{
    auto media = lim::makeRealMedia();
    auto sound = media->createPlayer();
    QVERIFY(sound->open(QStringLiteral("..\\sound\\Right.wav")));
    const int length = sound->length();
    QVERIFY(length > 0);
    QVERIFY2(length < 5000, "a chime, not a tune");

    int ends = 0;
    sound->onEnd = [&] { ++ends; };
    sound->play();
    QVERIFY(waitFor([&] { return ends == 1; }, length + 3000));
    QCOMPARE(sound->position(), sound->length());
    QVERIFY(!sound->isPlaying());
    sound->rewind();
    QCOMPARE(sound->position(), 0);
}

void RealMediaTest::zelvoOpensBothPlayers()
{
    auto platform = lim::makeRealPlatform({});
    ep2::Game game(*platform);
    game.createWindows();
    ep2::Tsoundpanel &panel = *game.soundpanel;
    QVERIFY(panel.bluesplayer->isOpen());
    QVERIFY(panel.verno->isOpen());
    panel.startMusic();
    QVERIFY(waitFor([&] { return panel.bluesplayer->position() > 0; }, 3000));
    panel.bluesplayer->stop();
}

void RealMediaTest::zelvoRefusesToStartWithoutItsFiles()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Exes")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sound")));
    QVERIFY(QFile::copy(QStringLiteral("../sound/Right.wav"), dir.filePath(QStringLiteral("sound/Right.wav"))));
    const QString back = QDir::currentPath();
    QDir::setCurrent(dir.filePath(QStringLiteral("Exes")));

    auto platform = lim::makeRealPlatform({});
    ep2::Game game(*platform);
    QString error;
    try {
        game.createWindows();
    } catch (const std::runtime_error &e) {
        error = QString::fromUtf8(e.what());
    }
    QDir::setCurrent(back);
    QVERIFY2(error.contains(QStringLiteral("MusLvl2.mid")), qPrintable(error));
    QVERIFY(!game.Chumodan); // nothing after the sound panel was made
}

QTEST_MAIN(RealMediaTest)
#include "zelvo_realmedia.moc"
