/*
 * Stacks a ring, a coloured disc and an avatar image, added in that order so that each lies over
 * the one before. A later change of name goes to the avatar image alone.
 */
#include "card_games/client_core/widgets/AvatarPortrait.h"

#include "card_games/client_core/managers/AvatarManager.h"
#include "card_games/client_core/widgets/AvatarImage.h"
#include "card_games/client_core/widgets/ScaledImage.h"

namespace qrn::card_games::client_core {

AvatarPortrait::AvatarPortrait(const std::string& avatarName, double size, std::string_view ring,
                               std::uint32_t discColor) {
    const auto addCentered = [this](std::string_view texture, double height) {
        auto image = add<ScaledImage>(texture);
        image->scaleToHeight(height);
        image->alignPivot();
        return image;
    };
    addCentered(ring, RING_SCALE * size);
    addCentered("shared/avatar_circle_gradient", size)->setColor(discColor);

    _avatar = add<AvatarImage>(avatarName);
    _avatar->setScale(size / AvatarManager::AVATAR_SIZE);
    // The avatar is placed by its top left corner, unlike the two pictures centred by their
    // pivots: at size 100 it moves by -50 both ways.
    _avatar->setPosition(-size / 2, -size / 2);
}

void AvatarPortrait::setAvatarName(const std::string& avatarName) {
    _avatar->setAvatarName(avatarName);
}

} // namespace qrn::card_games::client_core
