#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <memory>

namespace platform {

class AudioDevice;
class Sound;

// One playing of a sound. The audio device keeps it until it ends or is stopped, so a sound plays on when
// the caller drops its channel. The end is timed by the event loop's clock, with or without a sound card.
class SoundChannel : public EventDispatcher {
public:
    // The sound has played to its end; stop() does not send it.
    static constexpr EventType<Event> SOUND_COMPLETE{"sound_complete"};

    // Channels are made by AudioDevice::play().
    SoundChannel(AudioDevice& device, int slot, std::shared_ptr<const Sound> sound, double duration,
                 double volume);

    const Sound& sound() const { return *_sound; }
    bool isPlaying() const { return _device != nullptr; }

    // From 0 to 1.
    double volume() const { return _volume; }
    void setVolume(double volume);

    void stop();

protected:
    void onDispose() override;

private:
    void complete();

    AudioDevice* _device;
    int _slot;
    std::shared_ptr<const Sound> _sound;
    double _volume;
    Subscription _end;
};

} // namespace platform
