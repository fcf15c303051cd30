// Measures what the game played into SDL's disk audio file against the music file that it plays:
//
//     music_meter MUSIC HEARD [SECONDS]
//
// HEARD holds 16-bit stereo frames at 44100 a second, as the game opens the device. The levels are measured over
// the first SECONDS of the music, or all of it, heard and in the file alike. Prints one JSON line:
//
//     start          frames of silence before the music
//     heard          frames from there to the last sound; a device may be left open, writing silence
//     file           frames of the music file, one loop
//     faithful       frames from the start that are the file's own, looped; all that was heard unless it differs
//     rms, peak      of what was heard, as fractions of the loudest sample
//     file_rms       of the file over the same frames
//     seam, file_seam  the largest step between samples within 10 ms of where the loop first begins again, as heard
//                    and in the file itself

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int rate = 44100;
constexpr int channels = 2;
/// Decoders round a little differently; a sample further off than this is not the file's.
constexpr int tolerance = 2;

using Samples = std::vector<std::int16_t>;

/// The file as the game's mixer decodes it, in the same format as the device.
Samples decode(const char* file) {
    // Not the driver that the game was given, which would write over what it heard.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(rate, AUDIO_S16SYS, channels, 2048) != 0) {
        throw std::runtime_error(std::string("no mixer: ") + SDL_GetError());
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file);
    if (!chunk) {
        throw std::runtime_error(std::string("can't decode ") + file + ": " + Mix_GetError());
    }
    const auto* begin = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    Samples samples(begin, begin + chunk->alen / sizeof(std::int16_t));
    Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_Quit();
    return samples;
}

Samples read(const char* file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    Samples samples(bytes.size() / sizeof(std::int16_t));
    std::copy_n(bytes.data(), samples.size() * sizeof(std::int16_t), reinterpret_cast<char*>(samples.data()));
    return samples;
}

/// The first frame in which some channel is not silent, or the end if none is.
std::size_t firstSound(const Samples& samples) {
    return static_cast<std::size_t>(std::ranges::find_if(samples, [](std::int16_t s) { return s != 0; }) -
                                    samples.begin()) /
           channels;
}

/// One past the last frame in which some channel is not silent.
std::size_t endOfSound(const Samples& samples) {
    const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), [](std::int16_t s) { return s != 0; });
    return (static_cast<std::size_t>(samples.rend() - last) + channels - 1) / channels;
}

struct Level {
    double rms = 0;
    double peak = 0;
};

/// Of `count` frames from `first`, looped round `samples`.
Level levelOf(const Samples& samples, std::size_t first, std::size_t count) {
    double squares = 0;
    int peak = 0;
    for (std::size_t i = first * channels; i < (first + count) * channels; ++i) {
        const int sample = samples[i % samples.size()];
        squares += static_cast<double>(sample) * sample;
        peak = std::max(peak, std::abs(sample));
    }
    return {count ? std::sqrt(squares / static_cast<double>(count * channels)) / 32768 : 0, peak / 32768.0};
}

/// The largest step from one frame to the next, in either channel, from frame `first` to frame `last`, looped round.
double largestStep(const Samples& samples, std::size_t first, std::size_t last) {
    int step = 0;
    for (std::size_t i = first * channels; i + channels < last * channels; ++i) {
        step = std::max(step, std::abs(samples[(i + channels) % samples.size()] - samples[i % samples.size()]));
    }
    return step / 32768.0;
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: music_meter MUSIC HEARD [SECONDS]\n";
        return 2;
    }
    const Samples file = decode(argv[1]);
    const Samples heard = read(argv[2]);
    if (file.empty()) {
        throw std::runtime_error("the music file is empty");
    }
    const std::size_t loop = file.size() / channels;
    // The music begins as much before the first sound heard as the file is silent at its beginning.
    const std::size_t start = firstSound(heard) - std::min(firstSound(heard), firstSound(file));
    const std::size_t frames = endOfSound(heard) - std::min(endOfSound(heard), start);
    std::size_t faithful = 0;
    while (faithful < frames * channels &&
           std::abs(heard[start * channels + faithful] - file[faithful % file.size()]) <= tolerance) {
        ++faithful;
    }
    const std::size_t measured = argc == 4 ? std::min<std::size_t>(frames, std::stoul(argv[3]) * rate) : frames;
    const Level level = levelOf(heard, start, measured);
    const std::size_t nearSeam = rate / 100;
    const std::size_t seam = start + loop;
    std::cout << "{\"start\": " << start << ", \"heard\": " << frames << ", \"file\": " << loop
              << ", \"faithful\": " << faithful / channels << ", \"rms\": " << level.rms << ", \"peak\": " << level.peak
              << ", \"file_rms\": " << levelOf(file, 0, measured).rms << ", \"seam\": "
              << (seam + nearSeam <= start + frames ? largestStep(heard, seam - nearSeam, seam + nearSeam) : -1)
              << ", \"file_seam\": " << largestStep(file, loop - nearSeam, loop + nearSeam) << "}\n";
    return 0;
} catch (const std::exception& error) {
    std::cerr << "music_meter: " << error.what() << '\n';
    return 1;
}
