#include "hooks/BenchProbe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace lim {

namespace {
double cpuMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Watches every paint event of the application for the first one inside the window.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget &window) : QObject(&window), m_window(window) {}
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == &m_window) {
            std::printf("first paint %lld cpu %.1f main %.1f\n",
                        static_cast<long long>(QDateTime::currentMSecsSinceEpoch()),
                        cpuMs(CLOCK_PROCESS_CPUTIME_ID), cpuMs(CLOCK_THREAD_CPUTIME_ID));
            std::fflush(stdout);
            QCoreApplication::instance()->removeEventFilter(this);
            // Once the paint has been delivered: no teardown, which a profiler would count too.
            if (qEnvironmentVariableIsSet("LIMBASTO_EXIT_AT_FIRST_PAINT"))
                QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return false;
    }

private:
    QWidget &m_window;
};
} // namespace

void reportFirstPaint(QWidget &window)
{
    if (!qEnvironmentVariableIsSet("LIMBASTO_REPORT_FIRST_PAINT")) return;
    QCoreApplication::instance()->installEventFilter(new FirstPaint(window));
}

void reportEvent(const char *what)
{
    if (!qEnvironmentVariableIsSet("LIMBASTO_REPORT_EVENTS")) return;
    std::printf("%s %lld\n", what, static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    std::fflush(stdout);
}

void armTour(QObject &context, std::vector<std::function<QString()>> steps, int stayMs)
{
    if (qEnvironmentVariableIntValue("LIMBASTO_TOUR") != 1) return;
    // A step must not block: it shows a window, never runs one modally, or
    // the tour would stop there.
    auto *timer = new QTimer(&context);
    timer->setInterval(stayMs);
    auto next = std::make_shared<std::size_t>(0);
    QObject::connect(timer, &QTimer::timeout, &context, [timer, next, steps = std::move(steps)] {
        if (*next == steps.size()) {
            timer->stop();
            QCoreApplication::exit(0);
            return;
        }
        const QString what = steps[(*next)++]();
        qInfo("tour: %s", qPrintable(what));
    });
    timer->start();
}

} // namespace lim
