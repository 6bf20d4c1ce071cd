/*
 * Hands out a fixed number of playback slots and tracks which are taken. `play` fills a free slot
 * with a new channel and tells the subclass through `startSlot`; `release` tells it through
 * `releaseSlot` and empties the slot for reuse.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"

#include <algorithm>

namespace platform {
namespace {

AudioDevice* currentDevice = nullptr;

} // namespace

AudioDevice::AudioDevice() {
    currentDevice = this;
}

AudioDevice::~AudioDevice() {
    stopAll();
    // A device created later may have taken over as the current one, and must stay so.
    if (currentDevice == this)
        currentDevice = nullptr;
}

AudioDevice* AudioDevice::current() {
    return currentDevice;
}

std::shared_ptr<SoundChannel> AudioDevice::play(std::shared_ptr<const Sound> sound, double startTime,
                                                int loops, double volume) {
    loops = std::max(loops, 0);
    // A sound of 10 started at 4 with 2 loops counts as 6 * 3 = 18.
    const double duration = (sound->length() - std::clamp(startTime, 0.0, sound->length())) * (loops + 1.0);
    // The slots take turns, so that the one just released can finish what the hardware still holds.
    for (int tries = 0; tries < CHANNEL_COUNT; ++tries) {
        const int slot = _nextSlot;
        _nextSlot = (_nextSlot + 1) % CHANNEL_COUNT;
        auto& channel = _channels[static_cast<std::size_t>(slot)];
        if (!channel) {
            channel = std::make_shared<SoundChannel>(*this, slot, sound, duration, volume);
            startSlot(slot, *sound, startTime, loops, channel->volume());
            return channel;
        }
    }
    return nullptr;
}

int AudioDevice::playingCount() const {
    return CHANNEL_COUNT - static_cast<int>(std::ranges::count(_channels, nullptr));
}

void AudioDevice::stopAll() {
    // Works on a copy, which keeps each channel alive during its `stop` even if its slot is
    // emptied meanwhile.
    for (const auto channels = _channels; const auto& channel : channels)
        if (channel)
            channel->stop();
}

void AudioDevice::release(int slot, bool isCut) {
    releaseSlot(slot, isCut);
    _channels[static_cast<std::size_t>(slot)].reset();
}

} // namespace platform
