#pragma once
// The real reading voice: espeak-ng's Russian voice, synthesised on a worker
// thread into the game's own audio output. Its first samples are ready within
// a millisecond or two, it needs no sound server or session bus, and the music
// steps back exactly while it speaks.
//
// The library is loaded when first needed; a machine without it (or without
// its Russian voice) has no reading aloud, and available() says so.

#include "platform/Platform.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace lim::audio {

class AudioOutput;
class SpeechVoice;

class EspeakSpeech : public Speech {
public:
    // `voiceName` is an espeak-ng voice ("ru", "ru+f3", ...). With `warmUp`
    // the engine loads at once, in the background.
    EspeakSpeech(std::shared_ptr<AudioOutput> output, QString voiceName = QStringLiteral("ru"), bool warmUp = false);
    ~EspeakSpeech() override;

    void say(const QString &text) override;
    void sayAfter(const QString &text) override;
    void stop() override;
    void setPace(SpeechPace pace) override;
    bool speaking() override;
    bool available() override;
    QString unavailableReason() override;

    // espeak-ng's rate (words a minute) and gap between words (10 ms units)
    // for a pace. On the newspaper and the briefing (bench/speech.sh), slow
    // is 2.5 to 2.8 syllables a second, normal 3.3 to 3.6 (a children's
    // audiobook), fast 4.0 to 4.3; espeak-ng's own 175 words a minute is 5.6.
    struct Rate {
        int wordsPerMinute;
        int wordGap;
    };
    static Rate rate(SpeechPace pace);

    // Until everything asked so far has been synthesised (tests, the bench).
    void waitUntilSynthesised();
    // Where each word of the texts said since the last say() begins: its first
    // character in the text (counted in characters from 0) and its first
    // sample in the voice (at the engine's rate). For the bench.
    struct WordMark {
        int character;
        long sample;
    };
    std::vector<WordMark> wordMarks();
    // The voice in the output (none before the engine loaded); use it with the output's mutex held.
    SpeechVoice *voice() { return m_voice.get(); }
    AudioOutput &output() { return *m_output; }
    // The engine's sample rate, 0 before it loaded.
    int engineRate() const { return m_rate; }

private:
    void run();
    void load();
    void waitLoaded();
    static int synthCallback(short *samples, int count, void *events);
    void addMarks(const void *events);

    std::shared_ptr<AudioOutput> m_output;
    QString m_voiceName;
    std::unique_ptr<SpeechVoice> m_voice;
    std::uint64_t m_generation = 0; // guarded by the output's mutex

    std::mutex m_mutex; // guards what follows
    std::condition_variable m_wake;
    std::condition_variable m_done;
    bool m_loadWanted = false;
    bool m_loaded = false;
    bool m_busy = false;
    bool m_quit = false;
    struct Text {
        QByteArray utf8;
        std::uint64_t generation;
        SpeechPace pace;
    };
    std::deque<Text> m_pending;
    SpeechPace m_pace = SpeechPace::Normal;
    QString m_reason;
    int m_rate = 0;
    std::vector<WordMark> m_marks;
    long m_markBase = 0; // samples in the voice before the text now synthesised

    std::thread m_worker;
};

} // namespace lim::audio
