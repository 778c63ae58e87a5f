// The real voice's pace, heard through the game's audio output: the newspaper
// at the default pace is read as fast as a children's audiobook, the three
// choices keep their order, and a line end is heard as a pause. Skipped
// (exit 77) only when the engine or its Russian voice is not installed.

#include "AnimUnit.h"
#include "NewsUnit.h"

#include "audio/AudioOutput.h"
#include "platform/fake/FakePlatform.h"
#include "speech/EspeakSpeech.h"
#include "speech/ReadAloud.h"
#include "speech/SpeechVoice.h"
#include "speech/SpokenText.h"

#include <QApplication>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <iostream>
#include <vector>

using lim::SpeechPace;
using lim::audio::AudioOutput;

namespace {

struct Heard {
    double seconds = 0;      // from the first sound to the last
    double longestPause = 0; // the longest silence between
};

// Plays `text` through the output until the voice is done, and measures what was heard.
Heard listen(AudioOutput &out, lim::audio::EspeakSpeech &speech, const QString &text, SpeechPace pace)
{
    speech.setPace(pace);
    speech.say(text);
    speech.waitUntilSynthesised();
    std::vector<float> block(2 * AudioOutput::kBlock);
    long frame = 0, first = -1, last = -1, quietFrom = -1, longest = 0;
    for (;;) {
        out.render(block.data(), AudioOutput::kBlock);
        for (int i = 0; i < AudioOutput::kBlock; ++i, ++frame) {
            if (std::fabs(block[2 * i]) > 1e-3f) {
                if (first >= 0 && quietFrom >= 0) longest = std::max(longest, frame - quietFrom);
                if (first < 0) first = frame;
                last = frame;
                quietFrom = -1;
            } else if (first >= 0 && quietFrom < 0) {
                quietFrom = frame;
            }
        }
        std::lock_guard lock(out.mutex());
        if (!speech.voice()->speaking()) break;
    }
    if (first < 0) return {};
    return {double(last - first + 1) / AudioOutput::kRate, double(longest) / AudioOutput::kRate};
}

// Syllables of a text as given to the voice: its vowels, and those of its phonemes.
int syllables(const QString &spoken)
{
    static const QRegularExpression phonemes(QStringLiteral("\\[\\[(.*?)\\]\\]"));
    int n = 0;
    QString letters = spoken;
    for (auto it = phonemes.globalMatch(spoken); it.hasNext();)
        for (QChar c : it.next().captured(1)) n += QStringView(u"aAeEiIoOuUyV@08").contains(c);
    letters.remove(phonemes);
    for (QChar c : letters) n += QStringView(u"аеёиоуыэюяАЕЁИОУЫЭЮЯ").contains(c);
    return n;
}

} // namespace

class SpeechPaceTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        out = std::make_shared<AudioOutput>(AudioOutput::Mode::Manual);
        speech = std::make_unique<lim::audio::EspeakSpeech>(out);
        QVERIFY(speech->available());
    }
    void cleanup() { speech.reset(); }

    // Children's audiobooks are read at about 3 to 3.7 syllables a second;
    // espeak-ng's own pace is some 5.6.
    void theNewspaperAtTheChildrensPace()
    {
        ep1::TAnimation pictures;
        QStringList words;
        ep1::TForm1::frontPage(pictures, &words);
        const QString page = lim::spokenText(words.join(u'\n'));
        const lim::fake::FakeSettings fresh; // what a player who never chose has
        const Heard heard = listen(*out, *speech, page, lim::speechPace(fresh));
        const double pace = syllables(page) / heard.seconds;
        qInfo("the newspaper: %d syllables in %.1f s, %.2f a second", syllables(page), heard.seconds, pace);
        QVERIFY2(pace >= 3.0 && pace <= 3.8, qPrintable(QString::number(pace)));
    }

    void thePacesInTheirOrder()
    {
        const QString text = lim::spokenText(QStringLiteral(
            "Жалкие и беспомощные бандиты, только что лишившиеся последнего, что у них было - катера - попали в твои "
            "безжалостные милицейские лапы. За содеянное их ждёт жестокая кара"));
        double before = 0;
        for (SpeechPace pace : {SpeechPace::Slow, SpeechPace::Normal, SpeechPace::Fast}) {
            const double perSecond = syllables(text) / listen(*out, *speech, text, pace).seconds;
            qInfo("%.2f syllables a second", perSecond);
            QVERIFY2(perSecond > before * 1.1, qPrintable(QString::number(perSecond)));
            before = perSecond;
        }
    }

    // A line that ends without a mark is heard as a pause; one that plainly
    // goes on runs into the next without one.
    void aLineEndIsAPause_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        QTest::newRow("a caption, then a headline")
            << QStringLiteral("ЦЕНА 3 ЧЕРВОНЦА\nПРЕСТУПЛЕНИЕ ВЕКА") << 0.25 << 2.0;
        QTest::newRow("a line before a line of speech")
            << QStringLiteral("Сначала Вы должны найти её, а затем их\n- Будет сделано !") << 0.25 << 2.0;
        QTest::newRow("a dash at the end") << QStringLiteral("ВСЕХ СВОИМ УМОМ --\nДЛЯ ОСОБО ОДАРЁННЫХ") << 0.12 << 2.0;
        QTest::newRow("a line that goes on") << QStringLiteral("Всё это ты засовываешь себе в\nкейс") << 0.0 << 0.1;
    }
    void aLineEndIsAPause()
    {
        QFETCH(QString, shown);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        const Heard heard = listen(*out, *speech, lim::spokenText(shown), SpeechPace::Normal);
        qInfo("longest pause %.0f ms", heard.longestPause * 1000);
        QVERIFY2(heard.longestPause >= shortest && heard.longestPause <= longest, qPrintable(QString::number(heard.longestPause)));
    }

private:
    std::shared_ptr<AudioOutput> out;
    std::unique_ptr<lim::audio::EspeakSpeech> speech;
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
    QApplication app(argc, argv);
    SpeechPaceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "speech_pace.moc"
