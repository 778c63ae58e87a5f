#pragma once
// The platform a test drives: messages are recorded and return at once (or stay
// open while the clock runs, when the test asks), time moves only when the
// test advances the manual clock, random numbers are scripted, media positions
// and ends are set by the test.

#include "platform/Platform.h"

#include <QHash>
#include <QList>
#include <deque>
#include <functional>
#include <vector>

namespace lim::fake {

struct Message {
    enum Kind {
        Info,
        Error,
        PlainAt,
        ErrorOk
    } kind;
    QString text;
    QPoint topLeft;
};

class FakeMessages : public Messages {
public:
    void info(const QString &text) override;
    void error(const QString &text) override;
    void plainAt(const QString &text, QPoint topLeft) override;
    void errorOk(const QString &text) override;

    QList<Message> shown;
    QStringList texts() const;
    // Runs while a message is "open", e.g. to advance the clock behind a modal box.
    std::function<void(const Message &)> whileOpen;
    // A box is open while `whileOpen` runs.
    bool anyOpen() const override { return m_open > 0; }

private:
    void opened(const Message &m);
    int m_open = 0;
};

class ManualClock;

// Follows the game's timer rule of Timer, on the manual clock.
class FakeTimer : public Timer {
public:
    FakeTimer(ManualClock &clock, int interval) : Timer(interval), m_clock(&clock) {}
    ~FakeTimer() override;
    bool isActive() const override { return m_active; }

protected:
    void begin(int ms) override;
    void end() override { m_active = false; }

private:
    friend class ManualClock;
    ManualClock *m_clock; // none once the clock has gone, as a real timer outlives its factory
    bool m_active = false;
    qint64 m_due = 0;
    qint64 m_order = 0;
};

// Fires due ticks in time order; timers due at the same moment fire in the order
// they were started. A tick may advance the clock itself (a message box that
// stays open while time passes); the outer advance then carries on from there.
// Like the real loop it stands between events before each tick and when an
// advance is over (`betweenEvents`).
class ManualClock : public Timers {
public:
    ~ManualClock() override;
    std::unique_ptr<Timer> create(int intervalMs) override;
    void advance(qint64 ms);
    qint64 now() const { return m_now; }

private:
    friend class FakeTimer;
    qint64 m_now = 0;
    qint64 m_sequence = 0;
    std::vector<FakeTimer *> m_timers;
};

class ScriptedRandom : public Random {
public:
    int below(int bound) override;
    std::deque<int> script; // values taken in order (reduced modulo the bound); 0 when empty
    QList<int> bounds;      // every bound asked for
};

class FakePlayer : public MediaPlayer {
public:
    ~FakePlayer() override;
    bool open(const QString &gamePath) override;
    bool isOpen() const override { return !file.isEmpty(); }
    void play() override;
    void stop() override;
    void rewind() override;
    QString errorString() const override { return failReason; }
    int position() const override { return pos; }
    int length() const override { return len; }
    bool isPlaying() const override { return playing; }

    // Test side: let the piece reach its end (position = length) and notify.
    void finish();

