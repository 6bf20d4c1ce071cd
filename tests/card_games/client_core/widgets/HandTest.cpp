/*
 * Checks single cards and the hands that lay them out, in a started app with the default deck. row
 * builds a hand of open cards centred at x 512, tap selects through real input, and lit reads back
 * which cards are not dimmed, which is how a hand shows what can be chosen. Layouts are compared
 * with numbers worked out from the card and screen sizes, and index numbers in the tests refer to
 * the sorted order of THIRTEEN.
 */
#include "card_games/client_core/widgets/Hand.h"

#include "card_games/client_core/decks/DeckBase.h"
#include "card_games/client_core/events/CardEvent.h"
#include "card_games/client_core/events/HandEvent.h"
#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/DeckManager.h"
#include "card_games/client_core/widgets/Card.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Image.h"
#include "support/Expect.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace qrn::card_games::client_core {
namespace {

using namespace platform;
using Names = Hand::Names;

// Already in the order in which a hand sorts: clubs, diamonds, spades, hearts, with the ace high
// in each suit.
const Names THIRTEEN{"2c", "10c", "jc", "kc", "ac", "2d", "9d", "3s", "qs", "2h", "10h", "kh", "ah"};

// The screen is 1024 by 768, so a card is 153 by 215.
struct HandTest : testing::Test {
    HandTest() {
        app.startManagers();
        DeckManager::instance().setCardStyle(DeckManager::DEFAULT_DECK);
        // The chosen style takes effect while the app settles, so the current deck is fetched only
        // afterwards.
        app.settle();
        deck = DeckManager::instance().currentDeck();
    }

    std::shared_ptr<Hand> row(const Names& names) {
        auto hand = DisplayEngine::current().root()->add<Hand>(true, Hand::OVERLAP_MODE_AUTO);
        hand->setPosition(512, 600);
        hand->synchronize(names, true, deck);
        return hand;
    }

    void tap(const Hand& hand, int index) {
        // Cards in a full row overlap, and only a strip at the left of each stays uncovered. With
        // a spacing of about 73 pixels, 20 from the edge still hits the intended card.
        const Rectangle card = hand.getCards().at(index)->globalBounds();
        app.host().tap({card.x + 20, card.center().y});
        // Gives the movement time to end, so that positions can be compared right away.
        app.advance(300);
    }

    static Names namesOf(const Hand& hand, const std::function<bool(const Card&)>& test) {
        Names names;
        for (const auto& card : hand.getCards())
            if (test(*card))
                names.push_back(card->cardName());
        return names;
    }
    static Names lit(const Hand& hand) {
        return namesOf(
            hand, [](const Card& card) { return !card.isDimmed(); });
    }

    // Face numbers run from 0 to 51, and 52 is the back.
    bool shows(int face) const {
        return app.picture(deck->key() + "card_" + std::to_string(face)) != nullptr;
    }

