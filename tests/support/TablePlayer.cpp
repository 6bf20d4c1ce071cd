/*
 * Plays Hearts through the table's widgets: prompt() reads what is being asked, and answerPrompt()
 * replies with taps. playUntil() alternates between letting the app run and answering. Away from
 * the table view() throws but prompt() says NONE, so playing can continue through other scenes.
 * dealMoonsTo() works on the rules script instead of the screen, and has to be called before the
 * game is opened.
 */
#include "support/TablePlayer.h"

#include "card_games/client_core/managers/SceneManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/widgets/Card.h"
#include "card_games/hearts_core/EmbeddedAssets.h"
#include "card_games/hearts_core/scenes/LoadPlay.h"
#include "card_games/hearts_core/scenes/Play.h"
#include "card_games/hearts_core/widgets/MoonDialog.h"
#include "com/varden/plindle/Plindle.h"
#include "platform/display/Button.h"
#include "platform/runtime/Error.h"

#include <algorithm>

namespace support {

using namespace client_core;
using hearts_core::Play;

namespace {

// The deal begins at the dealer's left and draws from the end. The local player has the rules' third seat.
constexpr std::string_view RIGGED_DEAL = R"(
function Game:getDirection() return 0 end
local deal = Game._deal
function Game:_deal()
    self._deck.shuffle = function(deck)
        for dealNum = 1, 52 do
            local seat = (self._dealerSeat + dealNum - 3) % 4
            deck._cards[53 - dealNum] = Card:new((seat - clubsSeat + 3) % 4 * 13 + math.floor((dealNum - 1) / 4))
        end
    end
    deal(self)
end
)";

// Null when no card is enabled, which prompt() reports as NONE.
std::shared_ptr<Card> firstEnabledCard(const Hand& hand) {
    const Hand::Cards cards = hand.getCards();
    const auto found = std::ranges::find_if(cards, [](const auto& card) { return card->enabled(); });
    return found == cards.end() ? nullptr : *found;
}

} // namespace

void TablePlayer::sitDown(hearts_core::EngineKind kind) {
    if (SettingsManager::fetch(setting::NAME).empty())
        SettingsManager::update(setting::NAME, NAME);
    SceneManager::instance().transitionToClass<hearts_core::LoadPlay>({{}, kind});
    _app.advanceUntil([this] { return isAtTable(); });
}

void TablePlayer::dealMoonsTo(int seat) {
    const std::string rules(hearts_core::EmbeddedAssets::rulesScripts().content("game.lua"));
    // The order counts: the rules come first so that the rigged functions replace theirs, and
    // clubsSeat comes between because a Lua local is visible only to the code after it. Each round
    // of four draws raises the card number by one, so every seat gets thirteen in a row. The seat
    // equal to clubsSeat gets 3 * 13 = 39 up to 51, and the next seat gets 0 to 12.
    com::varden::plindle::Plindle::addFile("game.lua", rules + "local clubsSeat = " + std::to_string(seat) +
                                                           std::string(RIGGED_DEAL));
}

bool TablePlayer::isAtTable() const {
    return _app.scene<Play>() != nullptr;
}

hearts_core::TableView& TablePlayer::view() const {
    if (!isAtTable())
        throw platform::Error("The scene is " + _app.sceneName() + ", not the table.");
    return _app.scene<Play>()->view();
}

std::vector<std::string> TablePlayer::cardNames() const {
    std::vector<std::string> names;
    for (const auto& card : view().myHand().getCards())
        names.push_back(card->cardName());
    return names;
}

TablePlayer::Prompt TablePlayer::prompt() const {
    if (!isAtTable())
        return Prompt::NONE;
    // A visible pass button or moon dialog settles the answer by itself, so enabled cards are not
    // taken for a turn while one of them shows.
    if (view().passButton().visible())
        return view().passButton().enabled() ? Prompt::PASS : Prompt::NONE;
    if (view().moonDialog().visible())
        return view().moonDialog().alpha() > 0 ? Prompt::MOON : Prompt::NONE;
    return firstEnabledCard(view().myHand()) ? Prompt::CARD : Prompt::NONE;
}

void TablePlayer::tapCard(const Card& card) {
    const platform::Rectangle bounds = card.globalBounds();
    // A card of 100 by 150 at the origin is tapped at (20, 50), near its left edge.
    _app.host().tap({bounds.x + bounds.width / 5, bounds.y + bounds.height / 3});
}

void TablePlayer::answerPrompt() {
    switch (prompt()) {
    case Prompt::PASS:
        // The selection is counted afresh for each card. With one card already selected, that card
        // is skipped and two more are tapped.
        for (const auto& card : view().myHand().getCards())
            if (view().myHand().selectedCardsCount() < 3 &&
                std::ranges::count(view().myHand().getCards(true), card) == 0)
                tapCard(*card);
        _app.host().tap(view().passButton());
        break;
    case Prompt::CARD:
        // Not null here, because prompt() says CARD only after finding an enabled card.
        tapCard(*firstEnabledCard(view().myHand()));
        break;
    case Prompt::MOON:
        _app.tapPicture("play_scene/moon_plus");
        break;
    case Prompt::NONE:
        break;
    }
}

void TablePlayer::playUntil(const TestLoop::Condition& condition, double maxMs) {
    constexpr double REACTION_MS = 100;
    const double deadline = _app.now() + maxMs;
    // The app gets up to 100 ms to meet the condition before each answer, and nothing more is
    // tapped once it holds. The deadline runs on the app's own clock and is checked only between
    // these steps.
    while (!_app.advanceUntil(condition, REACTION_MS)) {
        if (_app.now() > deadline)
            throw platform::Error("The game did not get there; the scene is " + _app.sceneName() + ".");
        answerPrompt();
    }
}

} // namespace support
