/*
 * Translates the player's decisions into named commands for the conductor, with the player's id as
 * the first argument. The rule settings go the same way before a single-player game starts, and a
 * finished game is added to the stored scores.
 */
#include "card_games/hearts_core/engine/HeartsLocal.h"

#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/managers/SinglePlayerManager.h"

namespace qrn::card_games::hearts_core {

using namespace client_core;

std::shared_ptr<HeartsLocal> HeartsLocal::generate() {
    return std::make_shared<HeartsLocal>(SettingsManager::fetch(setting::NAME));
}

HeartsLocal::HeartsLocal(std::string myPlayerId) : Local(std::move(myPlayerId)) {}

// The cards travel as one nested list, so the command has two arguments however many cards are
// passed.
void HeartsLocal::pass(const std::vector<std::string>& cardNames) {
    tellConductor("pass", {myPlayerId(), platform::Value::List(cardNames.begin(), cardNames.end())});
}

void HeartsLocal::choose(const std::string& cardName) {
    tellConductor("choose", {myPlayerId(), cardName});
    // The player's own card waits neither for a pulse nor for the table.
    collectAndProcessEvents();
}

void HeartsLocal::chooseMoon(MoonRule rule) {
    tellConductor("chooseMoon", {myPlayerId(), nameOf(rule)});
}

// Reads the settings at this moment, so a later change does not reach the conductor until this
// runs again.
void HeartsLocal::beforeStartSinglePlayer() {
    tellConductor("setAllowJackOfDiamonds", {SettingsManager::fetch(setting::ALLOW_JACK_OF_DIAMONDS)});
    tellConductor("setQueenBreaksHearts", {SettingsManager::fetch(setting::QUEEN_BREAKS_HEARTS)});
    tellConductor("setPointsToEnd", {SettingsManager::fetch(setting::POINTS_TO_END)});
    tellConductor("setDifficulty", {SettingsManager::fetch(setting::DIFFICULTY)});
}

void HeartsLocal::gameOverHandler(LogEntry& entry) {
    // The base goes first, and addScore then receives the same entry with whatever the base
    // changed in it.
    Local::gameOverHandler(entry);
    SinglePlayerManager::instance().addScore(entry);
}

} // namespace qrn::card_games::hearts_core
