// The real media stack: FluidSynth and WAV voices mixed into one output.
// Timing tests run on SDL's dummy driver (real-time pace); sound and loop
// tests crank a manual output block by block, so they are exact and fast.

#include "audio/AudioOutput.h"
#include "audio/RealMedia.h"
#include "platform/GamePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cmath>

using lim::MediaPlayer;
using lim::audio::AudioOutput;
using lim::audio::RealMedia;

namespace {

// Frames per millisecond at the output rate, for turning ms into frames.
int framesFor(int ms) { return int(qint64(ms) * AudioOutput::kRate / 1000); }

// Cranks a manual output like the audio thread would, letting queued ends
// reach the UI thread between blocks. Returns the RMS level of each block.
std::vector<float> crank(AudioOutput &out, int ms)
{
    std::vector<float> levels;
    float block[2 * AudioOutput::kBlock];
    for (int done = 0; done < framesFor(ms); done += AudioOutput::kBlock) {
        out.render(block, AudioOutput::kBlock);
        double sum = 0;
        for (float s : block) sum += double(s) * s;
        levels.push_back(float(std::sqrt(sum / (2 * AudioOutput::kBlock))));
        QCoreApplication::processEvents();
    }
    return levels;
}

// The length a WAV file's header gives, computed independently of SDL.
int wavLengthMs(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray d = f.readAll();
    auto u32 = [&](int at) { return quint32(quint8(d[at])) | quint32(quint8(d[at + 1])) << 8 | quint32(quint8(d[at + 2])) << 16 | quint32(quint8(d[at + 3])) << 24; };
    const quint32 byteRate = u32(28);
    const int data = d.indexOf("data");
    return int(std::lround(u32(data + 4) * 1000.0 / byteRate));
}

} // namespace

class TestAudio : public QObject {
    Q_OBJECT

    // One hand-cranked output for the exact tests; each test's players leave it when they go.
    std::unique_ptr<RealMedia> m_media;

private slots:
    void initTestCase()
    {
        // The programs open their files from Exes/ the way the game writes them.
        QVERIFY(QDir::setCurrent(QStringLiteral(GAME_DIR "/Exes")));
        m_media = std::make_unique<RealMedia>(std::make_shared<AudioOutput>(AudioOutput::Mode::Manual));
    }
    void cleanupTestCase() { m_media.reset(); }

    void opensWhatExists_data()
    {
        QTest::addColumn<QString>("gamePath");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("midi");
        QTest::newRow("music") << "..\\Music\\MusLvl2.mid" << true << true;
        QTest::newRow("upper-case ending") << "..\\Music\\MusLvl3.MID" << true << true;
        QTest::newRow("news") << "..\\music\\News.mid" << true << true;
        QTest::newRow("chime") << "..\\sound\\Right.wav" << true << false;
        QTest::newRow("explosion") << "..\\Sound\\04_EXPLO.WAV" << true << false;
        QTest::newRow("missing") << "..\\Music\\MusLvl9.mid" << false << false;
        QTest::newRow("a folder") << "..\\Music" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }
    void opensWhatExists()
    {
        QFETCH(QString, gamePath);
        QFETCH(bool, opens);
        QFETCH(bool, midi);
        RealMedia &media = *m_media;
        auto player = media.createPlayer();
        QCOMPARE(player->open(gamePath), opens);
        QCOMPARE(player->isOpen(), opens);
        if (!opens) {
            // An unopened player is inert, never a crash.
            player->play();
            player->stop();
            player->rewind();
            QCOMPARE(player->length(), 0);
            QVERIFY(!player->isPlaying());
            return;
        }
        QVERIFY(player->length() > 0);
        QCOMPARE(player->position(), 0);
        if (!midi) QCOMPARE(player->length(), wavLengthMs(lim::resolveGamePath(gamePath)));
    }

