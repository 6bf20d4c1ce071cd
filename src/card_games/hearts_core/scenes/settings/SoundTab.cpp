/*
 * Puts one slider on the settings page for the volume of the sound effects. A move of the slider
 * writes the new share to the settings first and then passes the volume to the sound manager.
 */
#include "card_games/hearts_core/scenes/settings/SoundTab.h"

#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/managers/SoundManager.h"
#include "card_games/client_core/widgets/ScaledSlider.h"

namespace qrn::card_games::hearts_core {

using namespace client_core;

namespace {

// In design pixels.
constexpr double CAPTION_Y = 660;
constexpr double SLIDER_Y = 820;

} // namespace

SoundTab::SoundTab() {
    addPicture("settings_scene/sound/sound_effects_text", 0, CAPTION_Y);

    SoundManager& sounds = SoundManager::instance();
    ScaledSlider& slider = *addSlider(SLIDER_Y);
    // The volume is a share of the slider's range: 0.5 on a slider that ends at 100 puts it at 50,
    // and the listener divides by the same maximum.
    slider.setValue(sounds.sfxVolume() * slider.maximum());
    _subscriptions += slider.addEventListener(platform::Event::CHANGE, [&sounds, &slider] {
        SettingsManager::update(setting::SFX_VOLUME, slider.value() / slider.maximum());
        sounds.setSoundVolume(sounds.sfxVolume(), SoundManager::EFFECTS);
    });
}

} // namespace qrn::card_games::hearts_core
