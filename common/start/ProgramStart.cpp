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

#include <QApplication>
#include <exception>

namespace lim {

ProgramStart::ProgramStart(int &argc, char **argv, const QString &oldSaves)
{
    useOneMallocArena();
    // The scale is set before the application is made: Qt cannot change it later.
    m_app = makeScaledApplication(argc, argv, *makeFileSettings());
    QCoreApplication::setApplicationName(QStringLiteral("Лимбасто"));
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
    reportFirstPaint(first);
    armQuitAfter(*m_app);
    armVirtualPad(*m_app);
    return m_app->exec();
}

} // namespace lim
