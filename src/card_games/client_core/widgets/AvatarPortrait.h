#pragma once

#include "platform/display/Sprite.h"

namespace qrn::card_games::client_core {

class AvatarImage;

// An avatar on a disc inside a ring, centred on its origin. The size is the avatar's, in screen pixels; the
// ring reaches a little beyond it.
class AvatarPortrait : public platform::Sprite {
public:
    static constexpr std::string_view PLAYER_RING = "settings_scene/account/avatar_circle";
    static constexpr double RING_SCALE = 1.15;

    AvatarPortrait(const std::string& avatarName, double size, std::string_view ring = PLAYER_RING,
                   std::uint32_t discColor = 0xFFFFFF);

    void setAvatarName(const std::string& avatarName);

private:
    std::shared_ptr<AvatarImage> _avatar;
};

} // namespace qrn::card_games::client_core
