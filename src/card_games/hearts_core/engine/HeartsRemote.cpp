/*
 * Sends each of the player's decisions to the server as an engine command with named arguments,
 * and leaves the player's id out of them.
 */
#include "card_games/hearts_core/engine/HeartsRemote.h"

#include "card_games/client_core/managers/SettingsManager.h"

namespace qrn::card_games::hearts_core {

std::shared_ptr<HeartsRemote> HeartsRemote::generate() {
    return std::make_shared<HeartsRemote>(client_core::SettingsManager::fetch(client_core::setting::NAME));
}

void HeartsRemote::pass(const std::vector<std::string>& cardNames) {
    sendEngineCommand("pass", {{"cards", platform::Value::List(cardNames.begin(), cardNames.end())}});
}

void HeartsRemote::choose(const std::string& cardName) {
    sendEngineCommand("choose", {{"card", cardName}});
}

void HeartsRemote::chooseMoon(MoonRule rule) {
    // The key is plural, "moonRules", though it carries a single name such as "old_moon".
    sendEngineCommand("chooseMoon", {{"moonRules", nameOf(rule)}});
}

} // namespace qrn::card_games::hearts_core
