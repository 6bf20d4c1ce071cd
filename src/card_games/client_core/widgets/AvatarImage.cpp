/*
 * Keeps one child image in step with an avatar name, an expression and a tint. Changes to these
 * and both atlas events lead to refresh, which discards the old image and builds a new one from
 * the texture the manager holds at that moment.
 */
#include "card_games/client_core/widgets/AvatarImage.h"

#include "card_games/client_core/events/AvatarEvent.h"
#include "card_games/client_core/managers/AvatarManager.h"
#include "platform/display/Image.h"

#include <utility>

namespace qrn::card_games::client_core {

AvatarImage::AvatarImage(std::string name)
    : _avatarName(std::move(name)), _expression(AvatarManager::DEFAULT_EXPRESSION) {
    AvatarManager& avatars = AvatarManager::instance();
    _subscriptions += avatars.addEventListener(AvatarEvent::AVATARS_UNLOADED, this, &AvatarImage::refresh);
    _subscriptions += avatars.addEventListener(AvatarEvent::AVATARS_LOADED, this, &AvatarImage::refresh);
    refresh();
}

void AvatarImage::setAvatarName(std::string name) {
    _avatarName = std::move(name);
    refresh();
}

void AvatarImage::setExpression(std::string expression) {
    _expression = std::move(expression);
    refresh();
}

void AvatarImage::tint(std::uint32_t color) {
    if (std::exchange(_tint, color) != color)
        refresh();
}

void AvatarImage::refresh() {
    // The old image is disposed before the new texture is asked for. Without a texture the widget
    // stays empty, and the loaded event calls this again to fill it.
    removeChildren(true);
    if (auto texture = AvatarManager::instance().getTexture(_avatarName, _expression)) {
        const auto image = add<platform::Image>(std::move(texture));
        image->setSize(AvatarManager::AVATAR_SIZE, AvatarManager::AVATAR_SIZE);
        image->setColor(_tint);
    }
}

} // namespace qrn::card_games::client_core
