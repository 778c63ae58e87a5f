// The real voice: espeak-ng's Russian into the game's own audio output, and
// the music stepping back while it speaks. Skipped (exit 77) only when the
// engine or its Russian voice is not installed.

#include "audio/AudioOutput.h"
#include "speech/EspeakSpeech.h"
#include "speech/SpeechVoice.h"

#include <QtTest>
#include <cmath>
#include <iostream>
#include <vector>

using lim::audio::AudioOutput;
using lim::audio::AudioSource;

namespace {

// A steady tone standing in for the music.
class Tone : public AudioSource {
public:
    explicit Tone(Role role) : m_role(role) {}
    void mix(float *stereo, int frames) override
    {
        for (int i = 0; i < 2 * frames; ++i) stereo[i] += 0.2f;
    }
    Role role() const override { return m_role; }

private:
    Role m_role;
};

struct Rendered {
    double seconds = 0; // from the first sound to the last
    double rms = 0;     // over that span
};

// Renders until the voice has finished (or `limitSeconds`), and measures what was heard.
Rendered listen(AudioOutput &out, lim::audio::EspeakSpeech &speech, double limitSeconds = 30)
{
    std::vector<float> block(2 * AudioOutput::kRate / 100);
    long first = -1, last = -1, frame = 0;
    double sum = 0;
    long counted = 0;
    std::vector<float> heard;
    while (frame < long(limitSeconds * AudioOutput::kRate)) {
        out.render(block.data(), int(block.size() / 2));
        for (std::size_t i = 0; i < block.size(); i += 2, ++frame) {
            heard.push_back(block[i]);
            if (std::fabs(block[i]) > 1e-3f) {
                if (first < 0) first = frame;
                last = frame;
            }
        }
        std::lock_guard lock(out.mutex());
        if (!speech.voice()->speaking()) break;
    }
    Rendered r;
    if (first < 0) return r;
    for (long f = first; f <= last; ++f, ++counted) sum += double(heard[f]) * heard[f];
    r.seconds = double(last - first + 1) / AudioOutput::kRate;
    r.rms = std::sqrt(sum / double(counted));
    return r;
}

} // namespace

