/*
 * Turns card names into deck pictures and sort values, and keeps a button's picture in step with
 * the card's name and side. The setters store their value and call redraw, which takes a picture
 * from the deck and puts it in the button's up and disabled slots. Dimming is a tint on that
 * picture alone.
 */
#include "card_games/client_core/widgets/Card.h"

#include "card_games/client_core/decks/CardDisplayObject.h"
#include "card_games/client_core/decks/DeckBase.h"
#include "card_games/client_core/events/CardEvent.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "platform/runtime/Error.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace qrn::card_games::client_core {

using platform::Error;

namespace {

constexpr std::string_view SUITS = "shdc";
constexpr std::array<std::string_view, 13> VALUES{"a", "2", "3",  "4", "5", "6", "7",
                                                  "8", "9", "10", "j", "q", "k"};

constexpr std::string_view SORTED_SUITS = "cdsh";
// The ten is found by its first character, and the position in this string is the rank, so the ace
// comes out highest.
constexpr std::string_view SORTED_HONOURS = "1jqka";
constexpr int SUIT_SORT_STEP = 1000;
constexpr int HONOUR_SORT_STEP = 100;
constexpr int TEN_SORT_VALUE = 200;
// Lies above the highest face value, 4600 for the ace of hearts.
constexpr int HIDDEN_SORT_VALUE = 5000;

constexpr double PRESSED_SCALE = 0.9;
constexpr std::uint32_t DIM_TINT = 0x7F7F7F;
constexpr std::uint32_t NO_TINT = 0xFFFFFF;

// The last character is the suit and the rest is the value: "10h" gives suit 1 and value 9, so 1 *
// 13 + 9 = 22. An empty name is turned away first because back() needs a character.
std::optional<int> findFace(std::string_view name) {
    if (name.empty())
        return {};
    const std::size_t suit = SUITS.find(name.back());
    const auto value = std::ranges::find(VALUES, name.substr(0, name.size() - 1));
    if (suit == std::string_view::npos || value == VALUES.end())
        return {};
    return static_cast<int>(suit * VALUES.size()) + static_cast<int>(value - VALUES.begin());
}

std::shared_ptr<CardDisplayObject> pictureOf(std::string_view name, bool showFace, const DeckBase& deck) {
    return deck.getCard(showFace ? Card::faceIndex(name) : DeckBase::BACK_INDEX);
}

} // namespace

int Card::cardHeight() {
    return static_cast<int>(CARD_HEIGHT * DeviceManager::scaleFactor());
}

int Card::cardWidth(const DeckBase& deck) {
    return cardHeight() * deck.cardWidth() / deck.cardHeight();
}

bool Card::isCardName(std::string_view name) {
    return findFace(name).has_value();
}

int Card::faceIndex(std::string_view name) {
    if (const auto index = findFace(name))
        return *index;
    throw Error("Unknown card: " + std::string(name));
}

int Card::sortValue(std::string_view name) {
    if (name.empty() || name == HIDDEN_NAME)
        return HIDDEN_SORT_VALUE;
    const std::size_t suit = SORTED_SUITS.find(name.back());
    if (suit == std::string_view::npos)
        throw Error("Unknown suit: " + std::string(name));
    const int base = SUIT_SORT_STEP * static_cast<int>(suit + 1);
    // A digit adds its character code, 50 to 57, which stays below the 200 of the ten: "7d" gives
    // 2055, "10d" 2200 and "ad" 2600.
    if (name.front() >= '2' && name.front() <= '9')
        return base + name.front();
    const std::size_t honour = SORTED_HONOURS.find(name.front());
    if (honour == std::string_view::npos)
        throw Error("Unknown card: " + std::string(name));
    return base + TEN_SORT_VALUE + HONOUR_SORT_STEP * static_cast<int>(honour);
}

// The base class is initialised first, so pictureOf reads the name and the deck before the members
// move them away.
Card::Card(std::string name, bool visible, std::shared_ptr<const DeckBase> deck)
    : ContainerButton(pictureOf(name, visible, *deck)),
      _cardName(std::move(name)),
      _showFace(visible),
      _deck(std::move(deck)),
      _cardDisplay(std::static_pointer_cast<CardDisplayObject>(upState())) {
    setDownStateScale(PRESSED_SCALE);
}

void Card::setCardName(std::string name) {
    _cardName = std::move(name);
    redraw();
}

void Card::setShowFace(bool showFace) {
    _showFace = showFace;
    redraw();
}

void Card::changeFace(bool visible) {
    if (visible == _showFace)
        return;
    setShowFace(visible);
    // Sent after the redraw, so listeners already find the new side in showFace().
    dispatchEvent(CardEvent(visible ? CardEvent::FACE_UP_COMPLETE : CardEvent::FACE_DOWN_COMPLETE));
    dispatchEvent(CardEvent(CardEvent::FACE_CHANGED));
}

void Card::dim() {
    _cardDisplay->setTint(DIM_TINT);
}

void Card::undim() {
    _cardDisplay->setTint(NO_TINT);
}

bool Card::isDimmed() const {
    return _cardDisplay->tint() != NO_TINT;
}

void Card::redraw() {
    // Both slots get the new picture before the old one is disposed; otherwise a disabled card
    // would go on showing a disposed picture.
    const auto old = std::exchange(_cardDisplay, pictureOf(_cardName, _showFace, *_deck));
    setUpState(_cardDisplay);
    setDisabledState(_cardDisplay);
    old->dispose();
}

} // namespace qrn::card_games::client_core
