#pragma once

#include "card_games/client_core/widgets/AlertPopup.h"
#include "card_games/client_core/widgets/Hand.h"
#include "card_games/hearts_core/widgets/HeartsPlayer.h"

#include <array>

namespace platform {
class Button;
}

namespace qrn::card_games::client_core {
class Layer;
class Scene;
class Spinner;
} // namespace qrn::card_games::client_core

namespace qrn::card_games::hearts_core {

class Choices;
class ExpressionPopup;
class MoonDialog;

// The widgets of the table, laid out on the layers of its scene, which owns it. Seats are numbered as the
// local player sees them: 0 his own at the bottom, 1 on the left, 2 at the top and 3 on the right.
class TableView {
public:
    static constexpr int SEAT_COUNT = 4;
    static constexpr int MY_SEAT = 0;
    // The seconds of a card's flight and of a fade.
    static constexpr double TWEEN_SPEED = 0.25;

    TableView(client_core::Scene& scene, client_core::Layer& alertLayer,
              std::shared_ptr<const client_core::DeckBase> deck);

    const std::shared_ptr<const client_core::DeckBase>& deck() const { return _deck; }
    // Where the cards in flight lie. Its coordinates are the screen's.
    client_core::Layer& gameLayer() const { return _gameLayer; }
    client_core::Hand& hand(int seat) const { return *_hands.at(seat); }
    client_core::Hand& myHand() const { return hand(MY_SEAT); }
    HeartsPlayer& player(int seat) const { return *_players.at(seat); }
    Choices& choices() const { return *_choices; }
    platform::Button& passButton() const { return *_passButton; }
    platform::Button& pauseButton() const { return *_pauseButton; }
    MoonDialog& moonDialog() const { return *_moonDialog; }
    ExpressionPopup& expressionPopup() const { return *_expressionPopup; }

    // Says when the game starts at the latest; 0 seconds when that is not known.
    void updateWaitingText(int seconds);
    void endWaiting();
    std::shared_ptr<client_core::AlertPopup> alert(const std::string& message,
                                                   client_core::AlertOptions options = {});

    // With the scene. The widgets go with its layers.
    void dispose();

private:
    void addWaitingSigns();
    void addHands();
    void addButtons();
    void addSeats();

    std::shared_ptr<const client_core::DeckBase> _deck;
    client_core::Layer& _gameLayer;
    client_core::Layer& _hudLayer;
    client_core::Layer& _alertLayer;
    // The size of the screen.
    double _width;
    double _height;

    std::shared_ptr<client_core::Spinner> _spinner;
    std::shared_ptr<client_core::ScaledTextField> _waitingText;
    std::array<std::shared_ptr<client_core::Hand>, SEAT_COUNT> _hands;
    std::array<std::unique_ptr<HeartsPlayer>, SEAT_COUNT> _players;
    std::shared_ptr<Choices> _choices;
    std::shared_ptr<platform::Button> _passButton;
    std::shared_ptr<platform::Button> _pauseButton;
    std::shared_ptr<MoonDialog> _moonDialog;
    std::shared_ptr<ExpressionPopup> _expressionPopup;
};

} // namespace qrn::card_games::hearts_core
