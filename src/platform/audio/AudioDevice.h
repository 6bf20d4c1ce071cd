#pragma once

#include <array>
#include <memory>

namespace platform {

class Sound;
class SoundChannel;

// Where sounds are played. The host owns the one device. This class hands out the channels and is silent;
// a subclass makes them heard.
class AudioDevice {
public:
    static constexpr int CHANNEL_COUNT = 32;

    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    virtual ~AudioDevice();

    // Null when there is none.
    static AudioDevice* current();

    // Null when every channel is in use.
    std::shared_ptr<SoundChannel> play(std::shared_ptr<const Sound> sound, double startTime, int loops,
                                       double volume);
    int playingCount() const;

protected:
    void stopAll();

    virtual void startSlot(int /*slot*/, const Sound&, double /*startTime*/, int /*loops*/,
                           double /*volume*/) {}
    virtual void setSlotVolume(int /*slot*/, double /*volume*/) {}
    // `isCut` is false when the sound's time is up: what the hardware still holds of it may be played out.
    virtual void releaseSlot(int /*slot*/, bool /*isCut*/) {}

private:
    friend class SoundChannel;
    void release(int slot, bool isCut);

    std::array<std::shared_ptr<SoundChannel>, CHANNEL_COUNT> _channels;
    int _nextSlot = 0;
};

} // namespace platform