    void rejectsFilesThatAreNotMedia()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("Notes.mid"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("MThd but not really a MIDI file");
        f.close();
        QFile wav(dir.filePath("Broken.wav"));
        QVERIFY(wav.open(QIODevice::WriteOnly));
        wav.write("RIFF....WAVEnot a format chunk");
        wav.close();
        QFile text(dir.filePath("Readme.mid"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("just words");
        text.close();
        RealMedia &media = *m_media;
        auto player = media.createPlayer();
        QVERIFY(!player->open(f.fileName()));
        QVERIFY(!player->errorString().isEmpty());
        // Each failure says why, in the device's words.
        QVERIFY(!player->open(wav.fileName()));
        const QString wavReason = player->errorString();
        QVERIFY(!wavReason.isEmpty());
        QVERIFY(!player->open(text.fileName()));
        QVERIFY(!player->errorString().isEmpty());
        QVERIFY(player->errorString() != wavReason);
        // A failed open leaves no earlier file behind.
        QVERIFY(player->open("..\\sound\\Right.wav"));
        QVERIFY(player->errorString().isEmpty());
        QVERIFY(!player->open("..\\sound\\Nothing.wav"));
        QCOMPARE(player->errorString(), QStringLiteral("файл не найден"));
        QVERIFY(!player->isOpen());
    }

    void midiLengthFollowsTheTempoMap()
    {
        RealMedia &media = *m_media;
        auto loop = media.createPlayer();
        auto tempo = media.createPlayer();
        QVERIFY(loop->open(FIXTURE_DIR "/loop.mid"));
        QVERIFY(tempo->open(FIXTURE_DIR "/tempo.mid"));
        QCOMPARE(loop->length(), 1000);
        QCOMPARE(tempo->length(), 3000);
    }

    // The music loop of the game: on the end, rewind and play again. The
    // held organ chord must sound on through the loop point.
    void loopRestartsWithoutAGap()
    {
        RealMedia &media = *m_media;
        auto tune = media.createPlayer();
        QVERIFY(tune->open(FIXTURE_DIR "/loop.mid"));
        int ends = 0;
        tune->onEnd = [&] {
            ++ends;
            QCOMPARE(tune->position(), tune->length());
            QVERIFY(!tune->isPlaying());
            tune->rewind();
            tune->play();
        };
        tune->play();
        const std::vector<float> levels = crank(media.output(), 2500);
        QCOMPARE(ends, 2);
        QVERIFY(tune->isPlaying());
        // Each turn costs at most the block in which the end is noticed and
        // the block the restart waits for (1.5 ms each).
        QVERIFY2(tune->position() >= 500 - 2 * 4 - 2 && tune->position() <= 500,
                 qPrintable(QString::number(tune->position())));
        // After the attack (first 50 ms), no block is quieter than a quarter
        // of the steady level: the restart comes within the next block.
        const float steady = levels[framesFor(500) / AudioOutput::kBlock];
        QVERIFY(steady > 0.01f);
        for (size_t i = framesFor(50) / AudioOutput::kBlock; i < levels.size(); ++i)
            QVERIFY2(levels[i] > steady / 4, qPrintable(QString("dip at %1 ms").arg(i * AudioOutput::kBlock * 1000.0 / AudioOutput::kRate)));
    }

    void stopKeepsThePositionAndPlayGoesOnFromIt_data()
    {
        QTest::addColumn<QString>("gamePath");
        QTest::newRow("midi") << "..\\Music\\MusLvl2.mid";
        QTest::newRow("wav") << "..\\sound\\04_EXPLO.WAV";
    }
    void stopKeepsThePositionAndPlayGoesOnFromIt()
    {
        QFETCH(QString, gamePath);
        RealMedia &media = *m_media;
        auto player = media.createPlayer();
        QVERIFY(player->open(gamePath));
        player->play();
        crank(media.output(), 600);
        player->stop();
        const int paused = player->position();
        QVERIFY(std::abs(paused - 600) <= 3);
        QVERIFY(!player->isPlaying());
        crank(media.output(), 300);
        QCOMPARE(player->position(), paused);
        player->play();
        crank(media.output(), 200);
        QVERIFY(std::abs(player->position() - (paused + 200)) <= 3);
        player->rewind();
        QCOMPARE(player->position(), 0);
        QVERIFY(player->isPlaying()); // a rewind does not stop a playing piece
        crank(media.output(), 100);
        QVERIFY(std::abs(player->position() - 100) <= 3);
    }

    void anEndIsStaleOnceThePlayerIsToldAgain()
    {
        RealMedia &media = *m_media;
        auto chime = media.createPlayer();
        QVERIFY(chime->open("..\\sound\\SOUND240.WAV"));
        int ends = 0;
        chime->onEnd = [&] { ++ends; };
        chime->play();
        float block[2 * AudioOutput::kBlock];
        for (int i = 0; i < framesFor(chime->length()) / AudioOutput::kBlock + 2; ++i)
            media.output().render(block, AudioOutput::kBlock); // the end is posted, not yet delivered
        QCOMPARE(chime->position(), chime->length());
        chime->play(); // at the end, play stays there
        QVERIFY(!chime->isPlaying());
        QCOMPARE(chime->position(), chime->length());
        QCoreApplication::processEvents();
        QCOMPARE(ends, 0);
        chime->rewind();
        chime->play();
        crank(media.output(), chime->length() + 20);
        QCOMPARE(ends, 1);
    }

    void twoTunesPlayIndependently()
    {
        RealMedia &media = *m_media;
        auto chase = media.createPlayer();
        auto award = media.createPlayer();
        QVERIFY(chase->open("..\\Music\\MusLvl3.MID"));
        QVERIFY(award->open("..\\Music\\MusLvl4.MID"));
        chase->play();
        crank(media.output(), 300);
        award->play();
        crank(media.output(), 200);
        chase->stop();
        crank(media.output(), 200);
        QVERIFY(std::abs(chase->position() - 500) <= 3);
        QVERIFY(std::abs(award->position() - 400) <= 3);
        QVERIFY(award->isPlaying());
        QVERIFY(!chase->isPlaying());
    }

    void tunesTakingTurnsShareOneSynthesiser()
    {
        // The chase music stops, the award music starts: one synthesiser does
        // for both, and each tune keeps its own place.
        RealMedia media(std::make_shared<AudioOutput>(AudioOutput::Mode::Manual));
        auto chase = media.createPlayer();
        auto award = media.createPlayer();
        QVERIFY(chase->open("..\\Music\\MusLvl3.MID"));
        QVERIFY(award->open("..\\Music\\MusLvl4.MID"));
        chase->play();
        crank(media.output(), 300);
        chase->stop();
        award->play();
        const std::vector<float> levels = crank(media.output(), 400);
        QVERIFY(award->isPlaying());
        QVERIFY(std::abs(award->position() - 400) <= 3);
        QVERIFY(*std::max_element(levels.end() - 50, levels.end()) > 0.001f); // it sounds
        award->stop();
        chase->play();
        crank(media.output(), 200);
        QVERIFY(std::abs(chase->position() - 500) <= 8); // a fresh player finds its place within a few blocks
        QCOMPARE(media.synthesisersMade(), 1);
        // Tunes that play at once still get one each.
        award->play();
        crank(media.output(), 100);
        QVERIFY(chase->isPlaying());
        QVERIFY(award->isPlaying());
        QCOMPARE(media.synthesisersMade(), 2);
    }

    // On the device (SDL's dummy driver in the tests), positions follow the
    // clock and the end of a short effect reaches the UI thread.
    void deviceKeepsRealTimeAndEndsOnTheUiThread()
    {
        auto media = lim::makeRealMedia();
        auto thump = media->createPlayer();
        auto music = media->createPlayer();
        QVERIFY(thump->open("..\\sound\\SOUND240.WAV"));
        QVERIFY(music->open("..\\Music\\MusLvl2.mid"));
        QThread *endThread = nullptr;
        qint64 endedAfter = -1;
        QElapsedTimer clock;
        thump->onEnd = [&] {
            endThread = QThread::currentThread();
            endedAfter = clock.elapsed();
        };
        music->play();
        clock.start();
        thump->play();
        QTRY_VERIFY_WITH_TIMEOUT(endedAfter >= 0, 5000);
        QCOMPARE(endThread, QCoreApplication::instance()->thread());
        // Not faster than the sound itself, and not far behind it.
        QVERIFY2(endedAfter >= thump->length() - 30, qPrintable(QString::number(endedAfter)));
        QVERIFY2(endedAfter <= thump->length() + 1500, qPrintable(QString::number(endedAfter)));
        QCOMPARE(thump->position(), thump->length());

        const int playedMs = music->position();
        QVERIFY2(playedMs >= endedAfter - 150 && playedMs <= clock.elapsed() + 50,
                 qPrintable(QString("%1 ms of music in %2 ms").arg(playedMs).arg(clock.elapsed())));
        music->stop();
        const int paused = music->position();
        QTest::qWait(120);
        QCOMPARE(music->position(), paused);
        music->rewind();
        QCOMPARE(music->position(), 0);
    }
};

QTEST_GUILESS_MAIN(TestAudio)
#include "audio.moc"
