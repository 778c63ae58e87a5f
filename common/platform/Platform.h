#pragma once
// The services the game asks of the system. The game logic never talks to
// QMessageBox, QTimer, QProcess, QFileDialog or the audio library itself:
// it goes through one Platform, which the program start builds real
// (start/RealPlatform.h) and a test builds fake (platform/fake/).

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace lim {

class Messages {
public:
    virtual ~Messages() = default;
    // Plain modal box with one OK button, captioned with the application title.
    virtual void info(const QString &text) = 0;
    // Error box with a single Cancel button.
    virtual void error(const QString &text) = 0;
    // Box without icon and with one OK button whose top-left corner is at topLeft
    // (screen coordinates), captioned with the application title.
    virtual void plainAt(const QString &text, QPoint topLeft) = 0;
    // Error box with a single OK button (a joke error, not a failure).
    virtual void errorOk(const QString &text) { error(text); }
    // True while one of these boxes is on the screen. The real boxes are
    // modal windows and answer for themselves; a test's boxes answer here.
    virtual bool anyOpen() const { return false; }
    // Called with each real box just before it opens (reading aloud puts its
    // button there). A test's boxes are no widgets and never call it.
    std::function<void(QWidget &box)> onOpen;
};

// A periodic timer. Ticks arrive on the UI thread; a tick handler may stop or
// restart its own timer.
//
// The game's timer rule, the same for every timer behind this interface:
// starting (enabling) a running timer leaves it running on its rhythm;
// setting the interval it already has changes nothing; setting a different
// interval restarts a running timer with the new one. A child clicking the
// same spot again and again must not freeze the hero between steps.
class Timer {
public:
    explicit Timer(int intervalMs) : m_interval(intervalMs) {}
    virtual ~Timer() = default;
    void start()
    {
        if (!isActive()) begin(m_interval);
    }
    void stop() { end(); }
    void setInterval(int ms)
    {
        if (ms == m_interval) return;
        m_interval = ms;
        if (isActive()) begin(ms);
    }
    int interval() const { return m_interval; }
    virtual bool isActive() const = 0;
    // Like a switch: turning on a timer that already runs keeps its rhythm.
    void setEnabled(bool on)
    {
        if (on) start();
        else stop();
    }
    std::function<void()> onTick;

protected:
    // The backend: count a whole interval from now (from scratch if running),
    // and stop counting.
    virtual void begin(int ms) = 0;
    virtual void end() = 0;

private:
    int m_interval;
};

class Timers {
public:
    virtual ~Timers() = default;
    virtual std::unique_ptr<Timer> create(int intervalMs) = 0;
    // Runs whenever the game stands between two events, with what the last
    // one did done whole: before each tick of a timer made here, and when the
    // event loop has nothing left to do and waits (a nested loop too: a box
    // is open then). The automatic save keeps the game as it stands there.
    std::function<void()> betweenEvents;
};

class Random {
public:
    virtual ~Random() = default;
    // Uniform integer in [0, bound).
    virtual int below(int bound) = 0;
};

// One media player: a MIDI tune or a WAV effect. Positions and lengths are in
// milliseconds. onEnd is delivered on the UI thread when playing reaches the end.
class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    // Opens a file given as the game writes it ("..\Music\MusLvl2.mid").
    virtual bool open(const QString &gamePath) = 0;
    virtual bool isOpen() const = 0;
    virtual void play() = 0;   // from the current position
    virtual void stop() = 0;   // pauses; the position stays
    virtual void rewind() = 0; // back to the start
    virtual int position() const = 0;
    virtual int length() const = 0;
    virtual bool isPlaying() const = 0;
    // Why the last open() failed, in the media device's own words; empty when
    // it gave no reason.
    virtual QString errorString() const { return {}; }
    std::function<void()> onEnd;
};

class Media {
public:
    virtual ~Media() = default;
    virtual std::unique_ptr<MediaPlayer> createPlayer() = 0;
};

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts a program detached. `program` is a game-style relative path
    // ("Exes\Zelvo.exe", "Trindle.exe"); the argument, if not empty, is passed as
    // the only argument, never through a shell. Returns false if it could not start.
    virtual bool start(const QString &program, const QString &argument = {},
                       const QString &workingDirectory = {}) = 0;
};

struct FileDialogSettings {
    QString title;
    QString filter;           // e.g. "Сохранённые игры (*.wsg)"
    QString defaultSuffix;    // without the dot
    QString initialDirectory; // the folder it opens in: the player's saved games
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Empty result when the player cancels.
    virtual QString openFile(const FileDialogSettings &settings) = 0;
    virtual QString saveFile(const FileDialogSettings &settings) = 0;
};

// The running process: its arguments, ending it, minimising the game, starting it anew.
class Process {
public:
    virtual ~Process() = default;
    virtual QString firstArgument() const = 0;
    // The arguments after the first: what a restart carries beside it.
    virtual QStringList laterArguments() const = 0;
    virtual void quit() = 0;
    virtual void minimize() = 0;
    // Starts this program again, detached, with these arguments (an empty
    // one left out); the caller then ends this run.
    virtual bool restart(const QStringList &arguments) = 0;
};

// The values that outlast a run, shared by the three programs ("scale" = "2").
// An unknown key reads as empty.
class Settings {
public:
    virtual ~Settings() = default;
    virtual QString value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QString &value) = 0;
};

// How fast the voice reads ("Скорость речи"): normal is a children's
// audiobook's pace, slow for the youngest, fast for a child who follows well.
enum class SpeechPace {
    Slow,
    Normal,
    Fast
};

// Reading aloud in Russian. say() stops whatever is being said and starts the
// text, which the caller has already shaped for the voice (lim::spokenText);
// sayAfter() lets what is being said finish first; stop() silences it all at
// once. Without an engine or a Russian voice they do nothing and available()
// is false.
class Speech {
public:
    virtual ~Speech() = default;
    virtual void say(const QString &text) = 0;
    virtual void sayAfter(const QString &text) = 0;
    virtual void stop() = 0;
    // The pace of what is said from now on.
    virtual void setPace(SpeechPace pace) = 0;
    // Something is being said, or waits its turn.
    virtual bool speaking() = 0;
    // The first call may wait for the engine to load.
    virtual bool available() = 0;
    // Why it is not available, in Russian, saying what to install; empty when it is.
    virtual QString unavailableReason() = 0;
};

// The game controllers (SDL's game controller layout). poll() reads what
// happened since the last call, controllers plugged in or pulled out
// included, and runs onPress for each button pressed, on the UI thread.
enum class PadButton : std::uint8_t {
    A,
    B,
    Y,
    Start,
    Up,
    Down,
    Left,
    Right
};

class Gamepads {
public:
    virtual ~Gamepads() = default;
    virtual void poll() = 0;
    // True while at least one controller is there: the caller polls often
    // then, and only now and then to find one plugged in.
    virtual bool attached() const = 0;
    // The left stick of the controllers, each axis in -1..1, 0 inside the dead zone.
    virtual QPointF stick() const = 0;
    std::function<void(PadButton)> onPress;
};

struct Platform {
    std::unique_ptr<Messages> messages;
    std::unique_ptr<Timers> timers;
    std::unique_ptr<Random> random;
    std::unique_ptr<Media> media;
    std::unique_ptr<Launcher> launcher;
    std::unique_ptr<FileDialogs> fileDialogs;
    std::unique_ptr<Process> process;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Speech> speech;
    std::unique_ptr<Gamepads> gamepads;
};

} // namespace lim
