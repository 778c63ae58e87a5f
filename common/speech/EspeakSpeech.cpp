/*
 * Speaks text through the espeak-ng library on a worker thread, so that loading and synthesis do
 * not hold up say(). say() and sayAfter() queue texts; run() loads the library when first needed,
 * then takes the texts one by one, and synthCallback() appends the samples to the voice registered
 * with the audio output. m_mutex guards the queue and the load state, the output's mutex guards
 * the generation, the voice and the word marks, and the two are never held together here. Raising
 * the generation makes every earlier text stale, whether queued or half spoken.
 */
#include "speech/EspeakSpeech.h"

#include "audio/AudioOutput.h"
#include "speech/SpeechVoice.h"

#include <QLibrary>

#if __has_include(<espeak-ng/speak_lib.h>)
#include <espeak-ng/speak_lib.h>
// Defined only if the header is there when building; otherwise load() reports the engine as
// missing and nothing is synthesised.
#define LIMBASTO_HAVE_ESPEAK 1
#endif

namespace lim::audio {

namespace {

const char *const InstallEngine =
    "Нет синтезатора речи. Установите пакеты libespeak-ng1 и espeak-ng-data:\n"
    "sudo apt install libespeak-ng1 espeak-ng-data";
const char *const InstallVoice =
    "Нет русского голоса. Установите пакет espeak-ng-data:\n"
    "sudo apt install espeak-ng-data";

#ifdef LIMBASTO_HAVE_ESPEAK
// The library, loaded by hand: the game starts and plays without it.
struct Espeak {
    decltype(&espeak_Initialize) initialize = nullptr;
    decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
    decltype(&espeak_SetVoiceByName) setVoiceByName = nullptr;
    decltype(&espeak_Synth) synth = nullptr;
    decltype(&espeak_SetParameter) setParameter = nullptr;
};
Espeak g_espeak; // the library's state is one per process anyway
#endif

// The engine's callback has no room for the engine: the one synthesising now.
thread_local EspeakSpeech *t_speaking = nullptr;
// The generation of the text being synthesised. Thread-local values reach the callback because the
// library, in synchronous mode, calls it on the thread that called synth.
thread_local std::uint64_t t_generation = 0;
// Samples of the trial word, said to no one.
thread_local long t_trialSamples = 0;

} // namespace

EspeakSpeech::EspeakSpeech(std::shared_ptr<AudioOutput> output, QString voiceName, bool warmUp)
    : m_output(std::move(output)), m_voiceName(std::move(voiceName)), m_loadWanted(warmUp)
{
    // Started in the body, when all members are initialised, because run() uses them at once.
    m_worker = std::thread([this] { run(); });
}

EspeakSpeech::~EspeakSpeech()
{
    {
        std::lock_guard lock(m_output->mutex());
        ++m_generation; // a synthesis under way gives up at its next block
    }
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    m_worker.join();
    // After the join nothing appends to the voice any more; it must leave the output, which was
    // given a bare pointer, before it is destroyed.
    if (m_voice) m_output->remove(m_voice.get());
}

EspeakSpeech::Rate EspeakSpeech::rate(SpeechPace pace)
{
    // Words per minute, then the library's setting for the extra gap between words; only the slow
    // pace widens the gap.
    switch (pace) {
    case SpeechPace::Slow: return {90, 2};
    case SpeechPace::Fast: return {130, 0};
    case SpeechPace::Normal: break;
    }
    return {105, 0};
}

void EspeakSpeech::say(const QString &text)
{
    std::uint64_t generation;
    {
        std::lock_guard lock(m_output->mutex());
        generation = ++m_generation;
        if (m_voice) m_voice->clear();
        m_marks.clear();
    }
    {
        std::lock_guard lock(m_mutex);
        // After a failed load the text is dropped here. Before the load is finished it is queued,
        // and run() clears the queue if the load fails.
        if (m_loaded && !m_reason.isEmpty()) return;
        m_loadWanted = true;
        m_pending.clear();
        m_pending.push_back({text.toUtf8(), generation, m_pace});
    }
    m_output->ensureStarted();
    m_wake.notify_all();
}

// Takes the current generation instead of raising it, so the text follows what is being spoken and
// does not cut it off.
void EspeakSpeech::sayAfter(const QString &text)
{
    std::uint64_t generation;
    {
        std::lock_guard lock(m_output->mutex());
        generation = m_generation; // a say() or stop() from now on drops it
    }
    {
        std::lock_guard lock(m_mutex);
        if (m_loaded && !m_reason.isEmpty()) return;
        m_loadWanted = true;
        m_pending.push_back({text.toUtf8(), generation, m_pace});
    }
    m_output->ensureStarted();
    m_wake.notify_all();
}

void EspeakSpeech::stop()
{
    {
        std::lock_guard lock(m_output->mutex());
        ++m_generation;
        if (m_voice) m_voice->clear();
        m_marks.clear();
    }
    std::lock_guard lock(m_mutex);
    m_pending.clear();
}

void EspeakSpeech::setPace(SpeechPace pace)
{
    std::lock_guard lock(m_mutex);
    // Applies to texts queued from now on; those already waiting carry the pace they were queued
    // with.
    m_pace = pace;
}

bool EspeakSpeech::speaking()
{
    {
        std::lock_guard lock(m_mutex);
        // The queue is asked before the voice: m_busy falls only after the samples have been
        // handed over, so a text passing from one to the other is not missed in between.
        if (m_busy || (!m_pending.empty() && (!m_loaded || m_reason.isEmpty()))) return true;
    }
    std::lock_guard lock(m_output->mutex());
    return m_voice && m_voice->speaking();
}

std::vector<EspeakSpeech::WordMark> EspeakSpeech::wordMarks()
{
    std::lock_guard lock(m_output->mutex());
    return m_marks;
}

bool EspeakSpeech::available()
{
    waitLoaded();
    std::lock_guard lock(m_mutex);
    return m_reason.isEmpty();
}

QString EspeakSpeech::unavailableReason()
{
    waitLoaded();
    std::lock_guard lock(m_mutex);
    return m_reason;
}

// Asks for the load itself, so it returns even if nothing was ever said, and it blocks until
// load() has succeeded or failed. On the worker thread it would wait for itself forever.
void EspeakSpeech::waitLoaded()
{
    std::unique_lock lock(m_mutex);
    m_loadWanted = true;
    m_wake.notify_all();
    m_done.wait(lock, [this] { return m_loaded; });
}

void EspeakSpeech::waitUntilSynthesised()
{
    std::unique_lock lock(m_mutex);
    // With no load asked for there is nothing to wait for; once one is wanted, its end is awaited
    // too.
    m_done.wait(lock, [this] { return !m_busy && m_pending.empty() && (m_loaded || !m_loadWanted); });
}

void EspeakSpeech::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Texts queued before the load stay in the queue until it is done, since only a loaded
        // engine wakes for them.
        m_wake.wait(lock, [this] { return m_quit || (m_loadWanted && !m_loaded) || (m_loaded && !m_pending.empty()); });
        if (m_quit) break;
        if (!m_loaded) {
            // load() takes m_mutex itself and may be slow, so the lock is let go. m_loaded is set
            // only afterwards, when m_reason is already in place for those waiting on it.
            lock.unlock();
            load();
            lock.lock();
            m_loaded = true;
            if (!m_reason.isEmpty()) m_pending.clear();
            m_done.notify_all();
            continue;
        }
        const Text text = m_pending.front();
        m_pending.pop_front();
        // Set under the same lock as the removal from the queue, so speaking() never finds the
        // text in neither place.
        m_busy = true;
        lock.unlock();
#ifdef LIMBASTO_HAVE_ESPEAK
        bool wanted;
        {
            std::lock_guard out(m_output->mutex());
            // A say() or stop() may have come since the text left the queue; then the voice is not
            // touched.
            wanted = m_generation == text.generation && m_voice;
            if (wanted) {
                m_voice->begin();
                // Word positions are counted from the start of this text, so the samples already
                // in the voice are added to them.
                m_markBase = m_voice->sampleCount();
            }
        }
        if (wanted) {
            t_speaking = this;
            t_generation = text.generation;
            const Rate r = rate(text.pace);
            g_espeak.setParameter(espeakRATE, r.wordsPerMinute, 0);
            g_espeak.setParameter(espeakWORDGAP, r.wordGap, 0);
            // Words the voice gets wrong come in its own phonemes (SpokenText).
            g_espeak.synth(text.utf8.constData(), size_t(text.utf8.size()) + 1, 0, POS_CHARACTER, 0,
                           espeakCHARS_UTF8 | espeakPHONEMES, nullptr, nullptr);
            std::lock_guard out(m_output->mutex());
            // A newer say() may have cleared the voice during synthesis, and a stale text must not
            // mark it complete.
            if (m_generation == text.generation && m_voice) m_voice->complete();
        }
#endif
        lock.lock();
        m_busy = false;
        m_done.notify_all();
    }
}

