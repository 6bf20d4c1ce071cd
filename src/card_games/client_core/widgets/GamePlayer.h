#pragma once

#include "platform/graphics/Point.h"
#include "platform/runtime/Subscription.h"
#include "platform/runtime/Timer.h"

#include <memory>
#include <string>

namespace platform {
class Image;
class Sprite;
} // namespace platform

namespace qrn::card_games::client_core {

class AvatarImage;
class ContainerButton;
class PlayerLayers;
class ScaledTextField;

// One seat of a card table: the avatar in a ring that lights up on the player's turn, and a banner with his
// name or the seconds he has left. It is no display object itself: its parts lie on, and go with, the layers
// that all seats share. The table owns it.
class GamePlayer {
public:
    static constexpr int PLAYER_HEIGHT = 270;
    static constexpr double BACKGROUND_PADDING = 1.15;
    static constexpr std::uint32_t DISCONNECT_COLOR = 0x848482;
    // The share of the name banner's width that lies between its tails.
    static constexpr double BANNER_TEXT_WIDTH = 0.8;

    using ClickCallback = std::function<void(const std::string& playerId)>;

    explicit GamePlayer(PlayerLayers& layers);
    virtual ~GamePlayer() = default;

    // The seat's centre on the screen, in whole pixels.
    platform::Point position() const { return _position; }
    void setPosition(platform::Point position);
    // Where a trick that the player has won flies to, on the screen.
    platform::Point cardDestination() const;

    const std::string& playerId() const { return _playerId; }
    void setPlayerId(std::string playerId);
    void setAvatarName(const std::string& name);
    // The seconds shown in place of the name; empty for the name.
    void setTimeout(std::string timeout);
    void setActive(bool active);
    void setDisconnected(bool disconnected);
    // Called when the avatar is tapped.
    void setClickCallback(ClickCallback callback) { _clickCallback = std::move(callback); }

    void emote(const std::string& expression, double seconds);
    void clearExpression();

    // Ends the expression that is showing and the taps; the parts go with their layers.
    void dispose();

protected:
    virtual double playerHeight() const;
    virtual void reposition();

    // Both are centred on their position and take no touches.
    std::shared_ptr<platform::Image> addTextBackground(const std::string& texture, double height);
    std::shared_ptr<ScaledTextField> addText(int fontSize);

    std::shared_ptr<platform::Image> _avatarBg;
    // A subclass's badge, which is greyed with the rest of the seat.
    std::shared_ptr<platform::Image> _scoreBg;

private:
    enum LayerIndex { AVATAR_BG_LAYER, AVATAR_LAYER, TEXT_BG_LAYER, TEXT_LAYER };

    void initUI();
    void updateText();

    std::vector<std::shared_ptr<platform::Sprite>> _layers;
    std::shared_ptr<AvatarImage> _avatar;
    std::shared_ptr<ContainerButton> _avatarButton;
    std::shared_ptr<platform::Image> _nameBanner;
    std::shared_ptr<ScaledTextField> _nameField;
    std::shared_ptr<platform::Image> _boredOverlay;

    platform::Point _position;
    std::string _playerId;
    std::string _timeout;
    ClickCallback _clickCallback;
    platform::Subscription _avatarTap;
    platform::Timer _expressionTimer;
};

} // namespace qrn::card_games::client_core
