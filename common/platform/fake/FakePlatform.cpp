/*
 * Records what the game asks for in lists a test reads afterwards, and answers from queues the
 * test filled beforehand. Time is one counter in ManualClock, read by the timers and the voice; it
 * moves only in advance(), which runs tick handlers on the caller's stack. Timers and players
 * belong to whoever asked for them, while the clock and the media keep plain pointers to them, so
 * whichever side is destroyed first takes itself out of the other. FakePlatform gives the services
 * to its Platform and keeps typed pointers to the same objects.
 */
#include "platform/fake/FakePlatform.h"

#include <algorithm>
#include <utility>

namespace lim::fake {

void FakeMessages::info(const QString &text)
{
    shown.append({Message::Info, text, {}});
    opened(shown.last());
}

void FakeMessages::error(const QString &text)
{
    shown.append({Message::Error, text, {}});
    opened(shown.last());
}

void FakeMessages::plainAt(const QString &text, QPoint topLeft)
{
    shown.append({Message::PlainAt, text, topLeft});
    opened(shown.last());
}

void FakeMessages::errorOk(const QString &text)
{
    shown.append({Message::ErrorOk, text, {}});
    opened(shown.last());
}

void FakeMessages::opened(const Message &m)
{
    // Without a hook the box closes at once and anyOpen() never turns true. m_open is a count
    // because the hook may advance the clock and a tick may show a second box: when that one
    // closes, the count falls from 2 to 1 and the first still counts as open.
    if (!whileOpen) return;
    ++m_open;
    whileOpen(m);
    --m_open;
}

QStringList FakeMessages::texts() const
{
    QStringList out;
    for (const Message &m : shown) out << m.text;
    return out;
}

FakeTimer::~FakeTimer()
{
    if (!m_clock) return;
    auto &all = m_clock->m_timers;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void FakeTimer::begin(int ms)
{
    if (!m_clock) return;
    m_active = true;
    // An interval of 0 or less counts as 1 ms; a timer due again at the same moment would keep
    // advance() from ending.
    m_due = m_clock->m_now + std::max(1, ms);
    // A fresh number puts a restarted timer behind those already due at the same moment.
    m_order = ++m_clock->m_sequence;
}

ManualClock::~ManualClock()
{
    // Timers may outlive the clock: with no clock, begin() does nothing and the destructor has no
    // list to leave.
    for (FakeTimer *t : m_timers) {
        t->m_clock = nullptr;
        t->m_active = false;
    }
}

std::unique_ptr<Timer> ManualClock::create(int intervalMs)
{
    auto timer = std::make_unique<FakeTimer>(*this, intervalMs);
    m_timers.push_back(timer.get());
    return timer;
}

void ManualClock::advance(qint64 ms)
{
    // With timers of 30 and 50 ms started at 0, advance(100) ticks at 30, 50, 60, 90 and 100.
    const qint64 end = m_now + ms;
    for (;;) {
        FakeTimer *next = nullptr;
        // The search starts afresh for each tick, as a handler may start, stop or destroy other
        // timers or advance the clock itself.
        for (FakeTimer *t : m_timers) {
            if (!t->m_active || t->m_due > end) continue;
            if (!next || t->m_due < next->m_due || (t->m_due == next->m_due && t->m_order < next->m_order))
                next = t;
        }
        if (!next) break;
        // Called before m_now moves, so the hook still sees the time of the event before.
        if (betweenEvents) betweenEvents();
        m_now = next->m_due;
        // The next tick is set before the handler runs, so a handler that stops the timer or
        // changes its interval has the last word, and a nested advance() finds it ready to fire
        // again.
        next->m_due = m_now + std::max(1, next->interval());
        next->m_order = ++m_sequence;
        if (next->onTick) next->onTick();
    }
    // A tick may have let more time pass (a message box held open): time never goes back.
    m_now = std::max(m_now, end);
    // The loop waits for the test's next step.
    if (betweenEvents) betweenEvents();
}

int ScriptedRandom::below(int bound)
{
    bounds.append(bound);
    // A bound without any valid result gives 0 and uses up no scripted value.
    if (bound <= 0) return 0;
    if (script.empty()) return 0;
    const int v = script.front();
    script.pop_front();
    // The second step brings negative values into range: -1 with bound 6 gives -1, then 5; 8 gives
    // 2.
    return ((v % bound) + bound) % bound;
}

bool FakePlayer::open(const QString &gamePath)
{
    // This failure leaves failReason alone, so errorString() gives whatever the test put there.
    if (failOpen) return false;
    if (owner.media)
        for (auto it = owner.media->unopenable.begin(); it != owner.media->unopenable.end(); ++it)
            if (gamePath.endsWith(it.key(), Qt::CaseInsensitive)) {
                failReason = it.value();
                return false;
            }
    file = gamePath;
    return true;
}

void FakePlayer::play()
{
    playing = true;
    ++plays;
}

void FakePlayer::stop() { playing = false; }

void FakePlayer::rewind()
{
    pos = 0;
    ++rewinds;
}

FakePlayer::~FakePlayer()
{
    if (owner.media) std::erase(owner.media->players, this);
}

void FakePlayer::finish()
{
    // The state is final before onEnd runs, so a handler that rewinds and plays again leaves the
    // player playing from 0.
    pos = len;
    playing = false;
    if (onEnd) onEnd();
}

FakeMedia::~FakeMedia()
{
    for (FakePlayer *p : players) p->owner.media = nullptr;
}

std::unique_ptr<MediaPlayer> FakeMedia::createPlayer()
{
    auto p = std::make_unique<FakePlayer>();
    p->owner.media = this;
    players.push_back(p.get());
    return p;
}

FakePlayer *FakeMedia::player(const QString &fileEnding) const
{
    // When several players hold a matching file, the one created first is returned.
    for (FakePlayer *p : players)
        if (p->file.endsWith(fileEnding, Qt::CaseInsensitive)) return p;
    return nullptr;
}

bool FakeLauncher::start(const QString &program, const QString &argument, const QString &workingDirectory)
{
    launches.append({program, argument, workingDirectory});
    return true;
}

QString FakeFileDialogs::openFile(const FileDialogSettings &settings)
{
    asked.append(settings);
    return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
}

QString FakeFileDialogs::saveFile(const FileDialogSettings &settings)
{
    asked.append(settings);
    return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
}

void FakeSpeech::say(const QString &text)
{
    // Ends waiting texts too, which leaves the new one as the only one without an end time.
    stop();
    said.append({text, m_clock.now(), -1, pace});
}

void FakeSpeech::sayAfter(const QString &text)
{
    // speaking() is asked before the entry is added; afterwards the new entry itself would count
    // as speech.
    said.append({text, speaking() ? -1 : m_clock.now(), -1, pace});
}

void FakeSpeech::stop()
{
    for (Utterance &u : said)
        if (u.stoppedAt < 0) u.stoppedAt = m_clock.now(); // one waiting is never heard: its saidAt stays -1
}

bool FakeSpeech::speaking()
{
    // The last entry is enough: texts end in order or all together, so once it has ended, so have
    // those before it.
    return !said.isEmpty() && said.last().stoppedAt < 0;
}

void FakeSpeech::finish()
{
    // The first entry without an end time is the one being heard, and the one after it was queued
    // behind it. If the second waits and finish() is called at 500, the first stops at 500 and the
    // second begins at 500.
    for (qsizetype i = 0; i < said.size(); ++i) {
        if (said[i].stoppedAt >= 0) continue;
        said[i].stoppedAt = m_clock.now();
        said[i].finished = true;
        if (i + 1 < said.size()) said[i + 1].saidAt = m_clock.now();
        return;
    }
}

QStringList FakeSpeech::texts() const
{
    QStringList out;
    for (const Utterance &u : said) out << u.text;
    return out;
}

void FakePlatform::keepMessagesOpenFor(qint64 ms)
{
    // Replaces any hook set before. It holds `this`, so the FakePlatform must stay in place while
    // messages are shown.
    messages->whileOpen = [this, ms](const Message &) { clock->advance(ms); };
}

void FakeGamepads::poll()
{
    ++polls;
    // The queue is emptied first, so a press made by a handler waits for the next poll and does
    // not disturb this loop.
    const std::vector<PadButton> now = std::exchange(pending, {});
    for (PadButton b : now)
        if (onPress) onPress(b);
}

FakePlatform::FakePlatform()
{
    auto m = std::make_unique<FakeMessages>();
    auto c = std::make_unique<ManualClock>();
    auto r = std::make_unique<ScriptedRandom>();
    auto md = std::make_unique<FakeMedia>();
    auto l = std::make_unique<FakeLauncher>();
    auto f = std::make_unique<FakeFileDialogs>();
    auto p = std::make_unique<FakeProcess>();
    auto s = std::make_unique<FakeSettings>();
    // The voice keeps a reference to the clock, so the clock is made first; moving its unique_ptr
    // later leaves the object where it is.
    auto sp = std::make_unique<FakeSpeech>(*c);
    auto g = std::make_unique<FakeGamepads>();
    // The typed pointers are taken before the moves, which leave the local unique_ptrs empty.
    gamepads = g.get();
    platform.gamepads = std::move(g);
    settings = s.get();
    speech = sp.get();
    messages = m.get();
    clock = c.get();
    random = r.get();
    media = md.get();
    launcher = l.get();
    fileDialogs = f.get();
    process = p.get();
    platform.messages = std::move(m);
    platform.timers = std::move(c);
    platform.random = std::move(r);
    platform.media = std::move(md);
    platform.launcher = std::move(l);
    platform.fileDialogs = std::move(f);
    platform.process = std::move(p);
    platform.settings = std::move(s);
    platform.speech = std::move(sp);
}

} // namespace lim::fake
