#include "hooks/BenchProbe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>

namespace lim {

namespace {
// Watches every paint event of the application for the first one inside the window.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget &window) : QObject(&window), m_window(window) {}
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == &m_window) {
            std::printf("first paint %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
            std::fflush(stdout);
            QCoreApplication::instance()->removeEventFilter(this);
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
