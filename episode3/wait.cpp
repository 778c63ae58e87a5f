#include "wait.h"

#include "Game.h"
#include "MainUnit.h"

#include "BenchProbe.h"
#include "GamePaths.h"
#include "Scale.h"
#include "Settings.h"
#include "Platform.h"
#include "RussianQt.h"

#include <QApplication>
#include <QTimer>

namespace ep3 {

namespace {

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
    // The scale is set before the application is made: Qt cannot change it later.
    const auto scaled = lim::makeScaledApplication(argc, argv, *lim::makeFileSettings());
    QApplication &app = *scaled;
    QCoreApplication::setApplicationName(QStringLiteral("Лимбасто"));
    lim::speakRussian();
    lim::enterProgramDirectory();

    auto platform = lim::makeRealPlatform(app.arguments());
    Game game(*platform);
    {
        TForm5 loader;
        loader.showNow();
        game.createWindows(&loader);
    }
    // A run started at a new scale goes on where the last one stopped.
    game.goOn(app.arguments().value(1));
    game.MainForm->show();

    // For the smoke test and the benchmarks: say that the window is up, and
    // end by itself after a while.
    lim::reportFirstPaint(*game.MainForm);
    if (qEnvironmentVariableIsSet("LIMBASTO_SMOKE_REPORT"))
        QTimer::singleShot(0, game.MainForm, [&game] {
            if (game.MainForm->isVisible()) qInfo("main window shown: %s", qPrintable(game.MainForm->windowTitle()));
            qInfo("Qt's buttons: %s", qPrintable(lim::standardButtonTexts()));
        });
    if (const int ms = qEnvironmentVariableIntValue("LIMBASTO_QUIT_AFTER_MS"); ms > 0)
        QTimer::singleShot(ms, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}

} // namespace ep3
