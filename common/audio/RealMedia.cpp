/*
 * Plays MIDI and WAV files through one shared audio output. A player's open() picks the source
 * type from the file's first bytes and hands the source to the output, whose audio thread then
 * mixes it. Commands and queries reach the source under the output's mutex. The end of a piece
 * travels the other way, as a queued call to the application's thread, and a generation counter
 * drops ends that a later command has overtaken.
 */
#include "audio/RealMedia.h"

#include "audio/AudioOutput.h"
#include "platform/GamePaths.h"
#include "audio/MidiSource.h"
#include "audio/SynthPool.h"
#include "audio/WavSource.h"

#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QThread>

#include <cstdint>

namespace lim {

namespace audio {

namespace {

class RealPlayer : public MediaPlayer {
public:
    RealPlayer(std::shared_ptr<AudioOutput> output, std::shared_ptr<SynthPool> synths)
        : m_output(std::move(output)), m_synths(std::move(synths))
    {
        // Queued ends run in the thread m_context belongs to, so a player created elsewhere moves
        // it to the application's thread.
        if (auto *app = QCoreApplication::instance(); app && m_context.thread() != app->thread())
            m_context.moveToThread(app->thread());
    }

    // The output is shared and may outlive the player, so the source has to leave it before it is
    // destroyed.
    ~RealPlayer() override { close(); }

    bool open(const QString &gamePath) override
    {
        // The old file goes first, so after a failed open nothing is open and errorString() gives
        // the reason.
        close();
        m_error.clear();
        const QString path = resolveGamePath(gamePath);
        if (path.isEmpty()) return fail(QStringLiteral("файл не найден"));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString());
        const QByteArray data = file.readAll();

        std::unique_ptr<Playable> source;
        if (data.startsWith("MThd")) {
            auto midi = std::make_unique<MidiSource>();
            if (!midi->load(data, *m_synths)) return fail(QStringLiteral("MIDI-файл повреждён или записан в неподдерживаемом формате"));
            source = std::move(midi);
        } else if (data.startsWith("RIFF")) {
            auto wav = std::make_unique<WavSource>();
            if (!wav->load(data)) return fail(wav->errorString());
            source = std::move(wav);
        } else {
            return fail(QStringLiteral("это не MIDI- и не WAV-файл"));
        }

        // Runs on the audio thread with the mutex held: only post.
        source->reachedEnd = [this] {
            // The count travels with the event. If a tune ends at generation 5 and stop() makes it
            // 6 before delivery, deliverEnd() finds 5 != 6 and drops the end.
            const std::uint64_t generation = m_generation;
            QMetaObject::invokeMethod(
                &m_context, [this, generation] { deliverEnd(generation); },
                Qt::QueuedConnection);
        };
        m_source = std::move(source);
        // Last, because from here on the audio thread may call mix(): the source must be loaded
        // and reachedEnd set.
        m_output->add(m_source.get());
        return true;
    }

    bool isOpen() const override { return m_source != nullptr; }
    QString errorString() const override { return m_error; }

    void play() override
    {
        if (!m_source) return;
        // Outside the lock, because prepare() may wait for a synthesiser and the audio thread
        // needs the same mutex for every block.
        m_source->prepare();
        m_output->ensureStarted();
        std::lock_guard lock(m_output->mutex());
        ++m_generation;
        m_source->play();
    }

    void stop() override { command(&Playable::stop); }
    void rewind() override { command(&Playable::rewind); }

    int position() const override { return query(&Playable::positionMs); }
    int length() const override { return query(&Playable::lengthMs); }
    bool isPlaying() const override { return m_source && query(&Playable::isPlaying); }

private:
    bool fail(const QString &reason)
    {
        m_error = reason;
        return false;
    }

    void close()
    {
        if (!m_source) return;
        m_output->remove(m_source.get()); // after this, the audio thread never touches it
        m_source.reset();
        // An end already posted for the closed file must not reach the next one.
        QCoreApplication::removePostedEvents(&m_context, QEvent::MetaCall);
        // Needs no lock: with the source out of the output, reachedEnd no longer reads the counter
        // on the audio thread.
        ++m_generation;
    }

    void command(void (Playable::*what)())
    {
        if (!m_source) return;
        std::lock_guard lock(m_output->mutex());
        ++m_generation;
        (m_source.get()->*what)();
    }

    // Gives 0 or false when no file is open. Otherwise it locks, since mix() changes the position
    // and playing state on the audio thread.
    template <typename T>
    T query(T (Playable::*what)() const) const
    {
        if (!m_source) return T{};
        std::lock_guard lock(m_output->mutex());
        return (m_source.get()->*what)();
    }

    void deliverEnd(std::uint64_t generation)
    {
        {
            std::lock_guard lock(m_output->mutex());
            if (generation != m_generation) return; // played, stopped or rewound since
        }
        // Called after the lock is released: a handler that calls play() or rewind() takes the
        // same mutex, which is not recursive and would deadlock.
        if (onEnd) onEnd();
    }

    std::shared_ptr<AudioOutput> m_output;
    // A MidiSource keeps a bare pointer to the pool and uses it in its destructor, so this share
    // must outlast m_source.
    std::shared_ptr<SynthPool> m_synths;
    std::unique_ptr<Playable> m_source;
    std::uint64_t m_generation = 0; // guarded by the output's mutex once a source exists
    QObject m_context;              // lives in the UI thread; its posted ends die with it
    QString m_error;                // why the last open failed
};

} // namespace

// One pool serves all players made here, which is what lets a stopped tune pass its synthesiser to
// another player's tune.
RealMedia::RealMedia(std::shared_ptr<AudioOutput> output)
    : m_output(std::move(output)), m_synths(std::make_shared<SynthPool>())
{
}

RealMedia::~RealMedia() = default;

int RealMedia::synthesisersMade() const
{
    return m_synths->made();
}

std::unique_ptr<MediaPlayer> RealMedia::createPlayer()
{
    return std::make_unique<RealPlayer>(m_output, m_synths);
}

} // namespace audio

std::unique_ptr<Media> makeRealMedia()
{
    // Creating the output opens no device; that waits for the first play().
    return std::make_unique<audio::RealMedia>(std::make_shared<audio::AudioOutput>());
}

} // namespace lim