#ifdef LIMBASTO_HAVE_ESPEAK
namespace {

// The library is loaded and initialised once a process and never let go:
// its own threads do not come back from espeak_Terminate.
struct Loaded {
    int rate = 0;
    QString reason;
};

Loaded loadEspeak(t_espeak_callback *callback)
{
    static std::mutex once;
    static std::optional<Loaded> loaded;
    std::lock_guard lock(once);
    // A failure is remembered as well: a later engine gets the same reason without another try.
    if (loaded) return *loaded;
    loaded.emplace();
    // The pointers in g_espeak outlive this object, because QLibrary's destructor does not unload
    // the library.
    QLibrary library(QStringLiteral("espeak-ng"), 1);
    Espeak &e = g_espeak;
    if (library.load()) {
        e.initialize = reinterpret_cast<decltype(e.initialize)>(library.resolve("espeak_Initialize"));
        e.setSynthCallback = reinterpret_cast<decltype(e.setSynthCallback)>(library.resolve("espeak_SetSynthCallback"));
        e.setVoiceByName = reinterpret_cast<decltype(e.setVoiceByName)>(library.resolve("espeak_SetVoiceByName"));
        e.synth = reinterpret_cast<decltype(e.synth)>(library.resolve("espeak_Synth"));
        e.setParameter = reinterpret_cast<decltype(e.setParameter)>(library.resolve("espeak_SetParameter"));
    }
    if (!e.initialize || !e.setSynthCallback || !e.setVoiceByName || !e.synth || !e.setParameter) {
        loaded->reason = QString::fromUtf8(InstallEngine);
        return *loaded;
    }
    // Without its data the library would end the program, unless told not to.
    loaded->rate = e.initialize(AUDIO_OUTPUT_SYNCHRONOUS, 100, nullptr, espeakINITIALIZE_DONT_EXIT);
    // A positive result is the sample rate in Hz, which load() passes to the voice.
    if (loaded->rate <= 0) {
        loaded->reason = QString::fromUtf8(InstallVoice);
        return *loaded;
    }
    e.setSynthCallback(callback);
    return *loaded;
}

} // namespace
#endif

