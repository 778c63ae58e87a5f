/*
 * Carries the game's requests out through Qt's widgets, timers and processes. Boxes and file
 * dialogs run a nested event loop in exec(), so timers go on ticking and game code can run before
 * such a call returns. The betweenEvents hook is reached by two ways, from a timer's own timeout
 * and from the event dispatcher just before it waits. makeRealServices() builds the set and must
 * be called on the UI thread once the QApplication exists, since the dispatcher is looked up then.
 */
#include "platform/real/RealServices.h"

#include "platform/real/SdlGamepads.h"

#include "platform/GamePaths.h"
#include "platform/real/RussianQt.h"
#include "platform/real/Settings.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

namespace lim {

namespace {

// The active modal window comes first, so that a box opened while another is up belongs to that
// one and not to the window behind it. With no active window the result is null and the box stands
// alone.
QWidget *dialogParent()
{
    if (QWidget *w = QApplication::activeModalWidget()) return w;
    if (QWidget *w = QApplication::activeWindow()) return w;
    return nullptr;
}

class RealMessages : public Messages {
public:
    void info(const QString &text) override
    {
        QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(), text, QMessageBox::Ok, dialogParent());
        // exec() returns only when the box is closed, so the hook has to run before it. The box
        // lives on the stack: the hook must not keep the reference.
        if (onOpen) onOpen(box);
        box.exec();
    }
    void error(const QString &text) override
    {
        QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text, QMessageBox::Cancel, dialogParent());
        if (onOpen) onOpen(box);
        box.exec();
    }
    // The base class would send this to error(), whose button is Cancel.
    void errorOk(const QString &text) override
    {
        QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text, QMessageBox::Ok, dialogParent());
        if (onOpen) onOpen(box);
        box.exec();
    }
    void plainAt(const QString &text, QPoint topLeft) override
    {
        QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok, dialogParent());
        // Placed before it is shown; Qt then keeps this position and does not centre the box over
        // its parent.
        box.move(topLeft);
        if (onOpen) onOpen(box);
        box.exec();
    }
};

class RealTimer : public Timer {
public:
    // `betweenEvents` is the hook of the Timers that made it, which outlive it.
    RealTimer(int interval, const std::function<void()> *betweenEvents) : Timer(interval)
    {
        // Qt's default coarse timers may be off by 5 percent, 50 ms in a second.
        m_timer.setTimerType(Qt::PreciseTimer);
        // The connection ends with m_timer, a member, so `this` is valid whenever the lambda runs.
        // The hook is reached through a pointer so that one set after this timer was made is
        // called too.
        QObject::connect(&m_timer, &QTimer::timeout, [this, betweenEvents] {
            if (*betweenEvents) (*betweenEvents)();
            if (onTick) onTick();
        });
    }
    bool isActive() const override { return m_timer.isActive(); }

protected:
    void begin(int ms) override { m_timer.start(ms); } // QTimer::start restarts a running timer
    void end() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

class RealTimers : public Timers {
public:
    RealTimers()
    {
        // Without a dispatcher the hook runs only before ticks.
        if (QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance())
            QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, &m_context, [this] {
                // m_context ties the connection to this object: once it is destroyed, the
                // dispatcher no longer calls the lambda.
                if (betweenEvents) betweenEvents();
            });
    }
    std::unique_ptr<Timer> create(int intervalMs) override { return std::make_unique<RealTimer>(intervalMs, &betweenEvents); }

private:
    QObject m_context;
};

class ClockRandom : public Random {
public:
    // The milliseconds are cut to 32 bits, which is enough for a seed; two runs started in the
    // same millisecond draw the same numbers.
    ClockRandom() : m_gen(quint32(QDateTime::currentMSecsSinceEpoch())) {}
    // The check comes before the cast, which would turn -1 into 4294967295. A bound of 6 gives 0
    // to 5.
    int below(int bound) override { return bound <= 0 ? 0 : int(m_gen.bounded(quint32(bound))); }

private:
    QRandomGenerator m_gen;
};

