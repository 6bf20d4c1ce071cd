#pragma once

#include "platform/audio/AudioDevice.h"

#include <optional>

struct Mix_Chunk;

namespace platform {

// Plays the channels through SDL_mixer. The sound card is opened for the first sound, not at start-up;
// without one the device stays silent.
class MixerAudioDevice final : public AudioDevice {
public:
    ~MixerAudioDevice() override;

private:
    // What a mixer channel reads from, kept until the channel is halted.
    struct Source {
        std::shared_ptr<const Sound> sound;
        Mix_Chunk* chunk = nullptr;
    };

    void startSlot(int slot, const Sound& sound, double startTime, int loops, double volume) override;
    void setSlotVolume(int slot, double volume) override;
    void releaseSlot(int slot, bool isCut) override;

    bool isOpen() const { return _isOpen.value_or(false); }
    void halt(int slot);

    // Nothing until it has been tried.
    std::optional<bool> _isOpen;
    std::array<Source, CHANNEL_COUNT> _sources;
};

} // namespace platform