    support::TestApp app;
    std::shared_ptr<DeckBase> deck;
};

TEST(Card, NumbersFacesAndRefusesOtherNames) {
    // Faces follow spades, hearts, diamonds, clubs with the ace low, unlike the order in a hand.
    // The ten of hearts is 13 plus 9, which is 22.
    for (const auto& [name, face] : {std::pair{"as", 0}, {"ks", 12}, {"10h", 22}, {"ad", 26}, {"kc", 51}})
        EXPECT_EQ(Card::faceIndex(name), face);
    for (const char* name : {"", "XX", "s", "1s", "11s", "qx"})
        EXPECT_FALSE(Card::isCardName(name)) << name;
    // A covered card has no suit or rank, yet it gets a sort value instead of an error. For other
    // names the suit is checked first, so "qx" is blamed on its suit and "zs" on its rank.
    EXPECT_EQ(Card::sortValue("XX"), 5000);
    EXPECT_EQ(support::errorOf([] { Card::sortValue("qx"); }), "Unknown suit: qx");
    EXPECT_EQ(support::errorOf([] { Card::sortValue("zs"); }), "Unknown card: zs");
}

TEST_F(HandTest, ACardTurnsOverAndTellsOnlyWhenAskedToChangeItsFace) {
    const auto card = DisplayEngine::current().root()->add<Card>("XX", false, deck);
    int changes = 0;
    const auto listener = card->addEventListener(CardEvent::FACE_CHANGED, [&] { ++changes; });
    EXPECT_TRUE(shows(52));

    card->dim();
    card->setCardName("qs");
    card->setShowFace(true);
    // The face is already showing, so there is nothing to turn and no event. The face set just
    // before by setShowFace is silent too.
    card->faceUp();
    EXPECT_TRUE(shows(11));
    EXPECT_FALSE(shows(52));
    EXPECT_FALSE(card->isDimmed());
    EXPECT_EQ(changes, 0);
    card->faceDown();
    EXPECT_EQ(changes, 1);
}

TEST_F(HandTest, ARowIsSortedCentredAndSqueezedOnlyWhenItMustBe) {
    // Handed over in reverse, so the comparison below proves that the hand sorts the cards itself.
    const auto hand = row({THIRTEEN.rbegin(), THIRTEEN.rend()});
    const auto spacing = [&] {
        return (hand->getCards().back()->x() - hand->getCards().front()->x()) / (hand->length() - 1);
    };
    EXPECT_EQ(lit(*hand), THIRTEEN);
    // At full spacing thirteen cards would need about 2,081 pixels, so they are squeezed to (1024
    // - 76.5) / 13, about 72.9 apart.
    EXPECT_NEAR(spacing(), (1024 - 153 / 2.0) / 13, 0.2);
    EXPECT_NEAR(hand->globalBounds().center().x, 512, 0.01);

    hand->synchronize({THIRTEEN.begin(), THIRTEEN.begin() + 6}, true, deck);
    // Six cards need 5 times 160.65 plus 153, about 956 pixels. That fits, so they keep the normal
    // gap of a twentieth of their width.
    EXPECT_NEAR(spacing(), 1.05 * 153, 0.5);

    // Until the deck is built anew, the old one is shown larger.
    app.host().resize(2048, 1536);
    hand->synchronize({"2c", "3c"}, true, deck);
    EXPECT_NEAR(spacing(), 1.05 * 307, 2);
}

TEST_F(HandTest, ThreeSelectedCardsRiseAndRuleOutTheRest) {
    const auto hand = row(THIRTEEN);
    // No selection limit has been set yet, and a tap then selects nothing.
    tap(*hand, 0);
    EXPECT_EQ(hand->selectedCardsCount(), 0);

    hand->setMaxSelections(3);
    // The first three taps fill the limit, and the fourth, on the 2d, is refused. The cards that
    // can no longer be chosen go dim.
    for (const int index : {8, 0, 12, 5})
        tap(*hand, index);
    EXPECT_EQ(lit(*hand), (Names{"2c", "qs", "ah"}));
    // Selected cards stand 43 pixels higher, a fifth of the card's height of 215.
    EXPECT_EQ(namesOf(*hand, [](const Card& card) { return std::abs(card.y() + 43) < 0.01; }), lit(*hand));

    // Tapping the selected qs again lets it go. With room for a third card, the others light up
    // once more.
    tap(*hand, 8);
    EXPECT_EQ(lit(*hand), THIRTEEN);
    hand->deselectAll();
    app.advance(300);
    EXPECT_EQ(hand->selectedCardsCount(), 0);
    EXPECT_NEAR(hand->globalBounds().center().y, 600, 0.01);
}

TEST_F(HandTest, ALockedHandTakesOnlyAValidCard) {
    const auto hand = row(THIRTEEN);
    Names selected;
    const auto listener = hand->addEventListener(
        HandEvent::CARD_SELECTED, [&](HandEvent& event) { selected.push_back(event.card().cardName()); });
    hand->highlight({"9d"});
    EXPECT_EQ(lit(*hand), Names{"9d"});

    hand->setMaxSelections(1);
    hand->lock({"3s", "qs"});
    EXPECT_EQ(lit(*hand), (Names{"3s", "qs"}));
    // The 2c is not among the valid cards, so its tap raises no event. Index 7 is the 3s, which
    // is.
    tap(*hand, 0);
    tap(*hand, 7);
    EXPECT_EQ(selected, Names{"3s"});
    // The selected card becomes the last child and so lies over its neighbours, but unlike in the
    // test above it stays at height 0.
    EXPECT_EQ(hand->children().back(), hand->getCards(true).at(0));
    EXPECT_EQ(hand->getCards(true).at(0)->y(), 0);

    EXPECT_EQ(support::errorOf([&] { hand->removeCardByName("4s"); }), "Unable to remove card by name.");
    hand->removeCardByName("3s");
    // Removing a card also takes it out of the selection, while the lock goes on dimming the rest.
    EXPECT_EQ(hand->selectedCardsCount(), 0);
    EXPECT_EQ(lit(*hand), Names{"qs"});
}

TEST_F(HandTest, ACardLeavesATurnedFanWithoutMovingOnTheScreen) {
    const auto fan = DisplayEngine::current().root()->add<Hand>(false, Hand::OVERLAP_MODE_FAN, true,
                                                                HandDisplayOptions{0.9, 100, 7});
    fan->setPosition(500, 100);
    fan->setRotation(degreesToRadians(180));
    fan->synchronize(Names(13, "XX"), false, deck);
    const auto first = fan->getCards().front();
    // Thirteen cards 7 degrees apart put the first one six steps, or 42 degrees, from the middle:
    // 180 less 42 is 138, on a radius of 100. The card itself is tilted by half of those 42
    // degrees.
    EXPECT_NEAR(first->x(), 100 * std::sin(degreesToRadians(138)), 1e-9);
    EXPECT_NEAR(first->y(), 100 * std::cos(degreesToRadians(138)), 1e-9);
    EXPECT_NEAR(first->rotation(), degreesToRadians(21), 1e-9);

    // Places are noted for all the cards, because the hand chooses which one to give up.
    std::map<const Card*, Point> places;
    for (const auto& card : fan->getCards())
        places[card.get()] = card->localToGlobal({});
    const auto card = fan->removeOneCard(true);
    // The card moves up to the fan's parent, the root, where its position is the same as its place
    // on the screen. It takes on the fan's rotation and full scale, so that only its tilt and size
    // change.
    EXPECT_EQ(card->parent(), fan->parent());
    EXPECT_EQ(card->position(), places.at(card.get()));
    EXPECT_EQ(card->rotation(), fan->rotation());
    EXPECT_EQ(card->scaleX(), 1);
}

} // namespace

} // namespace qrn::card_games::client_core
