#pragma once

#include "card_games/client_core/widgets/Card.h"
#include "card_games/client_core/widgets/Widget.h"

#include <array>

namespace qrn::card_games::hearts_core {

// The trick area: the card that each player has played lies upright before his seat, around the widget's
// origin.
class Choices : public client_core::Widget {
public:
    using Cards = std::vector<std::shared_ptr<client_core::Card>>;

    explicit Choices(const client_core::DeckBase& deck);

    // The centres of the slots by seat: bottom, left, top, right.
    const std::array<platform::Point, 4>& positions() const { return _positions; }
    const Cards& cards() const { return _cards; }

    void addCard(std::shared_ptr<client_core::Card> card, int seatIndex);
    // Each card leaves with its place on the screen as its position.
    Cards removeCards();

private:
    std::array<platform::Point, 4> _positions;
    Cards _cards;
};

} // namespace qrn::card_games::hearts_core
