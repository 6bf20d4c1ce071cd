#pragma once

#include "platform/display/Sprite.h"

#include <array>

namespace qrn::card_games::hearts_core {

// The picker from which the player sends an expression; it dispatches AvatarEvent::EXPRESSION_SELECTED. While
// it is visible it covers the screen, and a tap beside its buttons hides it. It moves on the display engine's
// own clock, so it never holds up the game.
class ExpressionPopup : public platform::Sprite {
public:
    static constexpr std::array EXPRESSIONS{"angry", "happy", "bored", "default"};

    ExpressionPopup();

    void show(bool animated);
    void hide(bool animated);

protected:
    void onDispose() override;

private:
    void addButton(const std::string& expression);
    // Every button swells, then settles at the scale.
    void bounceTo(double scale, const std::function<void()>& onSettled);
    void stopBouncing();

    std::vector<std::shared_ptr<platform::DisplayObject>> _buttons;
    double _maxScale = 1;
    bool _showing = true;
};

} // namespace qrn::card_games::hearts_core
