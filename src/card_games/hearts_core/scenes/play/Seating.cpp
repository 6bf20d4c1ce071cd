/*
 * Places the players around the table and shows their avatars and emotes. Seat entries gather in
 * _seatEntries; the last one triggers seatPlayers, which fixes the order in _playerIds, fills the
 * views and has the avatars requested, whose reply arrives later in updateAvatars. Expressions
 * picked by the local player go to the engine, and emotes that the engine reports are shown at the
 * seat of the player they name.
 */
#include "card_games/hearts_core/scenes/play/Seating.h"

#include "card_games/client_core/engine/IEngine.h"
#include "card_games/client_core/engine/RemoteEvent.h"
#include "card_games/client_core/events/AvatarEvent.h"
#include "card_games/client_core/managers/AdManager.h"
#include "card_games/client_core/managers/AvatarManager.h"
#include "card_games/client_core/widgets/Card.h"
#include "card_games/hearts_core/scenes/play/BadEntry.h"
#include "card_games/hearts_core/scenes/play/TableView.h"
#include "card_games/hearts_core/widgets/ExpressionPopup.h"

#include <algorithm>
#include <utility>

namespace qrn::card_games::hearts_core {

using namespace client_core;

namespace {

constexpr double EMOTE_SECONDS = 5;
// From here on the game may end with any hand.
constexpr int POINTS_TO_PRELOAD_ADS = 75;

} // namespace

Seating::Seating(TableView& view, IEngine& engine) : _view(view), _engine(engine) {
    for (int seat = 0; seat < TableView::SEAT_COUNT; ++seat) {
        view.player(seat).setClickCallback(
            weakly([this](const std::string& playerId) { seat_clicked(playerId); }));
    }
    _subscriptions += view.expressionPopup().addEventListener(AvatarEvent::EXPRESSION_SELECTED, this,
                                                              &Seating::picker_expressionSelected);
    _subscriptions +=
        engine.addEventListener(RemoteEvent::EMOTE_RECEIVED, this, &Seating::engine_emoteReceived);
    _subscriptions += engine.addEventListener(RemoteEvent::AVATARS_RECEIVED, this, &Seating::updateAvatars);
}

// The index is the seat as seen from the local player, who has 0 once seatPlayers has rotated the
// entries. An unknown id, or a call before the first complete seating, throws a BadEntry.
int Seating::indexForPlayerId(const std::string& playerId) const {
    const auto found = std::ranges::find(_playerIds, playerId);
    BadEntry::unless(found != _playerIds.end(), "The player is not seated.");
    return static_cast<int>(found - _playerIds.begin());
}

void Seating::applySeat(const LogEntry& entry) {
    // Seat 1 starts a new seating and discards an earlier or incomplete one; _playerIds keeps the
    // old order until the last seat arrives.
    if (entry.seatId == 1) {
        _seatEntries.clear();
        _view.endWaiting();
    }
    // Seats count from 1: with two entries stored, the next must be seat 3.
    BadEntry::unless(entry.seatId == std::ssize(_seatEntries) + 1, "The seats are out of order.");
    BadEntry::unless(std::ranges::count(_seatEntries, entry.player, &LogEntry::player) == 0,
                     "A player has two seats.");
    _seatEntries.push_back(entry);
    if (entry.seatId == TableView::SEAT_COUNT)
        seatPlayers();
}

void Seating::setDisconnected(const std::string& playerId, bool disconnected) {
    _view.player(indexForPlayerId(playerId)).setDisconnected(disconnected);
}

void Seating::seatPlayers() {
    const auto mine = std::ranges::find(_seatEntries, _engine.myPlayerId(), &LogEntry::player);
    BadEntry::unless(mine != _seatEntries.end(), "The local player has no seat.");
    // all_of accepts an empty list, so a hand without cards passes this check.
    BadEntry::unless(std::ranges::all_of(mine->cards, Card::isCardName),
                     "The local player's cards are hidden.");
    // Brings the local player to the front and keeps the order round the table: A, B, C, D with C
    // local becomes C, D, A, B.
    std::rotate(_seatEntries.begin(), mine, _seatEntries.end());

    _playerIds.clear();
    for (int seat = 0; seat < TableView::SEAT_COUNT; ++seat) {
        _playerIds.push_back(_seatEntries[seat].player);
        fillSeat(seat, _seatEntries[seat]);
    }
    loadAvatars();
}

void Seating::fillSeat(int seat, const LogEntry& entry) {
    HeartsPlayer& player = _view.player(seat);
    player.setPlayerId(entry.player);
    player.setScore(entry.points);
    player.setTotalScore(entry.totalPoints);
    player.setDisconnected(entry.disconnected);
    _view.hand(seat).synchronize(entry.cards, seat == TableView::MY_SEAT, _view.deck());
    // A total of 74 does nothing and 75 starts the preload, whichever player has it, unless an ad
    // is already waiting.
    if (entry.totalPoints >= POINTS_TO_PRELOAD_ADS && !AdManager::instance().interstitialReady())
        AdManager::instance().preloadInterstitials();
}

void Seating::loadAvatars() {
    // exchange returns the old flag, so the first seating asks for the avatars and later ones do
    // not.
    if (!std::exchange(_avatarsLoaded, true))
        _engine.getAvatars(_playerIds);
}

void Seating::updateAvatars(RemoteEvent& event) {
    _playerData.clear();
    std::vector<std::string> avatars;
    for (const std::string& playerId : _playerIds) {
        const auto named = event.reply.avatars.find(playerId);
        // A player missing from the reply gets the default avatar, so the list holds one name per
        // seat.
        avatars.push_back(named != event.reply.avatars.end() ? named->second : AvatarManager::DEFAULT_AVATAR);
        _view.player(indexForPlayerId(playerId)).setAvatarName(avatars.back());
        _playerData[playerId] = {playerId, avatars.back()};
    }
    AvatarManager::instance().clearAvatars();
    AvatarManager::instance().loadAvatars(avatars);
}

void Seating::seat_clicked(const std::string& playerId) {
    if (playerId == _engine.myPlayerId())
        _view.expressionPopup().show(true);
}

void Seating::picker_expressionSelected(AvatarEvent& event) {
    _engine.expression(event.expression());
    _view.expressionPopup().hide(true);
}

void Seating::engine_emoteReceived(RemoteEvent& event) {
    // The check comes first because indexForPlayerId throws for an id that is not seated, whereas
    // such an emote is to be ignored.
    if (std::ranges::count(_playerIds, event.playerId) != 0)
        _view.player(indexForPlayerId(event.playerId)).emote(event.expression, EMOTE_SECONDS);
}

} // namespace qrn::card_games::hearts_core
