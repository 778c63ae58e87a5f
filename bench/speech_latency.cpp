// How long a child waits for the voice: from a message box appearing on the
// screen to the first sample of its spoken text taken by the audio output.
// The real platform, the real boxes, the real voice; each box is closed as soon
// as it has been heard. Prints one line per box and a summary.
//
// usage: bench_speech [boxes]   (reading aloud must be on in the settings file)

#include "start/RealPlatform.h"
#include "platform/Platform.h"
#include "speech/ReadAloud.h"
#include "audio/AudioOutput.h"
#include "speech/EspeakSpeech.h"
#include "speech/SpeechVoice.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

const char *const Texts[] = {
    "Подумав, что кокос может пригодиться, ты подбираешь его",
    "Ты хватаешь со следовательского стола свежий номер \"Черведомостей\" и быстро бежишь в кабинет начальника милиции червей",
    "Закрыто на замок!",
    "Это удивительно, но винтик подошёл!",
    "Сын президента был возвращён отцу",
};

// Notes when a message box is shown.
class ShowWatch : public QObject {
public:
    std::int64_t shownNs = 0;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && qobject_cast<QMessageBox *>(o)) shownNs = nowNs();
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int boxes = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    auto platform = lim::makeRealPlatform(app.arguments());
    auto *speech = dynamic_cast<lim::audio::EspeakSpeech *>(platform->speech.get());
    if (!speech || !speech->available()) {
        std::printf("no voice: %s\n", speech ? qPrintable(speech->unavailableReason()) : "");
        return 77;
    }
    if (!lim::readAloudOn(*platform->settings)) {
        std::printf("reading aloud is off in the settings file\n");
        return 2;
    }
    ShowWatch watch;
    app.installEventFilter(&watch);
    std::vector<double> fromShow, fromAsk;
    for (int i = 0; i < boxes; ++i) {
        watch.shownNs = 0;
        const std::int64_t askedNs = nowNs();
        std::int64_t heardNs = 0;
        QTimer poll;
        poll.setInterval(1);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            {
                std::lock_guard lock(speech->output().mutex());
                if (speech->voice()) heardNs = speech->voice()->firstSoundNs();
            }
            if (heardNs == 0 || watch.shownNs == 0) {
                if (nowNs() - askedNs > 5'000'000'000) heardNs = -1; // never heard: give up on it
                else return;
            }
            poll.stop();
            if (QWidget *box = QApplication::activeModalWidget()) box->close();
        });
        poll.start();
        platform->messages->info(QString::fromUtf8(Texts[i % std::size(Texts)]));
        if (heardNs <= 0) {
            std::printf("box %d: not heard within 5 s\n", i + 1);
            return 1;
        }
        fromShow.push_back(double(heardNs - watch.shownNs) / 1e6);
        fromAsk.push_back(double(heardNs - askedNs) / 1e6);
        std::printf("box %d: heard %.1f ms after it showed (%.1f ms after it was asked for)\n", i + 1,
                    fromShow.back(), fromAsk.back());
    }
    std::sort(fromShow.begin(), fromShow.end());
    std::sort(fromAsk.begin(), fromAsk.end());
    std::printf("driver %s\n", qPrintable(speech->output().driverName()));
    std::printf("box shown to first speech: median %.1f ms, worst %.1f ms (asked to first speech: median %.1f ms, worst %.1f ms)\n",
                fromShow[fromShow.size() / 2], fromShow.back(), fromAsk[fromAsk.size() / 2], fromAsk.back());
    return 0;
}
