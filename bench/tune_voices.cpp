// How many voices a tune keeps FluidSynth busy with, rendered offline by a
// synthesiser made exactly as the game makes its own (SynthPool: the same
// SoundFont, gain and polyphony cap). Synthesis costs about the same for
// every active voice, so the average is what a tune costs the game; a tune
// at the cap also loses notes. For writing and checking assets/music.
//
// usage: bench_tune_voices TUNE.mid... [--loops N] [--wav OUT.wav]
//   Prints per tune: its length, the average and peak of active voices, the
//   share of the time at or above 48 voices and at the cap, and the CPU time
//   the rendering took. With --loops the tune is played N times in a row,
//   as the game loops it (tails ringing over the loop point count); --wav
//   writes the first tune's rendering to listen to.

#include "audio/AudioOutput.h"
#include "audio/MidiFile.h"
#include "audio/SynthPool.h"

#include <QFile>

#include <fluidsynth.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

using lim::audio::AudioOutput;

namespace {

bool writeWav(const char *path, const std::vector<float> &frames)
{
    FILE *f = std::fopen(path, "wb");
    if (!f) return false;
    auto u32 = [f](std::uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [f](std::uint16_t v) { std::fwrite(&v, 2, 1, f); };
    const std::uint32_t bytes = std::uint32_t(frames.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1); // PCM
    u16(2);
    u32(AudioOutput::kRate);
    u32(AudioOutput::kRate * 4);
    u16(4);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(bytes);
    for (float s : frames) {
        const auto v = std::int16_t(std::clamp(s * 32767.0f, -32768.0f, 32767.0f));
        std::fwrite(&v, 2, 1, f);
    }
    return std::fclose(f) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<const char *> tunes;
    int loops = 1;
    const char *wav = nullptr;
    bool understood = true;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--loops") && i + 1 < argc) loops = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--wav") && i + 1 < argc) wav = argv[++i];
        else if (argv[i][0] == '-') understood = false;
        else tunes.push_back(argv[i]);
    }
    if (tunes.empty() || !understood) {
        std::fprintf(stderr, "usage: bench_tune_voices TUNE.mid... [--loops N] [--wav OUT.wav]\n");
        return 2;
    }

    lim::audio::SynthPool pool;
    int status = 0;
    for (const char *path : tunes) {
        QFile file(QString::fromLocal8Bit(path));
        lim::audio::MidiTiming timing;
        QByteArray data;
        if (file.open(QIODevice::ReadOnly)) data = file.readAll();
        if (!timing.read(data) || timing.lengthMs() <= 0) {
            std::fprintf(stderr, "%s: not a MIDI file we can play\n", path);
            status = 1;
            continue;
        }
        std::unique_ptr<lim::audio::Synth> s = pool.take().get();
        if (!s->synth) {
            std::fprintf(stderr, "FluidSynth did not start\n");
            return 1;
        }
        int cap = 0;
        fluid_settings_getint(s->settings, "synth.polyphony", &cap);

        fluid_player_t *player = new_fluid_player(s->synth);
        fluid_player_add_mem(player, data.constData(), size_t(data.size()));
        fluid_player_set_loop(player, loops);
        fluid_player_play(player);

        // The player's own end comes late; the tune's length is known.
        const long blocks = long(timing.lengthMs()) * loops * AudioOutput::kRate / 1000 / AudioOutput::kBlock;
        float block[2 * AudioOutput::kBlock];
        std::vector<float> frames;
        long sum = 0, busy = 0, capped = 0;
        int peak = 0;
        const std::clock_t c0 = std::clock();
        for (long b = 0; b < blocks; ++b) {
            fluid_synth_write_float(s->synth, AudioOutput::kBlock, block, 0, 2, block, 1, 2);
            const int v = fluid_synth_get_active_voice_count(s->synth);
            sum += v;
            peak = std::max(peak, v);
            busy += v >= 48;
            capped += v >= cap;
            if (wav) frames.insert(frames.end(), block, block + 2 * AudioOutput::kBlock);
        }
        const double cpu = double(std::clock() - c0) / CLOCKS_PER_SEC;
        const double seconds = double(blocks) * AudioOutput::kBlock / AudioOutput::kRate;
        std::printf("%s: %.1f s%s, voices: average %.1f, peak %d; >= 48 for %.0f%% of the time, at the cap (%d) for %.0f%%; rendering took %.2f s of CPU\n",
                    path, seconds, loops > 1 ? " (looped)" : "", double(sum) / double(blocks), peak,
                    100.0 * double(busy) / double(blocks), cap, 100.0 * double(capped) / double(blocks), cpu);
        delete_fluid_player(player);
        if (wav) {
            if (!writeWav(wav, frames)) {
                std::fprintf(stderr, "cannot write %s\n", wav);
                status = 1;
            }
            wav = nullptr;
        }
    }
    return status;
}