    QString file;
    int pos = 0;
    int len = 1000;
    bool playing = false;
    int plays = 0;
    int rewinds = 0;
    bool failOpen = false;
    QString failReason; // the device's reason given when an open fails
    // The media that made this player and lists it. A copy (a test's
    // snapshot) belongs to none.
    struct Owner {
        class FakeMedia *media = nullptr;
        Owner() = default;
        Owner(const Owner &) {}
        Owner &operator=(const Owner &) { return *this; }
    } owner;
};

class FakeMedia : public Media {
public:
    ~FakeMedia() override;
    std::unique_ptr<MediaPlayer> createPlayer() override;
    // Files that no player can open (by the end of their game path), each
    // with the device's reason, empty for none.
    QHash<QString, QString> unopenable;
    // The players alive, in creation order; owned by their users, and gone
    // from here when they are destroyed.
    std::vector<FakePlayer *> players;
    FakePlayer *player(const QString &fileEnding) const;
};

class FakeLauncher : public Launcher {
public:
    struct Launch {
        QString program, argument, workingDirectory;
    };
    bool start(const QString &program, const QString &argument, const QString &workingDirectory) override;
    QList<Launch> launches;
};

class FakeFileDialogs : public FileDialogs {
public:
    QString openFile(const FileDialogSettings &settings) override;
    QString saveFile(const FileDialogSettings &settings) override;
    QStringList openAnswers, saveAnswers; // taken in order; empty = cancelled
    QList<FileDialogSettings> asked;
};

class FakeProcess : public Process {
public:
    QString firstArgument() const override { return argument; }
    QStringList laterArguments() const override { return later; }
    void quit() override { ++quits; }
    void minimize() override
    {
        ++minimizes;
        if (onMinimize) onMinimize();
    }
    bool restart(const QStringList &arguments) override
    {
        restarts << arguments;
        return true;
    }
    QString argument;
    QStringList later; // the arguments after it
    // What the real minimise does to the windows, for a test that has them.
    std::function<void()> onMinimize;
    int quits = 0;
    int minimizes = 0;
    QList<QStringList> restarts; // the arguments of each restart asked for
};

class FakeSettings : public Settings {
public:
    QString value(const QString &key) const override { return file ? file->value(key) : values.value(key); }
    void setValue(const QString &key, const QString &value) override
    {
        if (file) file->setValue(key, value);
        else values.insert(key, value);
    }
    QHash<QString, QString> values;
    // When set, the values live there instead (the real file, shared with other programs).
    std::unique_ptr<Settings> file;
};

// Records what was said, at which pace, and when it stopped being heard, on
// the manual clock. An utterance still heard has stoppedAt -1; a new one
// stops the one before. Nothing ends by itself, as a real voice would: the
// test says when the voice has finished (finish()), and only then does a
// text said after it begin (its saidAt is -1 while it waits).
class FakeSpeech : public Speech {
public:
    explicit FakeSpeech(const ManualClock &clock) : m_clock(clock) {}
    void say(const QString &text) override;
    void sayAfter(const QString &text) override;
    void stop() override;
    void setPace(SpeechPace p) override { pace = p; }
    bool speaking() override;
    bool available() override { return unavailable.isEmpty(); }
    QString unavailableReason() override { return unavailable; }

    struct Utterance {
        QString text;
        qint64 saidAt;
        qint64 stoppedAt;
        SpeechPace pace = SpeechPace::Normal;
        bool finished = false; // heard to its end, not cut short
    };
    QList<Utterance> said;
    QStringList texts() const;
    // Test side: the voice reaches the end of what it is saying now.
    void finish();
    SpeechPace pace = SpeechPace::Normal;
    QString unavailable; // set to make the engine missing, with this reason

private:
    const ManualClock &m_clock;
};

// Controllers driven by the test. As with the real ones, a press reaches the
// game only at the next poll, and only from a controller that is plugged in;
// pulling it out drops what it had not yet delivered and centres the stick.
class FakeGamepads : public Gamepads {
public:
    void poll() override;
    bool attached() const override { return plugged; }
    QPointF stick() const override { return plugged ? stickAt : QPointF(); }
    void press(PadButton b)
    {
        if (plugged) pending.push_back(b);
    }
    void unplug()
    {
        plugged = false;
        pending.clear();
    }
    bool plugged = false;
    QPointF stickAt;
    std::vector<PadButton> pending;
    int polls = 0;
};

// A Platform whose services are the fakes above, with typed access for tests.
struct FakePlatform {
    FakePlatform();
    Platform platform;
    FakeMessages *messages;
    ManualClock *clock;
    ScriptedRandom *random;
    FakeMedia *media;
    FakeLauncher *launcher;
    FakeFileDialogs *fileDialogs;
    FakeProcess *process;
    FakeSettings *settings;
    FakeSpeech *speech;
    FakeGamepads *gamepads;

    // Every message box stays open for `ms` of the manual clock, with the
    // timers firing behind it as in the real program.
    void keepMessagesOpenFor(qint64 ms);
};

} // namespace lim::fake
