// Zelvo's start: the loader window `TForm5` stays on screen while every window
// of the program is created, then the main window takes over.

#include "Game.h"
#include "IsleUnit.h"
#include "MainUnit.h"
#include "Saver.h"
#include "SceneForm.h"

#include "AutoSave.h"
#include "BenchProbe.h"
#include "GamePaths.h"
#include "RussianQt.h"
#include "Scale.h"
#include "Settings.h"
#include "LoaderWindow.h"
#include "MallocArenas.h"
#include "TestLoad.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <exception>

int main(int argc, char *argv[])
{
    lim::useOneMallocArena();
    // The scale is set before the application is made: Qt cannot change it later.
    const auto scaled = lim::makeScaledApplication(argc, argv, *lim::makeFileSettings());
    QApplication &app = *scaled;
    QCoreApplication::setApplicationName(QStringLiteral("Лимбасто"));
    lim::speakRussian();
    // Every data path ("..\Music\MusLvl2.mid") is relative to the program's folder.
    lim::enterProgramDirectory();
    // Games saved in the game folder before they moved to the player's folder.
    lim::copyOldSaves(QStringLiteral("..\\Saves"), lim::playerSavesFolder());

    auto platform = lim::makeRealPlatform(app.arguments());
    ep2::Game game(*platform);
    {
        lim::LoaderWindow TForm5(ep2::Game::loaderLayout());
        TForm5.showNow();
        try {
            game.createWindows(&TForm5);
        } catch (const std::exception &e) {
            TForm5.close();
            platform->messages->error(QString::fromUtf8(e.what()));
            return 1;
        }
    }

    ep2::TMainForm &main = *game.MainForm;
    game.autosave->watchSessionEnd();
    main.show();

    lim::reportFirstPaint(main);
    // The chain test's way in: the menu's save/load dialog, its load button pressed.
    lim::armTestLoad(
        *platform, &main, [&main] { main.savepoint->trigger(); }, game.savegame->BitBtn1);
    // Benchmarks and the smoke test may start on another scene (LIMBASTO_START_SCENE
    // = its number), entered as if walked there, its own timers running.
    bool numbered = false;
    if (const int n = qEnvironmentVariable("LIMBASTO_START_SCENE").toInt(&numbered); numbered && n >= 0 && n < ep2::SceneCount)
        QTimer::singleShot(0, &main, [&game, n] {
            ep2::TSceneForm *s = game.scene(n);
            game.changeScene(s, {s->worm->left(), s->worm->top(), QStringLiteral("upleft")});
            if (qEnvironmentVariableIsSet("LIMBASTO_SMOKE_REPORT")) qInfo("scene in front: %s", qPrintable(s->caption()));
        });
    // The tour (LIMBASTO_TOUR=1): every scene comes to the front once, as if
    // walked there with its own timers running, the island last as the boat lands.
    std::vector<std::function<QString()>> tour;
    for (int n = 0; n < ep2::SceneCount; ++n)
        tour.push_back([&game, n] {
            ep2::TSceneForm *s = game.scene(n);
            game.changeScene(s, {s->worm->left(), s->worm->top(), QStringLiteral("upleft")});
            return QString::number(n) + QLatin1Char(' ') + s->caption();
        });
    tour.push_back([&game] {
        game.bringToFront(game.IsleForm);
        game.IsleForm->landfall();
        return QStringLiteral("island ") + game.IsleForm->caption();
    });
    lim::armTour(main, std::move(tour));
    if (qEnvironmentVariableIsSet("LIMBASTO_SMOKE_REPORT"))
        QTimer::singleShot(0, &main, [&main, &game] {
            if (main.isVisible()) qInfo("main window shown: %s", qPrintable(main.windowTitle()));
            qInfo("Qt's buttons: %s", qPrintable(lim::standardButtonTexts()));
            // A saved game named on the command line has chosen it by now.
            qInfo("scene at start: %s", qPrintable(game.scene(game.state.CurrentScreen)->caption()));
        });
    // The smoke test asks the program to close itself once it is up.
    if (const int ms = qEnvironmentVariableIntValue("LIMBASTO_QUIT_AFTER_MS"); ms > 0)
        QTimer::singleShot(ms, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}
