/*
 * Holds the cards of a trick, each at the slot of its seat. Cards come back from `removeCards` in
 * the order they were added, and the widget is then empty.
 */
#include "card_games/hearts_core/widgets/Choices.h"

#include <utility>

namespace qrn::card_games::hearts_core {

using client_core::Card;

Choices::Choices(const client_core::DeckBase& deck) {
    const double across = 0.9 * Card::cardWidth(deck);
    const double down = 0.87 * Card::cardHeight() / 2;
    _positions = {{{0, down}, {-across, 0}, {0, -down}, {across, 0}}};
}

void Choices::addCard(std::shared_ptr<Card> card, int seatIndex) {
    // A seat outside 0 to 3 makes `at` throw before the card is changed or added.
    card->setPosition(_positions.at(seatIndex));
    card->setRotation(0);
    card->setEnabled(false);
    addChild(card);
    _cards.push_back(std::move(card));
}

Choices::Cards Choices::removeCards() {
    for (const auto& card : _cards) {
        // Read while the card is still a child, since its place on the screen depends on its
        // parents.
        card->setPosition(card->localToGlobal({}));
        removeChild(*card);
    }
    return std::exchange(_cards, {});
}

} // namespace qrn::card_games::hearts_core