class ShellFreeLauncher : public Launcher {
public:
    bool start(const QString &program, const QString &argument, const QString &workingDirectory) override
    {
        const QString path = resolveProgramPath(program);
        // A program that cannot be resolved is reported as not started, without trying.
        if (path.isEmpty()) return false;
        QStringList args;
        // An empty string in the list would reach the program as a real, empty argument. Each
        // entry arrives whole, so a path with spaces needs no quotes.
        if (!argument.isEmpty()) args << argument;
        // When left empty, the new program inherits this one's working folder.
        QString dir = workingDirectory.isEmpty() ? QString() : resolveGamePath(workingDirectory);
        return QProcess::startDetached(path, args, dir);
    }
};

class RealFileDialogs : public FileDialogs {
public:
    QString openFile(const FileDialogSettings &s) override
    {
        QFileDialog dialog(dialogParent(), s.title, startFolder(s), s.filter);
        russianFileDialog(dialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // A typed name need not exist: the game itself answers a file it cannot open.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(s.defaultSuffix);
        // Cancelling gives an empty string, which callers must tell apart from a path.
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first() : QString();
    }
    QString saveFile(const FileDialogSettings &s) override
    {
        QFileDialog dialog(dialogParent(), s.title, startFolder(s), s.filter);
        russianFileDialog(dialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Qt adds the suffix to a name typed without one: "game" with "wsg" comes back as
        // "game.wsg".
        dialog.setDefaultSuffix(s.defaultSuffix);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first() : QString();
    }

private:
    // The folder is a real path, taken as it stands. When it is missing, the
    // player's home: the game folder may be read-only.
    static QString startFolder(const FileDialogSettings &s)
    {
        return QFileInfo(s.initialDirectory).isDir() ? s.initialDirectory : QDir::homePath();
    }
};

class RealProcess : public Process {
public:
    explicit RealProcess(const QStringList &args) : m_args(args) {}
    // A saved game named relative to where the player started the program,
    // which has since made its own folder the working one.
    QString firstArgument() const override
    {
        // Entry 0 is the program itself. Started from /games, "saves/one.wsg" becomes
        // "/games/saves/one.wsg"; an absolute path stays as it is. An empty argument is returned
        // untouched, as resolving it would name the folder.
        const QString arg = m_args.size() > 1 ? m_args.at(1) : QString();
        return arg.isEmpty() ? arg : QDir(startDirectory()).absoluteFilePath(arg);
    }
    // Passed on as typed, with no path made absolute; empty when there are fewer than three
    // entries.
    QStringList laterArguments() const override { return m_args.mid(2); }
    // Only asks the event loop to end: the code after the call still runs.
    void quit() override { QCoreApplication::exit(0); }
    void minimize() override
    {
        // Hidden windows are skipped because showMinimized() would bring them up, and windows with
        // a parent are left to their owner.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !w->parentWidget()) w->showMinimized();
    }
    bool restart(const QStringList &arguments) override
    {
        QStringList args;
        for (const QString &a : arguments)
            if (!a.isEmpty()) args << a;
        // True means only that the new process started; this one runs on until quit(). The new one
        // starts in the current folder, so relative paths among the arguments are read from there.
        return QProcess::startDetached(QCoreApplication::applicationFilePath(), args, QDir::currentPath());
    }

private:
    QStringList m_args;
};

} // namespace

std::unique_ptr<Platform> makeRealServices(const QStringList &arguments)
{
    // `media` and `speech` stay null here, and the caller must set them before the game uses them.
    auto p = std::make_unique<Platform>();
    p->messages = std::make_unique<RealMessages>();
    p->timers = std::make_unique<RealTimers>();
    p->random = std::make_unique<ClockRandom>();
    p->launcher = std::make_unique<ShellFreeLauncher>();
    p->fileDialogs = std::make_unique<RealFileDialogs>();
    p->process = std::make_unique<RealProcess>(arguments);
    p->settings = makeFileSettings();
    p->gamepads = std::make_unique<SdlGamepads>();
    return p;
}

} // namespace lim
