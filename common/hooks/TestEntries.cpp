/*
 * Lets environment variables steer a running program: logging message box texts, answering boxes,
 * quitting after a delay and choosing a first scene. Box reporting wraps the platform's own
 * message service, while answering works separately through an application-wide event filter, so
 * the two can be used together.
 */
#include "hooks/TestEntries.h"

#include "platform/Platform.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

namespace lim {

namespace {

class ReportedBoxes : public Messages {
public:
    // Takes over the real service and forwards every call to it, so the boxes still appear.
    explicit ReportedBoxes(std::unique_ptr<Messages> boxes) : m_boxes(std::move(boxes)) {}
    void info(const QString &text) override
    {
        // Logged before the box is passed on, so the text is recorded even if that call waits for
        // an answer.
        report(text);
        m_boxes->info(text);
    }
    void error(const QString &text) override
    {
        report(text);
        m_boxes->error(text);
    }
    void errorOk(const QString &text) override
    {
        report(text);
        m_boxes->errorOk(text);
    }
    void plainAt(const QString &text, QPoint topLeft) override
    {
        report(text);
        m_boxes->plainAt(text, topLeft);
    }
    bool anyOpen() const override { return m_boxes->anyOpen(); }

private:
    static void report(const QString &text) { qInfo("message box: %s", qPrintable(text)); }
    std::unique_ptr<Messages> m_boxes;
};

// Presses a box's first button once the box is up and its loop runs.
class BoxAnswerer : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // Show arrives before the box's own loop is running, so the click is queued with a zero
        // timer. The timer is tied to the box and lapses if the box is destroyed first. Returning
        // false lets the event go on as usual.
        if (e->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched); box && !box->buttons().isEmpty())
                QTimer::singleShot(0, box, [box] { box->buttons().constFirst()->click(); });
        return false;
    }
};

} // namespace

bool smokeReportOn()
{
    return qEnvironmentVariableIsSet(SmokeReportVariable);
}

void reportBoxes(Platform &platform)
{
    // The old service moves into the wrapper before the wrapper takes its place. Calling this
    // twice would wrap twice and log each text twice.
    if (smokeReportOn()) platform.messages = std::make_unique<ReportedBoxes>(std::move(platform.messages));
}

void armAnswerBoxes()
{
    if (!qEnvironmentVariableIsSet(TestAnswerBoxesVariable)) return;
    // Also makes a second call in this process do nothing, so one filter is installed.
    qunsetenv(TestAnswerBoxesVariable);
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new BoxAnswerer(app));
}

void armQuitAfter(QObject &context)
{
    // An unset or non-numeric variable reads as 0 and starts no timer.
    if (const int ms = qEnvironmentVariableIntValue(QuitAfterVariable); ms > 0)
        QTimer::singleShot(ms, &context, [] { QCoreApplication::exit(0); });
}

std::optional<int> startSceneAsked(int sceneCount)
{
    bool numbered = false;
    const int n = qEnvironmentVariable(StartSceneVariable).toInt(&numbered);
    // With five scenes "4" gives 4, while "5", "-1", an empty value or a word gives nothing.
    if (!numbered || n < 0 || n >= sceneCount) return std::nullopt;
    return n;
}

} // namespace lim
