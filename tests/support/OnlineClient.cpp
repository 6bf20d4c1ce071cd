/*
 * Joins the app's managers to a scripted server on loopback. The identification answer is set
 * before the managers start, so that it is there when they connect. Every start goes through
 * startWith(), which names the port before it starts the managers.
 */
#include "support/OnlineClient.h"

#include "card_games/client_core/managers/AvatarManager.h"
#include "card_games/client_core/managers/SettingsManager.h"

namespace support {

using namespace qrn::card_games::client_core;

OnlineClient::OnlineClient() {
    server.answer(
        "identification",
        platform::Value::Map{{"player_id", "Ann"}, {"token", TOKEN}, {"avatar_key", "female_avatar_1"}});
    startWith(server.port());
}

void OnlineClient::restart() {
    app.stop();
    startWith(server.port());
}

void OnlineClient::restartWithServerDown() {
    app.stop();
    // The scripted server keeps running; the app is merely pointed at a port that refuses it.
    startWith(LoopbackServer::CLOSED_PORT);
}

std::string OnlineClient::storedIdentity() {
    return SettingsManager::fetch(setting::NAME) + " " + SettingsManager::fetch(setting::TOKEN) + " " +
           SettingsManager::fetch(setting::AVATAR);
}

void OnlineClient::startWith(int serverPort) {
    app.useServer(serverPort);
    app.startManagers();
    // The list holds female_avatar_1, the key that the identification answer gives Ann.
    AvatarManager::instance().setAvatarNames({"default", "female_avatar_1", "male_avatar_2"});
}

} // namespace support
