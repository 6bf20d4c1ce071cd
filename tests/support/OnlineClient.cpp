#include "support/OnlineClient.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/GameInitializer.h"
#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/AvatarManager.h"
#include "card_games/client_core/managers/ConfigManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/ExceptionManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "wirrel/Wirrel.h"

namespace support {

using namespace qrn::card_games::client_core;

OnlineClient::OnlineClient() {
    wirrel::Wirrel::encoder = GameInitializer::msgPackEncoder;
    wirrel::Wirrel::decoder = GameInitializer::msgPackDecoder;
    server.answer(
        "identification",
        platform::Value::Map{{"player_id", "Ann"}, {"token", TOKEN}, {"avatar_key", "female_avatar_1"}});
    restart();
}

OnlineClient::~OnlineClient() {
    Bootstrap::shutDown();
}

std::string OnlineClient::storedIdentity() {
    return SettingsManager::fetch(setting::NAME) + " " + SettingsManager::fetch(setting::TOKEN) + " " +
           SettingsManager::fetch(setting::AVATAR);
}

void OnlineClient::restartWith(int serverPort) {
    Bootstrap::shutDown();
    Bootstrap::initialize(nullptr, host);
    ConfigManager::initialize(
        Configuration{.env = "dev", .servers = {{"dev", {"127.0.0.1", serverPort}}}, .version = "1.0.0"});
    DeviceManager::initialize();
    SettingsManager::initialize();
    ExceptionManager::initialize();
    AssetManager::initialize();
    AvatarManager::initialize().setAvatarNames({"default", "female_avatar_1", "male_avatar_2"});
}

} // namespace support
