#pragma once
// What each of the three programs does first, in one place: an answer to
// --help and --version on the terminal, one malloc arena, the application at
// the player's scale, the game's name, icon and desktop identity, Qt's texts in
// Russian, the program's own folder as the working one, and the games an older
// build left in the game folder. Then the real platform, the windows made
// behind the loader, and the message loop with the test entries armed.
// Each program's main holds only what is its own.

#include "platform/Platform.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QApplication;
class QWidget;

namespace lim {

class LoaderWindow;

// What a program says to --help: the whole text in each language, "%1"
// standing for the command as it was typed.
struct ProgramHelp {
    const char *russian;
    const char *english;
};

class ProgramStart {
public:
    // Given --help or --version as its first argument, the program answers on
    // the terminal and ends here, with status 0 and no window.
    // `oldSaves`: the game folder's saves of an older build, as the game
    // writes the path ("Saves", "..\Saves"); empty for a program that saves nothing.
    ProgramStart(int &argc, char **argv, const ProgramHelp &help, const QString &oldSaves = {});
    ~ProgramStart();

    QApplication &app() const { return *m_app; }
    QStringList arguments() const;

    // The real platform, `arguments` its command line.
    std::unique_ptr<Platform> makePlatform(const QStringList &arguments) const;

    // Shows the loader while `create` makes the program's windows. A window
    // that cannot be made closes the loader and says why: false.
    static bool createBehind(LoaderWindow &loader, Platform &platform, const std::function<void()> &create);

    // The message loop, with the benchmarks' first paint of `first` and the
    // smoke test's own end armed.
    int run(QWidget &first);

private:
    std::unique_ptr<QApplication> m_app;
};

} // namespace lim
