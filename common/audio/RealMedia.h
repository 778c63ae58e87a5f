#pragma once
// The real media service: MIDI tunes through FluidSynth and WAV effects,
// mixed into one SDL2 output. Without a sound card the output runs on SDL's
// dummy driver at real-time pace, so positions and ends behave the same.
//
// A player's play() continues from its position; at the end of the piece it
// does nothing until rewind(). onEnd arrives on the UI thread (the thread
// that made the player) when playing reaches the end, unless the player was
// played, stopped or rewound again before it could be delivered.

#include "platform/Platform.h"

#include <memory>

namespace lim {

std::unique_ptr<Media> makeRealMedia();

namespace audio {

class AudioOutput;
class SynthPool;

class RealMedia : public Media {
public:
    // Starts loading the first synthesiser at once, on a worker thread.
    explicit RealMedia(std::shared_ptr<AudioOutput> output);
    ~RealMedia() override;
    std::unique_ptr<MediaPlayer> createPlayer() override;
    AudioOutput &output() { return *m_output; }
    // Synthesisers started so far: tunes that take turns share one.
    int synthesisersMade() const;

private:
    std::shared_ptr<AudioOutput> m_output;
    std::shared_ptr<SynthPool> m_synths;
};

} // namespace audio
} // namespace lim
