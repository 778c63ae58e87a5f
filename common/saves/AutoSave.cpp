#include "saves/AutoSave.h"

#include "hooks/TestEntries.h"
#include "saves/SavesFolder.h"

#include "SaveGameCheck.h"
#include "SaveGameFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSessionManager>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lim {

namespace {

// The automatic save that watches the session, signals and exit().
AutoSave *watching = nullptr;

// What an exit() no one saw coming writes (Qt's, when the display goes away):
// the held game as plain bytes for plain calls, touching no widget.
struct ExitSave {
    bool armed = false;
    bool report = false;
    std::string folder, path, bytes;
} exitSave;

#ifdef Q_OS_UNIX
bool writeAll(int fd, const std::string &bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

void writeAtExit()
{
    if (!exitSave.armed || exitSave.bytes.empty()) return;
    exitSave.armed = false;
    for (std::size_t slash = 1; (slash = exitSave.folder.find('/', slash)) != std::string::npos; ++slash)
        ::mkdir(exitSave.folder.substr(0, slash).c_str(), 0777);
    ::mkdir(exitSave.folder.c_str(), 0777);
    // Written beside it and renamed over it, as every save is: a cut-off
    // write never takes the place of the old file.
    const std::string part = exitSave.path + "." + std::to_string(::getpid());
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    bool written = fd >= 0 && writeAll(fd, exitSave.bytes);
    if (fd >= 0) written = ::close(fd) == 0 && written;
    written = written && ::rename(part.c_str(), exitSave.path.c_str()) == 0;
    if (!written) {
        ::unlink(part.c_str());
        std::fprintf(stderr, "Лимбасто: the automatic save %s was not written at exit\n", exitSave.path.c_str());
    } else if (exitSave.report) {
        std::fprintf(stderr, "automatic save written at exit: %s\n", exitSave.path.c_str());
    }
}
#endif

// A session's request to quit closes every window first, and closing one asks
// the exit question: the game is kept and ended before that.
class QuitRequests : public QObject {
public:
    explicit QuitRequests(std::function<void()> quit) : m_quit(std::move(quit)) {}
    bool eventFilter(QObject *receiver, QEvent *e) override
    {
        if (e->type() != QEvent::Quit || receiver != QCoreApplication::instance()) return false;
        m_quit();
        return true;
    }

private:
    std::function<void()> m_quit;
};

} // namespace

bool AutoSave::restartFromHere(const QStringList &later)
{
    const Result saved = saveNow();
    if (!saved.written || !m_platform.process->restart(QStringList{saved.path} + later)) return false;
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
    platform.timers->betweenEvents = [this] { noteMoment(); };
}

AutoSave::~AutoSave()
{
    m_platform.timers->betweenEvents = nullptr;
    if (watching != this) return;
    // An ordinary end: what it wrote, or chose to keep, stays.
    watching = nullptr;
    exitSave.armed = false;
#ifdef Q_OS_UNIX
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) std::signal(sig, SIG_DFL);
#endif
}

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
    return write(m_source.lines());
}

AutoSave::Result AutoSave::write(const wsg::Lines &lines)
{
    Result result;
    result.path = path();
    QElapsedTimer clock;
    clock.start();
    QString why;
    result.written = makeSavesFolder(playerSavesFolder(), &why) && wsg::writeFile(result.path, lines, &why);
    result.microseconds = clock.nsecsElapsed() / 1000;
    if (!result.written) {
        result.error = why;
        // Never a box: play goes on, and the next save tries again.
        qWarning("Лимбасто: the automatic save %s was not written: %s", qPrintable(QDir::toNativeSeparators(result.path)),
                 qPrintable(why));
    } else if (smokeReportOn()) {
        qInfo("automatic save written: %s (%lld µs)", qPrintable(QDir::toNativeSeparators(result.path)),
              result.microseconds);
    }
    return result;
}

AutoSave::Result AutoSave::leave()
{
    if (!m_source.canHold() || (!allowed() && !m_held)) {
        Result kept;
        kept.path = path();
        kept.error = QStringLiteral("not a moment to save");
        return kept;
    }
    return allowed() ? saveNow() : write(*m_held);
}

void AutoSave::noteMoment()
{
    if (!m_source.canHold()) {
        // Nothing of the island or the newspaper is kept: the previous file stays.
        if (m_held) {
            m_held.reset();
            keepForExit();
        }
        return;
    }
    if (!allowed()) return;
    m_held = m_source.lines();
    keepForExit();
}

QByteArray AutoSave::heldGame() const
{
    return m_held ? wsg::encodeLines(*m_held) : QByteArray();
}

void AutoSave::keepForExit()
{
    if (watching == this) exitSave.bytes = heldGame().toStdString();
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
    watching = this;
    const auto end = [this] {
        leave();
        m_platform.process->quit();
    };
    m_session = std::make_unique<QuitRequests>(end);
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(m_session.get());
    // Logging out: the session asks every program to keep its data, and to
    // ask nothing (a question would hold the logout).
    if (auto *gui = qobject_cast<QGuiApplication *>(app)) {
        QObject::connect(
            gui, &QGuiApplication::commitDataRequest, m_session.get(), [this](QSessionManager &) { leave(); }, Qt::DirectConnection);
        QObject::connect(
            gui, &QGuiApplication::saveStateRequest, m_session.get(), [this](QSessionManager &) { leave(); }, Qt::DirectConnection);
    }
#ifdef Q_OS_UNIX
    exitSave.path = QFile::encodeName(path()).toStdString();
    exitSave.folder = QFile::encodeName(playerSavesFolder()).toStdString();
    exitSave.report = qEnvironmentVariableIsSet("LIMBASTO_SMOKE_REPORT");
    exitSave.armed = true;
    keepForExit();
    static const bool atExit = std::atexit(writeAtExit) == 0;
    Q_UNUSED(atExit);

    int type = SOCK_STREAM;
#ifdef SOCK_CLOEXEC
    type |= SOCK_CLOEXEC; // kept from the programs this one starts
#endif
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, type, 0, signalPipe) != 0) return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, m_session.get());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, end] {
        char byte;
        [[maybe_unused]] const ssize_t n = ::read(signalPipe[0], &byte, 1);
        notifier->setEnabled(false); // one ending is enough
        end();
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
