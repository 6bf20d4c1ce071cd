/*
 * Starts effects through the AssetManager and keeps each playing channel in a map until it
 * completes or all are stopped, on going to the background or on disposal. The mute setting is
 * read afresh whenever a volume is needed, while the effect volume is a copy taken from the
 * settings at construction, which setSoundVolume alters. Both kinds of change end in applyVolume,
 * so sounds already playing follow them.
 */
#include "card_games/client_core/managers/SoundManager.h"

#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "platform/audio/SoundChannel.h"
#include "platform/runtime/Trace.h"

namespace qrn::card_games::client_core {

SoundManager::SoundManager(SingletonBlocker) : _effectVolume(sfxVolume()) {
    auto& device = DeviceManager::instance();
    // Coming back only lifts the silence; effects stopped on the way out do not resume.
    _subscriptions += device.addEventListener(ProcEvent::ACTIVATE, [this] { _inBackground = false; });
    _subscriptions += device.addEventListener(ProcEvent::DEACTIVATE, this, &SoundManager::device_deactivate);
}

bool SoundManager::muted() const {
    return SettingsManager::fetch(setting::MUTED);
}

double SoundManager::sfxVolume() const {
    return SettingsManager::fetch(setting::SFX_VOLUME);
}

void SoundManager::playSound(std::string_view name) {
    if (_inBackground)
        return;
    if (_channels.size() >= MAX_SOUND_CHANNELS) {
        platform::trace("Already playing maximum number of allowed sounds.");
        return;
    }
    const auto channel = AssetManager::instance().playSound(name, 0, 0, activeVolume());
    if (!channel) {
        platform::trace("Ran out of sound channels unexpectedly.");
        return;
    }
    // The entry keeps the subscription together with its channel, and removing it at the end frees
    // a place under MAX_SOUND_CHANNELS.
    _channels[channel] = channel->addEventListener(platform::SoundChannel::SOUND_COMPLETE, [this, channel] {
        channel->stop();
        _channels.erase(channel);
    });
}

void SoundManager::toggleMute() {
    SettingsManager::update(setting::MUTED, !muted());
    // Read again after the update, so the event tells the new state.
    dispatchEvent(SoundEvent(muted() ? SoundEvent::MUTE_ENABLED : SoundEvent::MUTE_DISABLED));
    dispatchEvent(SoundEvent(SoundEvent::MUTE_CHANGED));
    applyVolume();
}

void SoundManager::setSoundVolume(double vol, std::string_view type) {
    if (type != EFFECTS)
        return;
    _effectVolume = vol;
    applyVolume();
}

void SoundManager::onDispose() {
    stopEffects();
    Manager::onDispose();
}

void SoundManager::applyVolume() {
    for (const auto& [channel, end] : _channels)
        channel->setVolume(activeVolume());
}

void SoundManager::stopEffects() {
    // The map is emptied before the first stop, so nothing that a stop sets off can change the
    // list being walked.
    for (const auto& [channel, end] : std::exchange(_channels, {}))
        channel->stop();
}

void SoundManager::device_deactivate() {
    // Set before the stopping, so that playSound starts nothing new from here on.
    _inBackground = true;
    stopEffects();
}

} // namespace qrn::card_games::client_core
