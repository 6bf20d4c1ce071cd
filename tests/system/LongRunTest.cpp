#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/managers/DeckManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "platform/display/DisplayEngine.h"
#include "support/MenuPlayer.h"
#include "support/TablePlayer.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <filesystem>

namespace qrn::card_games::hearts_core {
namespace {

using namespace client_core;

// A round has every kind of game and every screen. The address sanitizer is slow and has a heap of its own,
// which it checks for itself.
constexpr int GAMES_IN_A_ROUND = 5;
#ifdef __SANITIZE_ADDRESS__
constexpr int ROUNDS = 2;
#else
constexpr int ROUNDS = 10;
#endif

// Of the heap, in bytes: in one round, and in all of them.
constexpr long MAX_USUAL_GROWTH = 24 * 1024;
constexpr long MAX_TOTAL_GROWTH = 4 * 1024 * 1024;

long heapBytes() {
    const auto heap = mallinfo2();
    return static_cast<long>(heap.uordblks + heap.hblkhd);
}

long openDescriptors() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

// What the process holds on to, with the game on its main menu.
struct Usage {
    long heap = heapBytes();
    platform::RenderStats gpu = Bootstrap::displayEngine().stats();
    long descriptors = openDescriptors();
};

// Games are one hand long. Every screen is drawn, so that its textures reach the GPU.
class LongRun : public testing::Test {
protected:
    LongRun() {
        server.addArticle("Welcome!");
        app.useServer(server.port());
        app.start();
        SettingsManager::update(setting::POINTS_TO_END, 1);
        SettingsManager::update(setting::DIFFICULTY, 1);
    }

    Usage playRound() {
        visitMenus();
        for (int game = 0; game < GAMES_IN_A_ROUND; ++game)
            playGame(game);
        app.traceLog().clear();
        app.host().audio().played.clear();
        // The server shares this process, and what it holds depends on when it last collected its garbage.
        server.stop();
        app.advance(5000);
        draw();
        const Usage usage;
        server.start();
        return usage;
    }

    void visitMenus() {
        menus.openPickName();
        menus.saveName(support::TablePlayer::NAME);
        draw();
        app.tapAlertButton("Continue");
        app.advance(500);
        if (app.sceneName() != "MainMenu")
            menus.backToMainMenu();

        for (const char* scene : {"Info", "Instructions", "News"}) {
            menus.open(scene);
            draw();
            menus.backToMainMenu();
        }
        menus.open("Settings");
        for (const char* tab : {"graphics", "sound", "account", "single_player"}) {
            menus.openSettingsTab(tab);
            draw();
        }
        menus.backToMainMenu();
    }

    // The first game of a round is online, and the second has other cards.
    void playGame(int game) {
        SettingsManager::update(setting::DECK_KEY,
                                DeckManager::instance().deckDefinitions()[game == 1]->key());
        game == 0 ? menus.tapMultiplayer() : menus.tapSinglePlayer();
        table.playUntil([this] { return table.prompt() == support::TablePlayer::Prompt::CARD; });
        draw();
        table.playUntil([this] { return app.sceneName() == "Result"; });
        app.advance(2000);
        draw();

        app.tapPicture("result_scene/scores");
        app.waitForScene("Scores");
        for (const std::string tab : {"leaderboard", "singleplayer", "multiplayer"}) {
            app.tapPicture("scores_scene/tab_" + tab);
            app.advance(300);
            draw();
        }
        menus.backToMainMenu();
    }

    // The driver keeps the textures of a frame until it has finished it.
    static void draw() {
        Bootstrap::displayEngine().render();
        Bootstrap::displayEngine().finish();
    }

    support::TestApp app{{.width = 640, .height = 480}};
    support::TestServer server{{.games = {.queueWait = 0, .pointsToEnd = 1}}};
    support::MenuPlayer menus{app};
    support::TablePlayer table{app};
};

TEST_F(LongRun, FiftyGamesLeaveMemoryTexturesAndDescriptorsFlat) {
    std::vector<Usage> rounds;
    for (int round = 0; round < ROUNDS; ++round) {
        rounds.push_back(playRound());
        EXPECT_LE(rounds.back().gpu.textures, rounds.front().gpu.textures) << round;
        EXPECT_LE(rounds.back().gpu.textureBytes, rounds.front().gpu.textureBytes) << round;
        EXPECT_LE(rounds.back().descriptors, rounds.front().descriptors) << round;
    }

    // A leak shows in every round. Single rounds differ by a cache that fills, or by a texture that the
    // driver still holds after it was let go.
    std::vector<long> growth;
    for (int round = 1; round < ROUNDS; ++round)
        growth.push_back(rounds[round].heap - rounds[round - 1].heap);
    std::ranges::sort(growth);
    EXPECT_LE(growth[growth.size() / 3], MAX_USUAL_GROWTH) << testing::PrintToString(growth);
    EXPECT_LE(rounds.back().heap - rounds.front().heap, MAX_TOTAL_GROWTH);
}

} // namespace

} // namespace qrn::card_games::hearts_core
