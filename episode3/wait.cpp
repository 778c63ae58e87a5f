#include "wait.h"

#include "Game.h"
#include "MainUnit.h"

#include "GamePaths.h"
#include "Platform.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

namespace ep3 {

namespace {

lim::LoaderWindow::Layout loaderLayout()
{
    lim::LoaderWindow::Layout l;
    l.client = QSize(373, 124);
    l.title = QStringLiteral("Загружаем погоню.");
    l.titlePos = QPoint(136, 25);
    l.modulePos = QPoint(136, 40);   // this loader names no modules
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
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Лимбасто"));
    lim::enterProgramDirectory();

    auto platform = lim::makeRealPlatform(app.arguments());
    Game game(*platform);
    {
        TForm5 loader;
        loader.showNow();
        game.createWindows(&loader);
    }
    game.MainForm->show();

    // For the smoke test: end by itself once the first window has been up a while.
    bool smokeOk = false;
    const int smokeMs = qEnvironmentVariableIntValue("LIMBASTO_SMOKE_QUIT_MS");
    if (smokeMs > 0) {
        QTimer::singleShot(smokeMs, &app, [&] {
            smokeOk = game.MainForm->isVisible();
            std::printf("Trindle smoke: main window %s\n", smokeOk ? "shown" : "NOT shown");
            std::fflush(stdout);
            QCoreApplication::exit(smokeOk ? 0 : 3);
        });
    }
    return app.exec();
}

} // namespace ep3
