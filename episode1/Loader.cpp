#include "Loader.h"

#include "BtPnUnit.h"
#include "DialUnit.h"
#include "Game.h"
#include "LakeUnit.h"
#include "NewsUnit.h"
#include "SaveUnit.h"
#include "SceneWindow.h"

#include "hooks/BenchProbe.h"
#include "hooks/TestEntries.h"
#include "hooks/TestLoad.h"
#include "saves/AutoSave.h"
#include "start/ProgramStart.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace ep1 {

namespace {
// clang-format off
const lim::ProgramHelp Help{
    "Использование: %1 [СОХРАНЁННАЯ-ИГРА]\n"
    "               %1 --continue\n"
    "«Лимбасто» — детективный квест для детей в трёх частях. Это первая часть;\n"
    "каждая часть, когда её пройдут, запускает следующую.\n"
    "\n"
    "  СОХРАНЁННАЯ-ИГРА  продолжить игру, сохранённую в первой части (ИМЯ.sg1);\n"
    "                    игру второй части открывают из окна загрузки в самой игре\n"
    "  --continue        продолжить с последнего автосохранения\n"
    "  --help            показать эту справку и выйти\n"
    "  --version         показать версию и выйти\n"
    "\n"
    "Подробнее: man limbasto",
    "Usage: %1 [SAVED-GAME]\n"
    "       %1 --continue\n"
    "\"Лимбасто\", a detective adventure for children in three episodes, in Russian.\n"
    "This is Episode 1; each episode starts the next one when it is finished.\n"
    "\n"
    "  SAVED-GAME   go on with a game saved in Episode 1 (NAME.sg1); a game saved\n"
    "               in Episode 2 opens from the game's own load window\n"
    "  --continue   go on from the newest automatic save\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "More: man limbasto",
};
// clang-format on

lim::LoaderWindow::Layout loaderLayout()
{
    lim::LoaderWindow::Layout l;
    l.title = QStringLiteral("Загружается модуль: ");
    l.note = QStringLiteral("пожалуйста, подождите...");
    l.steps = TForm5::Range;
    return l;
}
} // namespace

TForm5::TForm5() : lim::LoaderWindow(loaderLayout())
{
    setObjectName(QStringLiteral("Form5"));
}

int runZari(int argc, char **argv)
{
    lim::ProgramStart start(argc, argv, Help, QStringLiteral("Saves"));
    QApplication &app = start.app();
    // The newspaper is hidden while the scenes are shown one at a time: only
    // "&Да" in the exit confirmation ends the program.
    app.setQuitOnLastWindowClosed(false);

    // "Продолжить игру": the newest automatic save that can be read, in its
    // own episode; with none, a new game.
    QStringList arguments = start.arguments();
    QString forEpisode2;
    QString passedOver;
    if (arguments.value(1) == QLatin1String(lim::ContinueOption)) {
        const lim::ContinueChoice newest = lim::newestAutoSave();
        arguments = arguments.mid(0, 1);
        if (newest.layout == lim::wsg::Layout::Type2) forEpisode2 = newest.path;
        else if (!newest.path.isEmpty()) arguments << newest.path;
        passedOver = newest.message();
    }
    auto platform = start.makePlatform(arguments);
    if (!passedOver.isEmpty()) platform->messages->info(passedOver);
    if (!forEpisode2.isEmpty()) {
        if (platform->launcher->start(QStringLiteral("Exes\\Zelvo.exe"), forEpisode2)) return 0;
        platform->messages->info(Tsavegame::handOverFailedMessage());
    }
    Game game(*platform);
    {
        TForm5 loader;
        if (!lim::ProgramStart::createBehind(loader, *platform, [&] { game.createWindows(&loader); })) return 1;
    }

    TForm1 &news = *game.Form1;
    game.autosave->watchSessionEnd();
    news.show();

    // The chain test's way in: a scene menu's save/load dialog, its load button pressed.
    lim::armTestLoad(
        *platform, &news, [&game] { game.LakeForm->N3->trigger(); }, game.savegame->BitBtn1);
    // The tour (LIMBASTO_TOUR=1): what a player meets once, in the order of
    // play: the briefing, "За дело !", each scene window in turn as if walked
    // to, the button panel on the stone building's wall, and the case.
    std::vector<std::function<QString()>> tour;
    tour.push_back([&game] {
        if (game.Form2) game.Form2->open();
        return QStringLiteral("briefing");
    });
    tour.push_back([&game] {
        if (game.Form2) game.Form2->Button1Click();
        return QStringLiteral("0 ") + game.LakeForm->windowTitle();
    });
    for (int n = 1; n < SceneCount; ++n)
        tour.push_back([&game, n] {
            game.scene(n - 1)->hide();
            TSceneWindow *s = game.scene(n);
            s->show();
            s->raise();
            s->activateWindow();
            if (n == ScreenBuilding) game.btpn->show();
            return QString::number(n) + QLatin1Char(' ') + s->windowTitle();
        });
    tour.push_back([&game] {
        auto *chum = dynamic_cast<QDialog *>(game.Chumodan);
        chum->open();
        return QStringLiteral("case ") + chum->windowTitle();
    });
    lim::armTour(news, std::move(tour));
    if (lim::smokeReportOn())
        QTimer::singleShot(1000, &news, [&game] {
            for (TSceneWindow *s : game.scenes)
                if (s->isVisible()) qInfo("scene shown: %s", qPrintable(s->windowTitle()));
        });
    return start.run(news);
}

} // namespace ep1
