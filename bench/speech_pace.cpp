// How fast the voice reads, and how long it pauses where a line ends, heard
// in the game's real audio output: the newspaper and the briefing of Episode
// 1, at each choice of "Скорость речи", through the real platform. Run it
// with SDL's disk driver (bench/speech.sh does), which writes every sample the
// game plays to SDL_DISKAUDIOFILE; this program reads that file back.
//
// Syllables are the voice's own, counted in `espeak-ng -x --ipa` (the vowels
// of the text when that program is missing). A line's end is found through
// the engine's word marks; its pause is the silence (under -60 dB, 20 ms or
// more) that ends where the next line's first word begins.
//
// usage: bench_speech_pace      prints one row per text and pace, then the summary

#include "AnimUnit.h"
#include "DialUnit.h"
#include "Game.h"
#include "NewsUnit.h"

#include "audio/AudioOutput.h"
#include "speech/EspeakSpeech.h"
#include "speech/ReadAloud.h"
#include "speech/SpokenText.h"
#include "start/RealPlatform.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int Rate = 44100;
constexpr float Quiet = 1e-3f; // -60 dB

QString captureFile()
{
    return qEnvironmentVariable("SDL_DISKAUDIOFILE", QStringLiteral("sdlaudio.raw"));
}

// Frames written to the capture so far (stereo float).
qint64 framesCaptured()
{
    return QFileInfo(captureFile()).size() / qint64(2 * sizeof(float));
}

std::vector<float> readCapture(qint64 from, qint64 to)
{
    QFile f(captureFile());
    std::vector<float> left;
    if (!f.open(QIODevice::ReadOnly) || !f.seek(from * 2 * qint64(sizeof(float)))) return left;
    const QByteArray bytes = f.read((to - from) * 2 * qint64(sizeof(float)));
    const auto *samples = reinterpret_cast<const float *>(bytes.constData());
    for (qsizetype i = 0; i + 1 < bytes.size() / qsizetype(sizeof(float)); i += 2) left.push_back(samples[i]);
    return left;
}

int syllables(const QString &spoken)
{
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), QStringLiteral("ru"), QStringLiteral("-q"), QStringLiteral("-x"), QStringLiteral("--ipa")});
    int n = 0;
    if (espeak.waitForStarted()) {
        espeak.write(spoken.toUtf8());
        espeak.closeWriteChannel();
        espeak.waitForFinished();
        QString ipa = QString::fromUtf8(espeak.readAllStandardOutput());
        ipa.remove(QStringLiteral("ɪ^"));
        for (QChar c : ipa) n += QStringView(u"aɑɐəʌeɛiɪɨɵoɔuʊyæœøɜɞʉɒ").contains(c);
        if (n > 0) return n;
    }
    for (QChar c : spoken) n += QStringView(u"аеёиоуыэюяАЕЁИОУЫЭЮЯ").contains(c);
    return n;
}

struct Gap {
    long from, to; // frames of the capture
};

struct Heard {
    double seconds = 0;
    std::vector<double> lineEnds; // pause at each line end, in seconds
};

// Says `text` at `pace` and measures it in the capture.
Heard hear(lim::audio::EspeakSpeech &speech, const QString &text, lim::SpeechPace pace)
{
    QThread::msleep(300); // a silence of its own before it
    const qint64 from = framesCaptured();
    speech.setPace(pace);
    speech.say(text);
    speech.waitUntilSynthesised();
    const auto marks = speech.wordMarks();
    while (speech.speaking()) QThread::msleep(10);
    QThread::msleep(300);
    const std::vector<float> heard = readCapture(from, framesCaptured());

    long first = -1, last = -1;
    std::vector<Gap> gaps;
    long quietFrom = -1;
    for (long i = 0; i < long(heard.size()); ++i) {
        if (std::fabs(heard[i]) > Quiet) {
            if (first >= 0 && quietFrom >= 0 && i - quietFrom >= Rate / 50) gaps.push_back({quietFrom, i});
            if (first < 0) first = i;
            last = i;
            quietFrom = -1;
        } else if (first >= 0 && quietFrom < 0) {
            quietFrom = i;
        }
    }
    Heard h;
    if (first < 0 || marks.empty()) return h;
    h.seconds = double(last - first + 1) / Rate;
    // The first word begins with the first sound; each line's first word
    // ends the pause before it.
    const double frames = double(Rate) / speech.engineRate();
    for (qsizetype at = text.indexOf(u'\n'); at >= 0; at = text.indexOf(u'\n', at + 1)) {
        const auto mark = std::find_if(marks.begin(), marks.end(), [&](const auto &m) { return m.character > at; });
        if (mark == marks.end()) break;
        const long begins = first + long((mark->sample - marks.front().sample) * frames);
        double pause = 0;
        for (const Gap &g : gaps)
            if (std::abs(g.to - begins) < Rate / 8) pause = std::max(pause, double(g.to - g.from) / Rate);
        h.lineEnds.push_back(pause);
    }
    return h;
}

double median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    auto platform = lim::makeRealPlatform(app.arguments());
    auto *speech = dynamic_cast<lim::audio::EspeakSpeech *>(platform->speech.get());
    if (!speech || !speech->available()) {
        std::printf("no voice: %s\n", speech ? qPrintable(speech->unavailableReason()) : "");
        return 77;
    }
    // The texts as the game shows them: its own newspaper and briefing.
    ep1::Game game(*platform);
    game.createWindows();
    QStringList page;
    ep1::TForm1::frontPage(*game.Animation, &page);
    QStringList briefing;
    for (const QLabel *l : game.Form2->lines) briefing << l->text();
    const struct {
        const char *name;
        QString shown;
    } texts[] = {{"newspaper", page.join(u'\n')}, {"briefing", briefing.join(u'\n')}};
    const struct {
        const char *name;
        lim::SpeechPace pace;
    } paces[] = {{"медленно", lim::SpeechPace::Slow}, {"обычно", lim::SpeechPace::Normal}, {"быстро", lim::SpeechPace::Fast}};

    speech->output().ensureStarted();
    std::printf("driver %s, capture %s\n", qPrintable(speech->output().driverName()), qPrintable(captureFile()));
    for (const auto &p : paces) {
        double syl = 0, secs = 0;
        std::vector<double> ends;
        for (const auto &t : texts) {
            const QString spoken = lim::spokenText(t.shown);
            const int n = syllables(spoken);
            const Heard h = hear(*speech, spoken, p.pace);
            if (h.seconds <= 0) {
                std::printf("%s at %s: nothing heard in the capture\n", t.name, p.name);
                return 1;
            }
            syl += n;
            secs += h.seconds;
            ends.insert(ends.end(), h.lineEnds.begin(), h.lineEnds.end());
            std::printf("%-9s %-8s %3d syllables in %5.1f s: %.2f a second; line ends %zu, pause median %.0f ms (%.0f to %.0f)\n",
                        t.name, p.name, n, h.seconds, n / h.seconds, h.lineEnds.size(), median(h.lineEnds) * 1000,
                        h.lineEnds.empty() ? 0 : *std::min_element(h.lineEnds.begin(), h.lineEnds.end()) * 1000,
                        h.lineEnds.empty() ? 0 : *std::max_element(h.lineEnds.begin(), h.lineEnds.end()) * 1000);
        }
        std::printf("pace %s: %.2f syllables a second, line-end pause median %.0f ms\n", p.name, syl / secs,
                    median(ends) * 1000);
    }
    return 0;
}
