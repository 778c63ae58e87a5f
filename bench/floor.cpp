// The floors the game is measured against: a bare Qt window ("bare"), and a bare
// window that repaints a small region every 30 ms while the real audio stack
// plays a MIDI tune ("animated [TUNE]", the game-style path of the program's
// own tune, Episode 2's by default). Prints its first paint like the game does.

#include "hooks/BenchProbe.h"
#include "platform/GamePaths.h"
#include "audio/RealMedia.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {
class Canvas : public QWidget {
public:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x7E, 0xC8, 0xF2));
        p.fillRect(QRect(m_x, 80, 3, 3), Qt::white);
    }
    void tick()
    {
        m_x = 340 + (m_x - 339) % 20;
        update(340, 80, 23, 3);
    }

private:
    int m_x = 340;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool animated = argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("animated");
    Canvas w;
    w.setFixedSize(553, 401);
    lim::reportFirstPaint(w);
    w.show();

    std::unique_ptr<lim::Media> media;
    std::unique_ptr<lim::MediaPlayer> tune;
    QTimer timer;
    if (animated) {
        // Played from the game folder, as the game does.
        lim::enterProgramDirectory();
        media = lim::makeRealMedia();
        tune = media->createPlayer();
        const QString file = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("..\\Music\\MusLvl2.mid");
        if (!tune->open(file)) return 2;
        tune->play();
        QObject::connect(&timer, &QTimer::timeout, &w, [&w] { w.tick(); });
        timer.start(30);
    }
    if (const int ms = qEnvironmentVariableIntValue("LIMBASTO_QUIT_AFTER_MS"); ms > 0)
        QTimer::singleShot(ms, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}
