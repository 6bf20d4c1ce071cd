#pragma once

#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/managers/SinglePlayerManager.h"
#include "support/MenuPlayer.h"
#include "support/TablePlayer.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace qrn::card_games::hearts_core {

// The game beside a real server, at which computer players fill a table at once.
class MenusTest : public testing::Test {
protected:
    MenusTest() { app.useServer(server.port()); }

    // Starts on the main menu as somebody whom the server knows.
    void startAs(const std::string& name) {
        app.startManagers();
        client_core::SettingsManager::update(client_core::setting::NAME, name);
        app.restart();
    }

    static std::string storedName() {
        return client_core::SettingsManager::fetch(client_core::setting::NAME);
    }
    static bool hasSavedGame() { return client_core::SinglePlayerManager::instance().savedGameExists(); }

    // From the main menu to the first prompt of a game; gives the cards that were dealt.
    std::vector<std::string> beginSinglePlayerGame() {
        player.tapSinglePlayer();
        return cardsAtPrompt();
    }

    std::vector<std::string> cardsAtPrompt() {
        EXPECT_TRUE(app.advanceUntil(
            [this] { return table.isAtTable() && table.prompt() != support::TablePlayer::Prompt::NONE; }));
        return table.cardNames();
    }

    support::TestApp app;
    support::TestServer server{{.games = {.queueWait = 0}}};
    support::MenuPlayer player{app};
    support::TablePlayer table{app};
};

} // namespace qrn::card_games::hearts_core
