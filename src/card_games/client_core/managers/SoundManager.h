#pragma once

#include "card_games/client_core/events/SoundEvent.h"
#include "card_games/client_core/managers/Manager.h"

#include <map>

namespace platform {
class SoundChannel;
}

namespace qrn::card_games::client_core {

// Plays the sound effects at the player's volume, and keeps silent while the application is in the
// background. A sound that cannot be played is only traced.
class SoundManager : public Manager<SoundManager> {
public:
    static constexpr std::string_view NAME = "SoundManager";
    static constexpr std::size_t MAX_SOUND_CHANNELS = 31;
    static constexpr std::string_view EFFECTS = "EFFECTS";

    explicit SoundManager(SingletonBlocker);

    bool muted() const;

    // The stored volume, from 0 to 1.
    double sfxVolume() const;

    void playSound(std::string_view name);
    void toggleMute();

    // Takes effect at once, but does not write the setting.
    void setSoundVolume(double vol, std::string_view type);

protected:
    void onDispose() override;

private:
    double activeVolume() const { return muted() ? 0 : _effectVolume; }
    void applyVolume();
    void stopEffects();
    void device_deactivate();

    // Each with the listener for its end.
    std::map<std::shared_ptr<platform::SoundChannel>, platform::Subscription> _channels;
    double _effectVolume;
    bool _inBackground = false;
};

} // namespace qrn::card_games::client_core
