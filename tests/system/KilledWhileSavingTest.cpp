/*
 * Checks that a save cut off by SIGKILL leaves either the previous data or the new data on disk.
 * Each test gives expectOldOrNew one function that saves a numbered version and one that tells
 * whether a version is stored. A forked copy runs the first in a loop and reports through a pipe;
 * the parent kills it, restarts the managers and asks the second.
 */
#include "card_games/client_core/engine/LogEntry.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/managers/SinglePlayerManager.h"
#include "card_games/hearts_core/engine/HeartsLocal.h"
#include "platform/runtime/Random.h"
#include "rules_scripts/RulesScripts.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

namespace qrn::card_games::hearts_core {
namespace {

using namespace client_core;

constexpr int KILLS = 25;
constexpr int MAX_DELAY_MICROSECONDS = 4000;

// A copy of the running game saves version after version of one kind of data until SIGKILL ends it at a
// random moment. Then the game starts again.
class KilledWhileSaving : public testing::Test {
protected:
    using Save = std::function<void(int version)>;
    using IsStored = std::function<bool(int version)>;

    KilledWhileSaving() {
        app.startManagers();
        SettingsManager::update(setting::NAME, "Ann");
        SettingsManager::flush();
    }

    // The kill can fall inside the save after the last report, or between that save and its own
    // report. With 11 reported, both 11 and 12 therefore pass, and counting goes on from the one
    // found.
    void expectOldOrNew(const Save& save, const IsStored& isStored) {
        int version = 0;
        save(version);
        const long filesAtFirst = fileCount();
        for (int kill = 0; kill < KILLS; ++kill) {
            version = lastSavedBeforeKill(save, version);
            // The copy changed its own memory and the shared disk, so the parent has to load its
            // state again to see the result.
            app.stop();
            app.startManagers();
            if (!isStored(version))
                ++version;
            ASSERT_TRUE(isStored(version)) << "after kill " << kill;
            ASSERT_LE(fileCount(), filesAtFirst + 1) << "Drafts pile up.";
        }
        save(version + 1);
        EXPECT_EQ(fileCount(), filesAtFirst);
    }

    support::TestApp app;

private:
    // The copy reports each finished save with one byte.
    int lastSavedBeforeKill(const Save& save, int version) {
        int reports[2];
        char byte = 0;
        const pid_t copy = pipe(reports) == 0 ? fork() : -1;
        if (copy < 0)
            throw std::runtime_error("Cannot start a process.");
        if (copy == 0) {
            close(reports[0]);
            keepSaving(save, version, reports[1]);
        }
        // If the parent kept this writing end open, the last read loop would never see the end of
        // the pipe.
        close(reports[1]);
        version += static_cast<int>(read(reports[0], &byte, 1));
        usleep(_random.between(0, MAX_DELAY_MICROSECONDS));
        ::kill(copy, SIGKILL);

        int status = 0;
        waitpid(copy, &status, 0);
        EXPECT_TRUE(testing::KilledBySignal(SIGKILL)(status));
        // Reports written before the kill stay in the pipe. Starting from 7, the first read gives
        // 8, and three more bytes give 11.
        while (read(reports[0], &byte, 1) == 1)
            ++version;
        close(reports[0]);
        return version;
    }

    // The copy must not get back into the test: noexcept turns an exception into an abort, which
    // the check for SIGKILL notices, and _exit skips the exit handlers inherited from the parent.
    [[noreturn]] static void keepSaving(const Save& save, int version, int reports) noexcept {
        do {
            save(++version);
        } while (write(reports, "+", 1) == 1);
        _exit(EXIT_FAILURE);
    }

    long fileCount() {
        const std::filesystem::recursive_directory_iterator files(app.storage().path());
        return std::distance(begin(files), end(files));
    }

    platform::Random _random{1};
};

TEST_F(KilledWhileSaving, TheSettingsAreTheOldOrTheNew) {
    expectOldOrNew(
        [](int version) {
            SettingsManager::update(setting::LAST_NEWS_ARTICLE_ID, version);
            SettingsManager::flush();
        },
        [](int version) {
            return SettingsManager::fetch(setting::LAST_NEWS_ARTICLE_ID) == version &&
                   SettingsManager::fetch(setting::NAME) == "Ann";
        });
}

TEST_F(KilledWhileSaving, TheTokenIsTheOldOrTheNew) {
    expectOldOrNew(
        [](int version) { SettingsManager::update(setting::TOKEN, std::to_string(version)); },
        [](int version) { return SettingsManager::fetch(setting::TOKEN) == std::to_string(version); });
}

TEST_F(KilledWhileSaving, TheHistoryIsTheOldOrTheNew) {
    expectOldOrNew(
        [](int version) {
            SinglePlayerManager::instance().addScore({.result{{{"Ann", 1, version}}, "Ann"}});
        },
        [](int version) {
            const auto games = SinglePlayerManager::instance().stats().results;
            // Saving starts at version 0, so version 3 means four games with the 3 in front, until
            // the list reaches GAMES_SHOWN.
            return games.size() == std::min<std::size_t>(version + 1, SinglePlayerManager::GAMES_SHOWN) &&
                   games.front().scores.at(0).points == version;
        });
}

TEST_F(KilledWhileSaving, TheSavedGameIsTheOldOrTheNew) {
    rules_scripts::registerRulesScripts();
    std::array<std::shared_ptr<HeartsLocal>, 3> games;
    for (auto& game : games) {
        game = HeartsLocal::generate();
        game->startGame();
    }
    // Neighbouring versions pick different games: 7 takes game 1 and 8 takes game 2. The games
    // exist before the fork, so both processes hold the same ones.
    expectOldOrNew(
        [&](int version) { SinglePlayerManager::instance().saveGame(*games[version % games.size()]); },
        [&](int version) {
            return SinglePlayerManager::instance().loadSavedGame() ==
                   games[version % games.size()]->saveData();
        });
}

} // namespace

} // namespace qrn::card_games::hearts_core
