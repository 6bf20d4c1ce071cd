/*
 * Plays a slot on the mixer channel of the same number. The first start opens the sound card and
 * the outcome is remembered, so after a failure later calls do nothing and no second attempt is
 * made. A slot's source holds the sound together with the chunk that points into its samples, and
 * halt() lets go of both once the channel has stopped.
 */
#include "platform/host/desktop/MixerAudioDevice.h"

#include "platform/audio/Sound.h"
#include "platform/runtime/Trace.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace platform {
namespace {

// 23 ms: short enough for a card's sound to meet its picture.
constexpr int BUFFER_FRAMES = 1024;

bool openMixer() {
    // With no changes allowed, SDL converts for a card that wants another format.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(Sound::SAMPLE_RATE, AUDIO_S16SYS, Sound::SAMPLES_PER_FRAME, BUFFER_FRAMES,
                            nullptr, 0) != 0) {
        trace("[host] No sound: {}", SDL_GetError());
        return false;
    }
    Mix_AllocateChannels(AudioDevice::CHANNEL_COUNT);
    return true;
}

} // namespace

MixerAudioDevice::~MixerAudioDevice() {
    stopAll();
    if (isOpen()) {
        for (int slot = 0; slot < CHANNEL_COUNT; ++slot)
            halt(slot);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void MixerAudioDevice::startSlot(int slot, const Sound& sound, double startTime, int loops, double volume) {
    if (!_isOpen.has_value())
        _isOpen = openMixer();
    if (!isOpen())
        return;
    // Frees the chunk of whatever played here before, since the assignment below would only
    // overwrite the pointer to it.
    halt(slot);
    const auto samples = sound.samples(startTime);
    // The mixer only reads the samples.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data()));
    Source& source = _sources[static_cast<std::size_t>(slot)];
    source = {sound.shared_from_this(), Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples.size_bytes()))};
    // Set before playing, so that the first samples already have the right level.
    setSlotVolume(slot, volume);
    Mix_PlayChannel(slot, source.chunk, loops);
}

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64.
void MixerAudioDevice::setSlotVolume(int slot, double volume) {
    if (isOpen())
        Mix_Volume(slot, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

// Without a cut the channel plays on and keeps its source until a later halt.
void MixerAudioDevice::releaseSlot(int slot, bool isCut) {
    if (isOpen() && isCut)
        halt(slot);
}

void MixerAudioDevice::halt(int slot) {
    Mix_HaltChannel(slot);
    Source& source = _sources[static_cast<std::size_t>(slot)];
    Mix_FreeChunk(source.chunk);
    source = {};
}

} // namespace platform