void EspeakSpeech::load()
{
    QString reason;
    int rate = 0;
#ifdef LIMBASTO_HAVE_ESPEAK
    const Loaded loaded = loadEspeak([](short *samples, int count, espeak_EVENT *events) {
        return EspeakSpeech::synthCallback(samples, count, events);
    });
    reason = loaded.reason;
    rate = loaded.rate;
    // Only one engine speaks at a time in a program, so the voice is set here once.
    if (reason.isEmpty() && g_espeak.setVoiceByName(m_voiceName.toUtf8().constData()) != EE_OK
        && g_espeak.setVoiceByName("ru") != EE_OK)
        reason = QString::fromUtf8(InstallVoice);
    // The voice is there without its dictionary too, and then says nothing.
    if (reason.isEmpty()) {
        static const char word[] = "да";
        // With no engine set, synthCallback() counts the trial's samples instead of appending them
        // to a voice.
        t_speaking = nullptr;
        t_trialSamples = 0;
        g_espeak.synth(word, sizeof word, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
        // Only samples other than zero were counted, so pure silence is also taken as a voice that
        // cannot speak.
        if (t_trialSamples == 0) reason = QString::fromUtf8(InstallVoice);
    }
#else
    reason = QString::fromUtf8(InstallEngine);
#endif
    if (reason.isEmpty()) {
        // Made only after a successful load; m_voice stays null otherwise, hence the checks for it
        // elsewhere.
        auto voice = std::make_unique<SpeechVoice>(rate);
        m_output->add(voice.get());
        std::lock_guard lock(m_output->mutex());
        m_voice = std::move(voice);
    }
    std::lock_guard lock(m_mutex);
    m_reason = reason;
    m_rate = reason.isEmpty() ? rate : 0;
}

// Called by the library for each block of samples: returning 0 lets the synthesis go on, 1
// abandons the text. The output's mutex is taken per block, so say() and stop() can get in between
// two blocks.
int EspeakSpeech::synthCallback(short *samples, int count, void *events)
{
    EspeakSpeech *self = t_speaking;
    if (!self) {
        for (int i = 0; samples && i < count; ++i) t_trialSamples += samples[i] != 0;
        return 0;
    }
    std::lock_guard lock(self->m_output->mutex());
    // Said again or stopped: this text is no longer wanted.
    if (self->m_generation != t_generation) return 1;
    if (samples && count > 0) self->m_voice->append(samples, count);
    self->addMarks(events);
    return 0;
}

// Turns the library's word events into marks: its text positions count from 1, ours from 0, and
// its milliseconds become samples. At a rate of 22050, a word at 500 ms in a text that began at
// sample 1000 is marked at 1000 + 500 * 22050 / 1000 = 12025. The caller holds the output's mutex.
void EspeakSpeech::addMarks(const void *events)
{
#ifdef LIMBASTO_HAVE_ESPEAK
    for (auto *e = static_cast<const espeak_EVENT *>(events); e && e->type != espeakEVENT_LIST_TERMINATED; ++e)
        if (e->type == espeakEVENT_WORD)
            m_marks.push_back({e->text_position - 1, m_markBase + long(e->audio_position) * m_rate / 1000});
#else
    (void)events;
#endif
}

} // namespace lim::audio
