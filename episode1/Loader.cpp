#include "Loader.h"

#include "Game.h"
#include "LakeUnit.h"
#include "NewsUnit.h"
#include "SaveUnit.h"
#include "SceneWindow.h"

#include "BenchProbe.h"
#include "GamePaths.h"
#include "Scale.h"
#include "Settings.h"
#include "TestLoad.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <exception>

namespace ep1 {

namespace {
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
    // The scale is set before the application is made: Qt cannot change it later.
    const auto scaled = lim::makeScaledApplication(argc, argv, *lim::makeFileSettings());
    QApplication &app = *scaled;
    QCoreApplication::setApplicationName(QStringLiteral("Лимбасто"));
    // The newspaper is hidden while the scenes are shown one at a time: only
    // "&Да" in the exit confirmation ends the program.
    app.setQuitOnLastWindowClosed(false);
    // Data paths ("music\News.mid") are relative to the program's own folder.
    lim::enterProgramDirectory();

    auto platform = lim::makeRealPlatform(app.arguments());
    Game game(*platform);
    {
        TForm5 loader;
        loader.showNow();
        try {
            game.createWindows(&loader);
        } catch (const std::exception &e) {
            loader.close();
            platform->messages->error(QString::fromUtf8(e.what()));
            return 1;
        }
    }

    TForm1 &news = *game.Form1;
    news.show();

    // For the smoke test and the benchmarks: say that the window is up, and
    // end by itself after a while.
    lim::reportFirstPaint(news);
    // The chain test's way in: a scene menu's save/load dialog, its load button pressed.
    lim::armTestLoad(*platform, &news, [&game] { game.LakeForm->N3->trigger(); }, game.savegame->BitBtn1);
    if (qEnvironmentVariableIsSet("LIMBASTO_SMOKE_REPORT"))
        QTimer::singleShot(1000, &news, [&news, &game] {
            if (news.isVisible()) qInfo("main window shown: %s", qPrintable(news.windowTitle()));
            for (TSceneWindow *s : game.scenes)
                if (s->isVisible()) qInfo("scene shown: %s", qPrintable(s->windowTitle()));
        });
    if (const int ms = qEnvironmentVariableIntValue("LIMBASTO_QUIT_AFTER_MS"); ms > 0)
        QTimer::singleShot(ms, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}

} // namespace ep1
