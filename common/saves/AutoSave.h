#pragma once
// The automatic save each scene episode keeps in the player's saves folder,
// one file per episode: "Автосохранение (часть I).wsg" and "(часть II).wsg".
// It is an ordinary saved game of the episode's layout, so either program's
// load dialog lists and opens it.
//
// It is written when the player leaves, every five minutes of play at a
// moment when the menu's save would be allowed (no box or dialog open, no
// input lock), and at the first such moment after a program has taken over a
// game, so that the newest automatic save is always the game being played.
// A failed write goes to the log, never to a box: the next one tries again.
//
// However the program ends, the file holds the game as it stood at the last
// moment the menu's save was allowed: each such moment's game is kept in
// memory (a few hundred bytes), and an ending in the middle of a box, or one
// forced by the display going away, writes that.

#include "platform/Platform.h"

#include "SaveGameLayout.h"
#include "SaveGameLines.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace lim {

class AutoSave {
public:
    static constexpr int IntervalMs = 5 * 60 * 1000;
    // How often a save that fell at a forbidden moment looks again.
    static constexpr int RetryMs = 1000;

    // What the program tells about its game.
    struct Source {
        // The scene in front is one a saved game can hold (not the island,
        // not Episode 1's newspaper).
        std::function<bool()> canHold;
        // The game holds its window against input (Episode 2's distillation).
        std::function<bool()> inputLocked;
        // The running game as the lines of a file of the program's layout.
        std::function<wsg::Lines()> lines;
    };

    AutoSave(Platform &platform, wsg::Layout layout, Source source);
    ~AutoSave();

    // "Автосохранение (часть I).wsg" for Type_1, "(часть II)" for Type_2.
    static QString fileName(wsg::Layout layout);
    // The file in the player's saves folder as it is now ($XDG_DATA_HOME may change in tests).
    static QString pathOf(wsg::Layout layout);
    QString path() const { return pathOf(m_layout); }

    struct Result {
        bool written = false;
        QString path;
        QString error;           // why not, when not written
        qint64 microseconds = 0; // what the write took
    };
    // Writes the automatic save now, whatever is open: for leaving through a
    // dialog (the hand-over, a restart). A scene the layout cannot hold keeps
    // the previous file. Failures are logged.
    Result saveNow();
    // The program ends: written as the menu's save would write it now when
    // the moment allows it; in the middle of a box or the distillation, the
    // game of the last moment that allowed it. A scene the layout cannot hold
    // (the island, the newspaper) keeps the previous file.
    Result leave();
    // Ends this run and starts the program again on the automatic save
    // written now, as a saved game named on its command line (a new scale
    // takes effect so), `later` after it. False, and nothing ends, when the
    // moment cannot be held or the new run cannot start.
    bool restartFromHere(const QStringList &later = {});
    // No box or dialog open, no input lock, a scene the file can hold.
    bool allowed() const;
    // Written at the first allowed moment from RetryMs on.
    void saveSoon();
    bool pending() const { return m_pending; }

    // The game stands between two events (Timers::betweenEvents): when the
    // menu's save is allowed now, this is the game that leave() falls back on.
    void noteMoment();

    // The real program only: the desktop session's end and SIGTERM, SIGINT or
    // SIGHUP write the save as leaving does, and end the program without a
    // question; so does a session's request to quit. When the display goes
    // away, Qt ends the program with exit(): the held game is written then too.
    void watchSessionEnd();

private:
    void tick();
    void retry();
    bool boxOpen() const;
    Result write(const wsg::Lines &lines);
    // The held game as it would be written; empty before the first moment
    // that allowed saving and where the layout cannot hold the scene.
    QByteArray heldGame() const;
    void keepForExit();

    Platform &m_platform;
    const wsg::Layout m_layout;
    Source m_source;
    std::unique_ptr<Timer> m_tick;
    std::unique_ptr<Timer> m_retry;
    bool m_pending = false;
    std::optional<wsg::Lines> m_held;
    std::unique_ptr<QObject> m_session; // the session's and the signals' connections
};

// What "Продолжить игру" (`--continue`) goes on with: the newer of the two
// automatic saves by its modification time that its own episode would read
// from its command line. One that cannot be read is passed over for the other,
// and the player is told. Empty path when there is none to go on with.
struct ContinueChoice {
    QString path;
    wsg::Layout layout = wsg::Layout::Type1;
    // The automatic saves newer than `path` that could not be read, newest first.
    QList<wsg::Layout> unreadable;
    // What the player is told before the game goes on; empty when none was passed over.
    QString message() const;
};
ContinueChoice newestAutoSave();

// The launcher's option.
inline constexpr const char *ContinueOption = "--continue";

} // namespace lim
