/*
 * A tap only toggles the sound manager. The picture changes when the manager reports MUTE_CHANGED,
 * so a mute from elsewhere updates it in the same way.
 */
#include "card_games/client_core/widgets/MuteButton.h"

#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/SoundManager.h"

namespace qrn::card_games::client_core {
namespace {

ScaledButton::TexturePtr currentIcon() {
    // The icon shows what a tap will do, so a muted game gets "shared/unmute".
    return AssetManager::texture(SoundManager::instance().muted() ? "shared/unmute" : "shared/mute");
}

} // namespace

MuteButton::MuteButton() : ScaledButton(currentIcon()) {
    auto& sound = SoundManager::instance();
    _subscriptions += sound.addEventListener(SoundEvent::MUTE_CHANGED, [this] { setUpState(currentIcon()); });
    _subscriptions += addEventListener(platform::Event::TRIGGERED, &sound, &SoundManager::toggleMute);
}

} // namespace qrn::card_games::client_core
