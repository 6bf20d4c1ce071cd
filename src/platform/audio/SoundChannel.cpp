/*
 * Ends a playing either by its timer or by stop(), and gives the slot back to the device. A null
 * _device marks the channel as over; both ways clear it before they call release().
 */
#include "platform/audio/SoundChannel.h"

#include "platform/audio/AudioDevice.h"
#include "platform/runtime/EventLoop.h"

#include <algorithm>
#include <utility>

namespace platform {

SoundChannel::SoundChannel(AudioDevice& device, int slot, std::shared_ptr<const Sound> sound, double duration,
                           double volume)
    : _device(&device),
      _slot(slot),
      _sound(std::move(sound)),
      _volume(std::clamp(volume, 0.0, 1.0)),
      _end(EventLoop::current().schedule(duration, weakly([this] { complete(); }))) {}

void SoundChannel::setVolume(double volume) {
    _volume = std::clamp(volume, 0.0, 1.0);
    if (_device)
        _device->setSlotVolume(_slot, _volume);
}

void SoundChannel::stop() {
    // The timer goes first, since complete() uses _device without a check.
    _end = {};
    if (AudioDevice* device = std::exchange(_device, nullptr))
        device->release(_slot, true);
}

void SoundChannel::complete() {
    // Keeps the channel alive through the event if release() drops the last other reference.
    const auto self = shared_from_this();
    std::exchange(_device, nullptr)->release(_slot, false);
    dispatchEvent(Event(SOUND_COMPLETE));
}

void SoundChannel::onDispose() {
    stop();
    EventDispatcher::onDispose();
}

} // namespace platform
