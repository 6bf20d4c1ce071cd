#pragma once

#include "platform/display/Sprite.h"

namespace qrn::card_games::client_core {

// Shows one avatar with one expression, and follows every rebuild of the avatar atlas. The picture is
// AvatarManager::AVATAR_SIZE wide and high from the origin; until it is loaded the widget is empty and has no
// bounds, so callers place and scale it by that size.
class AvatarImage : public platform::Sprite {
public:
    explicit AvatarImage(std::string name);

    const std::string& avatarName() const { return _avatarName; }
    void setAvatarName(std::string name);
    const std::string& expression() const { return _expression; }
    void setExpression(std::string expression);
    // Multiplies the colour into this picture and every later one.
    void tint(std::uint32_t color);

private:
    void refresh();

    std::string _avatarName;
    std::string _expression;
    std::uint32_t _tint = 0xFFFFFF;
};

} // namespace qrn::card_games::client_core
