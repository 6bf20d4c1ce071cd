#pragma once

#include "card_games/client_core/widgets/Widget.h"

#include <optional>
#include <string>
#include <vector>

namespace qrn::card_games::client_core {

class Card;
class DeckBase;

struct HandDisplayOptions {
    double cardScale = 1;
    // Of a fan: pixels from the hand's origin to the cards' centres, and degrees from one card to the next.
    double radius = 0;
    double degDiff = 0;
};

// The cards of one player, in a row centred on the hand's position or in a fan around it. It lets the player
// select cards up to a limit and among the valid ones, dims the others, and dispatches HandEvents. It owns
// its cards while they are in it.
class Hand : public Widget {
public:
    using Cards = std::vector<std::shared_ptr<Card>>;
    using Names = std::vector<std::string>;

    enum OverlapMode {
        OVERLAP_MODE_NONE,    // a row of cards side by side
        OVERLAP_MODE_AUTO,    // the same, squeezed when it would not fit the screen
        OVERLAP_MODE_COMPACT, // a row that shows a strip of each card
        OVERLAP_MODE_FAN,
    };

    explicit Hand(bool allowSelection = false, OverlapMode overlapMode = OVERLAP_MODE_COMPACT,
                  bool sort = true, const HandDisplayOptions& displayOpts = {});

    int length() const { return static_cast<int>(_cards.size()); }
    const HandDisplayOptions& displayOpts() const { return _displayOpts; }
    // In hand order.
    Cards getCards(bool selectedOnly = false) const;
    bool hasCard(const std::string& name) const;

    void addCard(std::shared_ptr<Card> card);
    // Replaces every card with new ones.
    void synchronize(const Names& names, bool flipUp, const std::shared_ptr<const DeckBase>& deck);

    // With `addToParent` a removed card stays where it is on the screen, as a child of the hand's parent.
    Cards removeCards(bool selectedOnly = false);
    std::shared_ptr<Card> removeCardByName(const std::string& name, bool addToParent = false);
    // Any one, for a hand whose cards all look alike.
    std::shared_ptr<Card> removeOneCard(bool addToParent = false);

    // A limit of 0 disables every card.
    void setMaxSelections(int limit);
    int selectedCardsCount() const;
    void deselectAll();
    // Only the named cards may be selected until the hand is unlocked.
    void lock(Names validCards);
    void unlock();
    // Dims all the other cards, until the selection, the limit or the lock next changes.
    void highlight(const Names& cardNames);

private:
    struct HeldCard {
        std::shared_ptr<Card> card;
        platform::Subscription tap;
        bool selected = false;
    };

    std::vector<HeldCard>::iterator find(const Card& card);
    std::shared_ptr<Card> removeCard(Card& card, bool addToParent);
    void sortCards();

    void layOut();
    void layOutFan();
    void layOutRow();
    double rowSpacing() const;

    bool isValid(const Card& card) const;
    void refresh(const HeldCard& held);
    void refreshAll();
    void card_triggered(Card& card);
    void select(Card& card);
    void deselect(Card& card);

    std::vector<HeldCard> _cards;
    int _maxSelections = 0;
    std::optional<Names> _validCards;
    bool _allowSelection;
    OverlapMode _overlapMode;
    bool _sort;
    HandDisplayOptions _displayOpts;
};

} // namespace qrn::card_games::client_core
