#pragma once

#include "card_games/client_core/engine/GameResult.h"
#include "card_games/client_core/scenes/SceneOptions.h"

#include <map>
#include <string>

namespace qrn::card_games::hearts_core {

struct PlayerRecord {
    std::string name;
    std::string avatar;
};

// By player id.
using PlayerData = std::map<std::string, PlayerRecord>;

struct ResultOptions : client_core::SceneOptions {
    client_core::GameResult result;
    PlayerData playerData;
    // The tab of the scores screen that shows this kind of game.
    int scoresTab = 0;
};

} // namespace qrn::card_games::hearts_core
