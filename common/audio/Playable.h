#pragma once
// A source a media player drives: a MIDI tune or a WAV effect. Apart from
// prepare(), every call needs the output's mutex held (see AudioOutput).

#include "audio/AudioOutput.h"

#include <functional>

namespace lim::audio {

class Playable : public AudioSource {
public:
    // May block (loading the SoundFont); called without the mutex before play().
    virtual void prepare() {}
    virtual void play() = 0; // from the current position; at the end it does nothing
    virtual void stop() = 0; // pauses, keeping the position
    virtual void rewind() = 0;
    virtual int positionMs() const = 0;
    virtual int lengthMs() const = 0;
    virtual bool isPlaying() const = 0;

    // Called from mix() on the audio thread, mutex held, when playing reaches the end.
    std::function<void()> reachedEnd;
};

} // namespace lim::audio
