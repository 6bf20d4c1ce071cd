/*
 * Holds a player's cards, lays them out as a row or a fan, and handles their selection by taps.
 * _cards is the shared state: its order is the layout order, and each entry carries the card, its
 * tap subscription and its selected flag. Adding or removing a card changes that list and then
 * calls layOut. Changes to the selection, the limit or the valid names call refreshAll, which
 * works out anew which cards are dimmed and which can be tapped.
 */
#include "card_games/client_core/widgets/Hand.h"

#include "card_games/client_core/decks/DeckBase.h"
#include "card_games/client_core/events/HandEvent.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/JuggleManager.h"
#include "card_games/client_core/managers/SoundManager.h"
#include "card_games/client_core/managers/SoundNames.h"
#include "card_games/client_core/widgets/Card.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Random.h"

#include <algorithm>

namespace qrn::card_games::client_core {

using namespace platform;

namespace {

// The share of a card's width that its neighbour covers.
constexpr double OVERLAP_WIDTH_NONE = -0.05;
constexpr double OVERLAP_WIDTH_COMPACT = 0.9;
// The card of a row that lies at x = 0. The pivot centres the row whichever it is.
constexpr int ROW_ORIGIN_INDEX = 3;
// A selected card rises by this share of its height, in this many seconds.
constexpr double SELECT_HEIGHT = 0.2;
constexpr double TWEEN_SPEED = 0.2;

bool isAmong(const Card& card, const Hand::Names& names) {
    return std::ranges::find(names, card.cardName()) != names.end();
}

void slide(Card& card, double y) {
    auto tween = std::make_shared<Tween>(card, TWEEN_SPEED, Easing::EASE_OUT);
    tween->animate(Tween::Property::Y, y);
    JuggleManager::juggler().add(std::move(tween));
}

} // namespace

Hand::Hand(bool allowSelection, OverlapMode overlapMode, bool sort, const HandDisplayOptions& displayOpts)
    : _allowSelection(allowSelection), _overlapMode(overlapMode), _sort(sort), _displayOpts(displayOpts) {}

Hand::Cards Hand::getCards(bool selectedOnly) const {
    Cards cards;
    for (const HeldCard& held : _cards)
        if (held.selected || !selectedOnly)
            cards.push_back(held.card);
    return cards;
}

bool Hand::hasCard(const std::string& name) const {
    return std::ranges::any_of(
        _cards, [&](const HeldCard& held) { return held.card->cardName() == name; });
}

void Hand::addCard(std::shared_ptr<Card> card) {
    if (_displayOpts.cardScale != 0)
        card->setScale(card->scaleX() * _displayOpts.cardScale, card->scaleY() * _displayOpts.cardScale);
    // A card may still be flying in from elsewhere; a tween left running would pull it away from
    // its place in the hand.
    JuggleManager::juggler().removeTweens(*card);
    card->setPosition(0, 0);
    card->setRotation(0);
    // The listener takes a plain reference, because a shared pointer stored on the card itself
    // would keep the card alive for ever.
    auto tap = card->addEventListener(Event::TRIGGERED, [this, &tapped = *card] { card_triggered(tapped); });
    addChild(card);
    // The new entry is refreshed before sorting, which may move another card into the place this
    // reference names.
    refresh(_cards.emplace_back(HeldCard{std::move(card), std::move(tap)}));
    if (_sort)
        sortCards();
    layOut();
}

void Hand::synchronize(const Names& names, bool flipUp, const std::shared_ptr<const DeckBase>& deck) {
    // The old cards are disposed even where a name stays, so no selection carries over. The
    // selection limit and the valid names do stay, and apply to the new cards.
    for (const auto& card : removeCards())
        card->dispose();
    for (const std::string& name : names)
        addCard(std::make_shared<Card>(name, flipUp, deck));
}

Hand::Cards Hand::removeCards(bool selectedOnly) {
    // Works on a copy, because removeCard erases from _cards while the loop runs.
    const Cards cards = getCards(selectedOnly);
    for (const auto& card : cards)
        removeCard(*card, false);
    refreshAll();
    return cards;
}

std::shared_ptr<Card> Hand::removeCardByName(const std::string& name, bool addToParent) {
    const auto held =
        std::ranges::find(_cards, name, [](const HeldCard& each) { return each.card->cardName(); });
    if (held == _cards.end())
        throw Error("Unable to remove card by name.");
    auto card = removeCard(*held->card, addToParent);
    refreshAll();
    return card;
}

std::shared_ptr<Card> Hand::removeOneCard(bool addToParent) {
    if (_cards.empty())
        throw Error("Unable to find card in Hand.");
    // The fraction is scaled to the last index, not to the length, because rounding can go up:
    // with five cards 0.9 gives 3.6 and so index 4.
    return removeCard(*_cards[roundToInt(Random::shared().fraction() * (length() - 1))].card, addToParent);
}

void Hand::setMaxSelections(int limit) {
    _maxSelections = limit;
    refreshAll();
}

int Hand::selectedCardsCount() const {
    return static_cast<int>(std::ranges::count_if(_cards, &HeldCard::selected));
}

void Hand::deselectAll() {
    for (const auto& card : getCards(true))
        deselect(*card);
    layOut();
}

void Hand::lock(Names validCards) {
    // An empty list rules out every card, whereas no list at all, as after unlock, allows every
    // card.
    _validCards = std::move(validCards);
    refreshAll();
}

void Hand::unlock() {
    _validCards.reset();
    refreshAll();
}

// Changes only the dimming, not whether a card can be tapped, and lasts until the next refresh of
// the card.
void Hand::highlight(const Names& cardNames) {
    for (const HeldCard& held : _cards)
        isAmong(*held.card, cardNames) ? held.card->undim() : held.card->dim();
}

std::vector<Hand::HeldCard>::iterator Hand::find(const Card& card) {
    // Compares addresses, not names, since several cards may have the same name, as hidden ones
    // do.
    const auto held = std::ranges::find(_cards, &card, [](const HeldCard& each) { return each.card.get(); });
    if (held == _cards.end())
        throw Error("Unable to find card in Hand.");
    return held;
}

std::shared_ptr<Card> Hand::removeCard(Card& card, bool addToParent) {
    const auto held = find(card);
    // This copy keeps the card alive once its entry is erased. The screen position is also taken
    // beforehand, while the card still hangs in the hand and the layout has not moved.
    const auto removed = held->card;
    const Point onScreen = card.localToGlobal({});
    _cards.erase(held);
    removeChild(card);
    card.resetScale();
    layOut();

    if (addToParent && parent()) {
        card.setRotation(rotation());
        if (rotation() != 0)
            card.undim();
        card.setPosition(onScreen);
        parent()->addChild(removed);
    }
    return removed;
}

void Hand::sortCards() {
    // Cards of equal value, such as hidden ones, keep their order. Adding the children again in
    // list order makes later cards lie over earlier ones.
    std::ranges::stable_sort(_cards, {}, [](const HeldCard& held) { return held.card->sortValue(); });
    for (const HeldCard& held : _cards)
        addChild(held.card);
}

void Hand::layOut() {
    if (!_cards.empty())
        _overlapMode == OVERLAP_MODE_FAN ? layOutFan() : layOutRow();
}

void Hand::layOutFan() {
    // Counts steps from the middle card: five cards take -2 to 2, four take -2 to 1. With 10
    // degrees a step and a radius of 100, the middle card lies at (0, -100) and its neighbours at
    // about (17, -98) and (-17, -98).
    int fromMiddle = -(length() / 2);
    for (const HeldCard& held : _cards) {
        const double angle = degreesToRadians(_displayOpts.degDiff * fromMiddle++);
        held.card->setPosition(Point{std::sin(angle), std::cos(angle)} * -_displayOpts.radius);
        held.card->setRotation(-angle / 2);
    }
}

void Hand::layOutRow() {
    const double spacing = rowSpacing();
    int place = -ROW_ORIGIN_INDEX;
    // Only x is set, so a selected card stays raised. With five cards and a spacing of 50, x runs
    // from -150 to 50 and the pivot lands on -50.
    for (const HeldCard& held : _cards)
        held.card->setX(std::trunc(spacing * place++));
    // Centred on where the cards rest: one that is raised or pressed just now must not shift the row.
    setPivot((_cards.front().card->x() + _cards.back().card->x()) / 2, 0);
}

double Hand::rowSpacing() const {
    // Reads the first card, so the hand must not be empty; layOut sees to that.
    const double width = Card::cardWidth(_cards.front().card->deck());
    const double sideBySide = (1 - OVERLAP_WIDTH_NONE) * width;
    const double screenWidth = DeviceManager::fullScreenWidth();
    switch (_overlapMode) {
    case OVERLAP_MODE_NONE:
        return sideBySide;
    case OVERLAP_MODE_AUTO:
        // For a card width of 100 and a screen of 1000, nine cards need 945 and lie 105 apart; ten
        // would need 1050, so they move together to (1000 - 50) / 10 = 95.
        return sideBySide * length() < screenWidth ? sideBySide : (screenWidth - width / 2) / length();
    case OVERLAP_MODE_COMPACT:
        return (1 - OVERLAP_WIDTH_COMPACT) * width;
    default:
        throw Error("Unknown overlap width mode.");
    }
}

bool Hand::isValid(const Card& card) const {
    return !_validCards || isAmong(card, *_validCards);
}

void Hand::refresh(const HeldCard& held) {
    // Selected cards are exempt from the limit, so with three of three chosen the others are
    // dimmed and disabled while those three can still be tapped to deselect them. A limit of 0
    // disables every card, but does not dim any on that account.
    const bool overLimit = _maxSelections > 0 && !held.selected && selectedCardsCount() >= _maxSelections;
    const bool ruledOut = _allowSelection && (overLimit || !isValid(*held.card));
    ruledOut ? held.card->dim() : held.card->undim();
    held.card->setEnabled(!ruledOut && _maxSelections != 0);
}

void Hand::refreshAll() {
    for (const HeldCard& held : _cards)
        refresh(held);
}

void Hand::card_triggered(Card& card) {
    if (!_allowSelection || !isValid(card))
        return;
    // Selecting works as a toggle.
    find(card)->selected ? deselect(card) : select(card);
    SoundManager::instance().playSound(sound::CARD_SELECT);
}

void Hand::select(Card& card) {
    if (selectedCardsCount() >= _maxSelections) {
        dispatchEvent(HandEvent(HandEvent::MAX_SELECTIONS_REACHED, card));
        return;
    }
    const auto held = find(card);
    held->selected = true;
    // Where only one card can be chosen it comes to the front instead of rising. Otherwise it
    // slides up by a fifth of its height, for example to y = -80 for a height of 400.
    if (_maxSelections == 1)
        addChild(held->card);
    else
        slide(card, -SELECT_HEIGHT * card.height());
    // A listener may add or remove cards, which would invalidate held, so nothing after this uses
    // it. The refresh comes last and takes in whatever the listener changed.
    dispatchEvent(HandEvent(HandEvent::CARD_SELECTED, card));
    refreshAll();
}

void Hand::deselect(Card& card) {
    // The flag is cleared before the event and the refresh, so both already count one selected
    // card fewer and the others can become available again.
    find(card)->selected = false;
    slide(card, 0);
    dispatchEvent(HandEvent(HandEvent::CARD_DESELECTED, card));
    refreshAll();
}

} // namespace qrn::card_games::client_core