class SpeechEngineTest : public QObject {
    Q_OBJECT

private slots:
    void aRussianSentenceIsHeard_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        // About two to four words a second, as a person reads to a child.
        QTest::newRow("a box") << QStringLiteral("Подумав, что кокос может пригодиться, ты подбираешь его.") << 2.0 << 6.0;
        QTest::newRow("a caption") << QStringLiteral("Сын президента был возвращён отцу.") << 1.2 << 4.0;
        QTest::newRow("one word") << QStringLiteral("Конец.") << 0.3 << 1.5;
    }
    void aRussianSentenceIsHeard()
    {
        QFETCH(QString, text);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        auto out = std::make_shared<AudioOutput>(AudioOutput::Mode::Manual);
        lim::audio::EspeakSpeech speech(out);
        QVERIFY(speech.available());
        speech.say(text);
        speech.waitUntilSynthesised();
        const Rendered r = listen(*out, speech);
        qInfo("%.2f s, rms %.3f", r.seconds, r.rms);
        QVERIFY2(r.rms > 0.02, qPrintable(QString::number(r.rms)));
        QVERIFY2(r.seconds >= shortest && r.seconds <= longest, qPrintable(QString::number(r.seconds)));
    }

    void stopAndTheNextTextSilenceItAtOnce()
    {
        auto out = std::make_shared<AudioOutput>(AudioOutput::Mode::Manual);
        lim::audio::EspeakSpeech speech(out);
        std::vector<float> block(2 * AudioOutput::kBlock);
        speech.say(QStringLiteral("Жалкие и беспомощные бандиты попали в твои безжалостные милицейские лапы."));
        speech.waitUntilSynthesised();
        for (int i = 0; i < 100; ++i) out->render(block.data(), AudioOutput::kBlock);
        speech.stop();
        out->render(block.data(), AudioOutput::kBlock);
        for (float v : block) QCOMPARE(v, 0.0f);

        // A short text after a long one: only the short one is heard.
        speech.say(QStringLiteral("Жалкие и беспомощные бандиты попали в твои безжалостные милицейские лапы."));
        speech.waitUntilSynthesised();
        speech.say(QStringLiteral("Конец."));
        speech.waitUntilSynthesised();
        QVERIFY(listen(*out, speech).seconds < 1.5);
    }

    // A text said after another is heard when the first has been said, and
    // a stop silences both.
    void aTextSaidAfterAnother()
    {
        auto out = std::make_shared<AudioOutput>(AudioOutput::Mode::Manual);
        lim::audio::EspeakSpeech speech(out);
        const QString first = QStringLiteral("Ты подбираешь лопату.");
        const QString second = QStringLiteral("Найди три части карты.");
        speech.say(first);
        speech.waitUntilSynthesised();
        const double alone = listen(*out, speech).seconds;
        speech.say(second);
        speech.waitUntilSynthesised();
        const double secondAlone = listen(*out, speech).seconds;

        speech.say(first);
        speech.sayAfter(second);
        QVERIFY(speech.speaking());
        speech.waitUntilSynthesised();
        const double both = listen(*out, speech).seconds;
        qInfo("%.2f s and %.2f s alone, %.2f s one after the other", alone, secondAlone, both);
        QVERIFY2(both > alone + secondAlone * 0.9, qPrintable(QString::number(both)));
        QVERIFY(!speech.speaking());

        speech.say(first);
        speech.sayAfter(second);
        speech.waitUntilSynthesised();
        speech.stop();
        QVERIFY(!speech.speaking());
        std::vector<float> block(2 * AudioOutput::kBlock);
        out->render(block.data(), AudioOutput::kBlock);
        for (float v : block) QCOMPARE(v, 0.0f);
    }

    // With music and sounds off nothing else opens the audio device: the
    // voice does it itself.
    void theVoiceOpensTheOutput()
    {
        auto out = std::make_shared<AudioOutput>(AudioOutput::Mode::Device);
        lim::audio::EspeakSpeech speech(out);
        QVERIFY(speech.available());
        QCOMPARE(out->framesRendered(), 0u);
        speech.say(QStringLiteral("Неужели ты выходишь в такой момент?"));
        QTRY_VERIFY_WITH_TIMEOUT(out->framesRendered() > 0, 3000);
        QVERIFY(!out->driverName().isEmpty());
    }

    void theMusicStepsBackWhileTheVoiceSpeaks()
    {
        AudioOutput out(AudioOutput::Mode::Manual);
        Tone music(AudioSource::Role::Music), effect(AudioSource::Role::Effect);
        lim::audio::SpeechVoice voice(AudioOutput::kRate);
        out.add(&music);
        out.add(&effect);
        out.add(&voice);
        std::vector<float> block(2 * AudioOutput::kRate / 10);
        auto level = [&] {
            out.render(block.data(), int(block.size() / 2));
            return block[block.size() - 2]; // where the ramps have settled
        };
        QCOMPARE(level(), 0.4f);
        {
            // Half a second of silence, spoken: the voice is at zero, so what
            // is heard is the music and the effect alone.
            std::vector<std::int16_t> words(AudioOutput::kRate / 2, 0);
            std::lock_guard lock(out.mutex());
            voice.append(words.data(), int(words.size()));
            voice.complete();
        }
        int blocks = 0;
        for (; voice.speaking() && blocks < 10; ++blocks) QCOMPARE(level(), 0.2f + 0.2f * AudioOutput::kDuckGain);
        QCOMPARE(blocks, 5); // as long as the voice, no longer
        for (int i = 0; i < 2; ++i) level();
        QCOMPARE(level(), 0.4f);
        out.remove(&voice);
        out.remove(&effect);
        out.remove(&music);
    }
};

int main(int argc, char **argv)
{
    {
        auto out = std::make_shared<AudioOutput>(AudioOutput::Mode::Manual);
        lim::audio::EspeakSpeech speech(out);
        if (!speech.available()) {
            std::cout << "skipped: " << speech.unavailableReason().toStdString() << std::endl;
            return 77;
        }
    }
    QCoreApplication app(argc, argv);
    SpeechEngineTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "speech_engine.moc"
