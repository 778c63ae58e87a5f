/*
 * Brings the chase program up in a fixed order: platform, game, windows, saved moment, main
 * window, message loop. A loader window covers the creation of the game's windows and is gone
 * before the game goes on from its start argument. The loop's result becomes the exit code.
 */
#include "wait.h"

#include "Game.h"
#include "MainUnit.h"

#include "start/ProgramStart.h"

#include <QApplication>

namespace ep3 {

namespace {

// clang-format off
const lim::ProgramHelp Help{
    "Использование: %1\n"
    "Третья часть детективного квеста «Лимбасто»: погоня на реке и награждение.\n"
    "Её запускает вторая часть, когда лодка отплывает от острова.\n"
    "\n"
    "  --help     показать эту справку и выйти\n"
    "  --version  показать версию и выйти\n"
    "\n"
    "Подробнее: man limbasto",
    "Usage: %1\n"
    "Episode 3 of the detective adventure \"Лимбасто\": the chase on the river and\n"
    "the awards. Episode 2 starts it when the boat leaves the island.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "More: man limbasto",
};
// clang-format on

lim::LoaderWindow::Layout loaderLayout()
{
    lim::LoaderWindow::Layout l;
    l.client = QSize(373, 124);
    l.title = QStringLiteral("Загружаем погоню.");
    l.titlePos = QPoint(136, 25);
    l.modulePos = QPoint(136, 40); // this loader names no modules
    l.note = QStringLiteral("пожалуйста, подождите...");
    l.notePos = QPoint(121, 57);
    l.bar = QRect(6, 93, 361, 9);
    // The bar's length comes from the same constant that stands for the eight windows, so adding
    // or dropping a window means changing Steps too.
    l.steps = TForm5::Steps;
    return l;
}

} // namespace

TForm5::TForm5() : lim::LoaderWindow(loaderLayout())
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Лимбасто"));
    setModule(QString());
}

int runTrindle(int argc, char **argv)
{
    lim::ProgramStart start(argc, argv, Help);
    auto platform = start.makePlatform(start.arguments());
    // The game keeps to the platform made above it; being declared later, it is destroyed first,
    // while the platform still exists.
    Game game(*platform);
    {
        TForm5 loader;
        // When creation does not complete, the program ends with exit code 1 and neither goOn()
        // nor the message loop is reached.
        if (!lim::ProgramStart::createBehind(loader, *platform, [&] { game.createWindows(&loader); })) return 1;
    }
    // A run started at a new scale goes on where the last one stopped.
    game.goOn(start.arguments().value(1));
    game.MainForm->show();

    return start.run(*game.MainForm);
}

} // namespace ep3
