#include "start/ProgramStart.h"

#include "hooks/VirtualPad.h"
#include "hooks/BenchProbe.h"
#include "hooks/TestEntries.h"
#include "platform/GamePaths.h"
#include "platform/real/RussianQt.h"
#include "platform/real/Settings.h"
#include "saves/SavesFolder.h"
#include "start/MallocArenas.h"
#include "start/RealPlatform.h"
#include "start/Scale.h"
#include "windows/LoaderWindow.h"
#include "windows/StartupWork.h"

#include "ProgramIdentity.h"
#include "TerminalLanguage.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace lim {

namespace {

// --help and --version, answered before anything of Qt's starts: a terminal
// without a display gets its answer too.
void answerTerminal(int argc, char **argv, const ProgramHelp &help)
{
    if (argc < 2) return;
    const bool wantsHelp = std::strcmp(argv[1], "--help") == 0;
    if (!wantsHelp && std::strcmp(argv[1], "--version") != 0) return;
    const QString command = QFileInfo(QFile::decodeName(argv[0])).fileName();
    const QString text = wantsHelp ? QString::fromUtf8(terminalLanguage() == Language::Russian ? help.russian
                                                                                               : help.english)
                                         .arg(command)
                                   : QStringLiteral("%1 (Лимбасто) %2").arg(command, QLatin1String(LIMBASTO_VERSION));
    std::fprintf(stdout, "%s\n", text.toUtf8().constData());
    std::fflush(stdout);
    std::exit(0);
}

// One application for the desktop, whichever of the three programs runs: the
// installed desktop entry's id (Wayland's app id, and on X11 the
// _KDE_NET_WM_DESKTOP_FILE of every window), and on X11 the instance name of
// WM_CLASS its StartupWMClass names; a RESOURCE_NAME of the player's own wins.
void beOneApplication()
{
    QGuiApplication::setDesktopFileName(QStringLiteral(LIMBASTO_APP_ID));
    if (qEnvironmentVariableIsEmpty("RESOURCE_NAME")) qputenv("RESOURCE_NAME", "limbasto");
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/limbasto/icons/%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(icon);
}

// What the first picture did not need is done once `first` has been painted,
// or after a while if it was painted already (behind a box shown at start).
class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(QWidget &first) : QObject(&first)
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(2000, this, [this] { done(); });
    }
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == parent()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { done(); });
        }
        return false;
    }

private:
    void done()
    {
        qApp->removeEventFilter(this);
        doStartupWork();
        deleteLater();
    }
};

void doAfterFirstPaint(QWidget &first)
{
    new AfterFirstPaint(first);
}

} // namespace

ProgramStart::ProgramStart(int &argc, char **argv, const ProgramHelp &help, const QString &oldSaves)
{
    answerTerminal(argc, argv, help);
    holdStartupWork();
    useOneMallocArena();
    // The scale is set before the application is made: Qt cannot change it later.
    m_app = makeScaledApplication(argc, argv, *makeFileSettings());
    QCoreApplication::setApplicationName(QStringLiteral("Лимбасто"));
    beOneApplication();
    speakRussian();
    // Every data path ("..\Music\MusLvl2.mid") is relative to the program's folder.
    enterProgramDirectory();
    // Games saved in the game folder before they moved to the player's folder.
    if (!oldSaves.isEmpty()) copyOldSaves(oldSaves, playerSavesFolder());
}

ProgramStart::~ProgramStart() = default;

QStringList ProgramStart::arguments() const
{
    return QCoreApplication::arguments();
}

std::unique_ptr<Platform> ProgramStart::makePlatform(const QStringList &arguments) const
{
    auto platform = makeRealPlatform(arguments);
    reportBoxes(*platform);
    armAnswerBoxes();
    return platform;
}

bool ProgramStart::createBehind(LoaderWindow &loader, Platform &platform, const std::function<void()> &create)
{
    loader.showNow();
    try {
        create();
    } catch (const std::exception &e) {
        loader.close();
        platform.messages->error(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

int ProgramStart::run(QWidget &first)
{
    // For the smoke test and the benchmarks: say that the window is up, and
    // end by itself after a while.
    // The benchmarks' report of the first paint comes before the work that
    // follows it (the filter installed last sees the paint first).
    doAfterFirstPaint(first);
    reportFirstPaint(first);
    // For the smoke tests: the first window is up, and the texts Qt gives
    // its own buttons (they must be Russian).
    if (smokeReportOn())
        QTimer::singleShot(0, &first, [&first] {
            if (first.isVisible()) qInfo("main window shown: %s", qPrintable(first.windowTitle()));
            qInfo("Qt's buttons: %s", qPrintable(standardButtonTexts()));
        });
    armQuitAfter(*m_app);
    armVirtualPad(*m_app);
    return m_app->exec();
}

} // namespace lim
