/*
 * Builds texture buttons whose scale is the device's factor times one of their own. Both the short
 * constructor and the factory look their textures up by name and end in the constructor that takes
 * textures, so the scale is set in one place.
 */
#include "card_games/client_core/widgets/ScaledButton.h"

#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/DeviceManager.h"

namespace qrn::card_games::client_core {
namespace {

ScaledButton::TexturePtr textureIfNamed(std::string_view name) {
    // An empty name gives null without asking the asset manager, which is how the factory leaves a
    // state out.
    return name.empty() ? nullptr : AssetManager::texture(name);
}

} // namespace

ScaledButton::ScaledButton(TexturePtr upState, const std::string& text, TexturePtr downState,
                           TexturePtr overState, TexturePtr disabledState, double scale)
    : Button(std::move(upState), text, std::move(downState), std::move(overState), std::move(disabledState)) {
    // With a device factor of 0.5 and a scale of 0.5 the button is drawn at 0.25.
    setScale(DeviceManager::scaleFactor() * scale);
}

ScaledButton::ScaledButton(const std::string& name, double scale)
    : ScaledButton(AssetManager::texture(name), "", AssetManager::texture(name + "-down"), nullptr, nullptr,
                   scale) {}

std::shared_ptr<ScaledButton>
ScaledButton::fromAssetManager(std::string_view upStateName, const std::string& text,
                               std::string_view downStateName, std::string_view overStateName,
                               std::string_view disabledStateName, double scale) {
    return std::make_shared<ScaledButton>(AssetManager::texture(upStateName), text,
                                          textureIfNamed(downStateName), textureIfNamed(overStateName),
                                          textureIfNamed(disabledStateName), scale);
}

} // namespace qrn::card_games::client_core
