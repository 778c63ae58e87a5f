// Zelvo's start: the loader window `TForm5` stays on screen while every window
// of the program is created, then the main window takes over.

#include "Game.h"
#include "IsleUnit.h"
#include "MainUnit.h"
#include "Saver.h"
#include "SceneForm.h"

#include "hooks/BenchProbe.h"
#include "hooks/TestEntries.h"
#include "hooks/TestLoad.h"
#include "saves/AutoSave.h"
#include "start/ProgramStart.h"
#include "windows/LoaderWindow.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace {
// clang-format off
const lim::ProgramHelp Help{
    "Использование: %1 [СОХРАНЁННАЯ-ИГРА]\n"
    "Вторая часть детективного квеста «Лимбасто». Её запускает первая часть\n"
    "(limbasto), когда та пройдена.\n"
    "\n"
    "  СОХРАНЁННАЯ-ИГРА  продолжить игру, сохранённую во второй части (ИМЯ.wsg)\n"
    "  --help            показать эту справку и выйти\n"
    "  --version         показать версию и выйти\n"
    "\n"
    "Подробнее: man limbasto",
    "Usage: %1 [SAVED-GAME]\n"
    "Episode 2 of the detective adventure \"Лимбасто\". Episode 1 (limbasto) starts\n"
    "it when it is finished.\n"
    "\n"
    "  SAVED-GAME   go on with a game saved in Episode 2 (NAME.wsg)\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "More: man limbasto",
};
// clang-format on
} // namespace

int main(int argc, char *argv[])
{
    lim::ProgramStart start(argc, argv, Help, QStringLiteral("..\\Saves"));
    auto platform = start.makePlatform(start.arguments());
    ep2::Game game(*platform);
    {
        lim::LoaderWindow TForm5(ep2::Game::loaderLayout());
        if (!lim::ProgramStart::createBehind(TForm5, *platform, [&] { game.createWindows(&TForm5); })) return 1;
    }

    ep2::TMainForm &main = *game.MainForm;
    game.autosave->watchSessionEnd();
    main.show();

    // The chain test's way in: the menu's save/load dialog, its load button pressed.
    lim::armTestLoad(
        *platform, &main, [&main] { main.savepoint->trigger(); }, game.savegame->BitBtn1);
    // Benchmarks and the smoke test may start on another scene (LIMBASTO_START_SCENE
    // = its number), entered as if walked there, its own timers running.
    if (const auto n = lim::startSceneAsked(ep2::SceneCount))
        QTimer::singleShot(0, &main, [&game, n = *n] {
            ep2::TSceneForm *s = game.scene(n);
            game.changeScene(s, {s->worm->left(), s->worm->top(), QStringLiteral("upleft")});
            if (lim::smokeReportOn()) qInfo("scene in front: %s", qPrintable(s->caption()));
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
    if (lim::smokeReportOn())
        QTimer::singleShot(0, &main, [&game] {
            // A saved game named on the command line has chosen it by now.
            qInfo("scene at start: %s", qPrintable(game.scene(game.state.CurrentScreen)->caption()));
        });
    return start.run(main);
}
