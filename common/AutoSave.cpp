#include "AutoSave.h"

#include "GamePaths.h"

#include "SaveGameCheck.h"
#include "SaveGameFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSessionManager>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace lim {

bool AutoSave::restartFromHere()
{
    const Result saved = saveNow();
    if (!saved.written || !m_platform.process->restart(saved.path)) return false;
    m_platform.process->quit();
    return true;
}

AutoSave::AutoSave(Platform &platform, wsg::Layout layout, Source source)
    : m_platform(platform), m_layout(layout), m_source(std::move(source)),
      m_tick(platform.timers->create(IntervalMs)), m_retry(platform.timers->create(RetryMs))
{
    m_tick->onTick = [this] { tick(); };
    m_retry->onTick = [this] { retry(); };
    m_tick->start();
}

AutoSave::~AutoSave() = default;

QString AutoSave::fileName(wsg::Layout layout)
{
    return layout == wsg::Layout::Type1 ? QStringLiteral("Автосохранение (часть I).wsg")
                                        : QStringLiteral("Автосохранение (часть II).wsg");
}

QString AutoSave::pathOf(wsg::Layout layout)
{
    return QDir(playerSavesFolder()).filePath(fileName(layout));
}

bool AutoSave::boxOpen() const
{
    // A real box or dialog is modal; a test's boxes say so themselves.
    return QApplication::activeModalWidget() != nullptr || m_platform.messages->anyOpen();
}

bool AutoSave::allowed() const
{
    if (boxOpen()) return false;
    if (m_source.inputLocked && m_source.inputLocked()) return false;
    return m_source.canHold();
}

AutoSave::Result AutoSave::saveNow()
{
    Result result;
    result.path = path();
    if (!m_source.canHold()) {
        // The island, or no game yet: the previous automatic save stays.
        result.error = QStringLiteral("the scene in front cannot be saved");
        return result;
    }
    QElapsedTimer clock;
    clock.start();
    const wsg::Lines lines = m_source.lines();
    QString why;
    result.written = makeSavesFolder(playerSavesFolder(), &why) && wsg::writeFile(result.path, lines, &why);
    result.microseconds = clock.nsecsElapsed() / 1000;
    if (!result.written) {
        result.error = why;
        // Never a box: play goes on, and the next save tries again.
        qWarning("Лимбасто: the automatic save %s was not written: %s", qPrintable(QDir::toNativeSeparators(result.path)),
                 qPrintable(why));
    } else if (qEnvironmentVariableIsSet("LIMBASTO_SMOKE_REPORT")) {
        qInfo("automatic save written: %s (%lld µs)", qPrintable(QDir::toNativeSeparators(result.path)),
              result.microseconds);
    }
    return result;
}

AutoSave::Result AutoSave::leave()
{
    if (!allowed()) {
        Result kept;
        kept.path = path();
        kept.error = QStringLiteral("not a moment to save");
        return kept;
    }
    return saveNow();
}

void AutoSave::saveSoon()
{
    m_pending = true;
    m_retry->start();
}

void AutoSave::tick()
{
    // The island: the previous automatic save stays, and nothing waits.
    if (!m_source.canHold()) return;
    if (!allowed()) {
        // A box the child is still reading: saved as soon as it is closed.
        saveSoon();
        return;
    }
    m_pending = false;
    m_retry->stop();
    saveNow();
}

void AutoSave::retry()
{
    if (m_source.canHold() && !allowed()) return;
    m_pending = false;
    m_retry->stop();
    if (!m_source.canHold()) return;
    saveNow();
    // Five minutes of play from this save to the next.
    m_tick->stop();
    m_tick->start();
}

#ifdef Q_OS_UNIX
namespace {
// The one write end a signal handler may use: it only wakes the event loop.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}
} // namespace
#endif

void AutoSave::watchSessionEnd()
{
    // Logging out: the session asks every program to keep its data.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QObject::connect(app, &QGuiApplication::commitDataRequest, app, [this](QSessionManager &) { leave(); });
#ifdef Q_OS_UNIX
    int type = SOCK_STREAM;
#ifdef SOCK_CLOEXEC
    type |= SOCK_CLOEXEC; // kept from the programs this one starts
#endif
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, type, 0, signalPipe) != 0) return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [this, notifier] {
        char byte;
        [[maybe_unused]] const ssize_t n = ::read(signalPipe[0], &byte, 1);
        notifier->setEnabled(false);
        leave();
        m_platform.process->quit();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
#endif
}

namespace {
// As the episode's command line would take it: read, and its own layout's tests passed.
bool readable(const QString &path, wsg::Layout layout)
{
    const wsg::ReadResult read = wsg::readFile(path);
    return read.status == wsg::ReadStatus::Read && wsg::commandLineRule(layout, read.lines).accepted;
}

QString partOf(wsg::Layout layout)
{
    return layout == wsg::Layout::Type1 ? QStringLiteral("(часть I)") : QStringLiteral("(часть II)");
}
} // namespace

ContinueChoice newestAutoSave()
{
    struct Found {
        QString path;
        QDateTime time;
        wsg::Layout layout;
    };
    QList<Found> found;
    for (wsg::Layout layout : {wsg::Layout::Type1, wsg::Layout::Type2}) {
        const QFileInfo file(AutoSave::pathOf(layout));
        if (file.isFile()) found.append({file.absoluteFilePath(), file.lastModified(), layout});
    }
    // Newest first; equal times go to the later episode.
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return a.time != b.time ? a.time > b.time : a.layout == wsg::Layout::Type2 && b.layout == wsg::Layout::Type1;
    });
    ContinueChoice choice;
    for (const Found &f : found) {
        if (readable(f.path, f.layout)) {
            choice.path = f.path;
            choice.layout = f.layout;
            break;
        }
        choice.unreadable.append(f.layout);
    }
    return choice;
}

QString ContinueChoice::message() const
{
    if (unreadable.isEmpty()) return {};
    const QString what = unreadable.size() > 1
                           ? QStringLiteral("Автосохранения обеих частей не удаётся прочитать.")
                           : QStringLiteral("Последнее автосохранение %1 не удаётся прочитать.").arg(partOf(unreadable.first()));
    const QString next = path.isEmpty() ? QStringLiteral("Что ж, начнём расследование заново!")
                                        : QStringLiteral("Что ж, продолжим с автосохранения %1!").arg(partOf(layout));
    return what + QLatin1Char('\n') + next;
}

} // namespace lim
