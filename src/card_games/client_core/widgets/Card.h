#pragma once

#include "card_games/client_core/widgets/ContainerButton.h"

#include <string_view>

namespace qrn::card_games::client_core {

class CardDisplayObject;
class DeckBase;

// A playing card on the screen: a button that shows a face or the back of a deck. Its origin is always its
// centre. A name is a value and a suit letter, as in "qs" and "10h", or HIDDEN_NAME.
class Card : public ContainerButton {
public:
    static constexpr int CARD_HEIGHT = 431;
    static constexpr std::string_view HIDDEN_NAME = "XX";

    // The size of a card on the screen.
    static int cardHeight();
    static int cardWidth(const DeckBase& deck);

    // Whether it is one of the 52 names.
    static bool isCardName(std::string_view name);
    // Throws for any other name.
    static int faceIndex(std::string_view name);
    // Orders clubs, diamonds, spades, hearts, each from the two to the ace, and hidden cards last.
    static int sortValue(std::string_view name);

    Card(std::string name, bool visible, std::shared_ptr<const DeckBase> deck);

    const std::string& cardName() const { return _cardName; }
    void setCardName(std::string name);
    int sortValue() const { return sortValue(_cardName); }
    std::string suit() const { return _cardName.empty() ? "" : std::string(1, _cardName.back()); }
    const DeckBase& deck() const { return *_deck; }

    bool showFace() const { return _showFace; }
    // Dispatches nothing, whereas the three below dispatch CardEvents when they turn the card.
    void setShowFace(bool showFace);
    void changeFace(bool visible);
    void faceUp() { changeFace(true); }
    void faceDown() { changeFace(false); }

    // Dimming does not survive a change of the name or of the side shown.
    void dim();
    void undim();
    bool isDimmed() const;

    void resetScale() { setScale(1); }
    void alignPivot(platform::HAlign, platform::VAlign) override {}

private:
    void redraw();

    std::string _cardName;
    bool _showFace;
    std::shared_ptr<const DeckBase> _deck;
    std::shared_ptr<CardDisplayObject> _cardDisplay;
};

} // namespace qrn::card_games::client_core
