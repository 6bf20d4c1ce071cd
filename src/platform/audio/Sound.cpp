/*
 * Turns WAV data into 16-bit stereo samples at one fixed rate and starts their playing. Loading
 * from a path and decoding from memory both end in decodeWave(), which checks the chunk sizes,
 * lets SDL parse the data, limits its length and converts it. The samples do not change
 * afterwards, so play() can share the sound itself with the audio device instead of a copy.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/AudioDevice.h"
#include "platform/runtime/Error.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

namespace platform {
namespace {

// Far above any sound effect; it bounds what a damaged header can make us allocate.
constexpr double MAX_SECONDS = 120;

struct Wave {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;

    ~Wave() { SDL_FreeWAV(bytes); }

    double seconds() const {
        // 16-bit stereo at 44100 Hz takes 176400 bytes a second. A rate or channel count of zero
        // gives infinity for a wave with data, which the length limit refuses.
        return size / (SDL_AUDIO_BITSIZE(format.format) / 8.0 * format.channels * format.freq);
    }
};

// SDL allocates what a chunk claims before it finds the file too short.
bool chunksFit(std::string_view bytes) {
    constexpr std::size_t FILE_HEADER = 12;
    constexpr std::size_t CHUNK_HEADER = 8;
    for (std::size_t at = FILE_HEADER; at + CHUNK_HEADER <= bytes.size();) {
        Uint32 size = 0;
        // The size is the last four of the eight header bytes, in little-endian order and perhaps
        // unaligned, hence the copy.
        SDL_memcpy(&size, bytes.data() + at + CHUNK_HEADER - sizeof size, sizeof size);
        size = SDL_SwapLE32(size);
        // The loop condition keeps this subtraction from wrapping below zero.
        if (size > bytes.size() - at - CHUNK_HEADER)
            return false;
        // Chunks are padded to an even size: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += CHUNK_HEADER + size + size % 2;
    }
    return true;
}

std::vector<std::int16_t> decodeWave(std::string_view bytes, const std::string& source) {
    const auto damaged = [&](const std::string& reason) {
        return Error("The sound " + source + " is damaged: " + reason);
    };
    if (bytes.empty() || !chunksFit(bytes))
        throw damaged("it is cut short.");
    Wave wave;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE has SDL close the stream, on failure too.
    if (!SDL_LoadWAV_RW(stream, SDL_TRUE, &wave.format, &wave.bytes, &wave.size))
        throw damaged(SDL_GetError());
    if (wave.size == 0 || wave.seconds() > MAX_SECONDS)
        throw damaged("it is empty or too long.");

    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, wave.format.format, wave.format.channels, wave.format.freq,
                          AUDIO_S16SYS, Sound::SAMPLES_PER_FRAME, Sound::SAMPLE_RATE) < 0)
        throw damaged(SDL_GetError());
    // SDL converts in place, so the buffer needs room for the largest intermediate result,
    // len_mult times the input. The extra sample makes up for the halving of an odd byte count.
    std::vector<std::int16_t> work(
        std::size_t{wave.size} * static_cast<std::size_t>(conversion.len_mult) / 2 + 1);
    SDL_memcpy(work.data(), wave.bytes, wave.size);
    conversion.buf = reinterpret_cast<Uint8*>(work.data());
    conversion.len = static_cast<int>(wave.size);
    SDL_ConvertAudio(&conversion);
    return {work.begin(), work.begin() + conversion.len_cvt / 2};
}

} // namespace

std::shared_ptr<Sound> Sound::load(const std::string& path) {
    std::size_t size = 0;
    const std::unique_ptr<char, decltype(&SDL_free)> bytes(
        static_cast<char*>(SDL_LoadFile(path.c_str(), &size)), SDL_free);
    if (!bytes)
        throw Error("The sound " + path + " cannot be read.");
    return std::make_shared<Sound>(std::filesystem::path(path).stem(), decodeWave({bytes.get(), size}, path));
}

std::shared_ptr<Sound> Sound::decode(std::string name, std::string_view bytes) {
    // Decoded in a statement of its own, because the name is needed for errors until then and is
    // moved from in the next one.
    auto samples = decodeWave(bytes, name);
    return std::make_shared<Sound>(std::move(name), std::move(samples));
}

Sound::Sound(std::string name, std::vector<std::int16_t> samples)
    : _name(std::move(name)), _samples(std::move(samples)) {}

double Sound::length() const {
    return 1000.0 * static_cast<double>(_samples.size()) / SAMPLES_PER_FRAME / SAMPLE_RATE;
}

std::span<const std::int16_t> Sound::samples(double startTime) const {
    // Whole frames are skipped, so the span starts with a left sample: 500 ms is frame 22050,
    // sample 44100.
    const auto frame = static_cast<std::size_t>(std::clamp(startTime, 0.0, length()) * SAMPLE_RATE / 1000);
    return std::span(_samples).subspan(std::min(frame * SAMPLES_PER_FRAME, _samples.size()));
}

std::shared_ptr<SoundChannel> Sound::play(double startTime, int loops, double volume) const {
    AudioDevice* device = AudioDevice::current();
    // shared_from_this() needs a sound that a shared_ptr owns, as load() and decode() return.
    return device ? device->play(shared_from_this(), startTime, loops, volume) : nullptr;
}

} // namespace platform
