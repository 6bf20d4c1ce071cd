/*
 * Keeps one unfinished game as text and the finished games as a list of records, both under the
 * application storage directory. What is saved goes through the pending writes, which hold on to
 * content that the disk refused, so a read asks them first and runs a FileReader only when nothing
 * waits. The saved game is also removed or renamed in step with them. Statistics are worked out
 * anew from the history on each call.
 */
#include "card_games/client_core/managers/SinglePlayerManager.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/engine/Local.h"
#include "card_games/client_core/engine/LogEntry.h"
#include "card_games/client_core/resources/FileReader.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"
#include "platform/storage/Directory.h"

#include <algorithm>

namespace qrn::card_games::client_core {

using platform::Directory;
using platform::Value;

namespace {

// The version is a directory of its own, so version 1.2 gives savedata/1.2/saved_game.txt. The
// constructor relies on this to drop the games of other versions by directory.
std::string savedGameFile(std::string_view name = "saved_game.txt") {
    return fmt::format("{}/{}/{}", SinglePlayerManager::SAVE_DIRECTORY, Bootstrap::appVersion(), name);
}

// An Error, from opening the directory or from the change itself, ends here as a trace, so callers
// carry on as if the change was made.
void changeStorage(const std::function<void(const Directory&)>& change) {
    try {
        change(Bootstrap::storageDirectory());
    } catch (const platform::Error& error) {
        platform::trace("[single player] {}", error.what());
    }
}

// One record that cannot be read costs stats() that game, not the whole history.
std::optional<GameResult> readResult(const Value& record) {
    try {
        return GameResult::fromValue(record);
    } catch (const platform::Error&) {
        return std::nullopt;
    }
}

StatsRecord::Game scoresOf(const GameResult& result) {
    StatsRecord::Game game;
    for (const auto& [player, rank, points] : result.ranking)
        game.scores.push_back({.me = player == result.me, .name = player, .points = points, .rank = rank});
    // Fewest points first; players level on points keep their order in the ranking.
    std::ranges::stable_sort(game.scores, {}, &StatsRecord::Score::points);
    return game;
}

// Goes by rank, not points. Without a standing for the player the game is not a win, and stats()
// still counts it as played.
bool isWin(const GameResult& result) {
    const GameResult::Standing* const mine = result.standingOf(result.me);
    return mine && mine->rank == 1;
}

} // namespace

SinglePlayerManager::SinglePlayerManager(SingletonBlocker) {
    changeStorage(
        [](const Directory& storage) { storage.removeAllBut(SAVE_DIRECTORY, Bootstrap::appVersion()); });
}

bool SinglePlayerManager::savedGameExists() const {
    return _pendingWrites.find(savedGameFile()) || Bootstrap::storageDirectory().exists(savedGameFile());
}

std::optional<std::string> SinglePlayerManager::loadSavedGame() {
    // Waiting content is newer than the file, so it wins.
    if (const Value* waiting = _pendingWrites.find(savedGameFile()))
        return waiting->asText();
    // The reader has reported before run returns, so the result can be taken at once.
    const auto text =
        _tracker.run<FileReader>(savedGameFile(), FileReader::Mode::UTF, MAX_SAVED_GAME_SIZE)->result();
    return text ? std::optional(text->asText()) : std::nullopt;
}

void SinglePlayerManager::deleteSavedGame() {
    // Forgotten first, or a later retry would bring the removed file back.
    _pendingWrites.forget(savedGameFile());
    changeStorage([](const Directory& storage) { storage.remove(savedGameFile()); });
}

void SinglePlayerManager::saveGame(Local& engine) {
    if (engine.isInProgress())
        _pendingWrites.write(savedGameFile(), engine.saveData());
}

void SinglePlayerManager::setSavedGameAside() {
    _pendingWrites.forget(savedGameFile());
    changeStorage(
        [](const Directory& storage) { storage.rename(savedGameFile(), savedGameFile("damaged_game.txt")); });
}

void SinglePlayerManager::addScore(const LogEntry& entry) {
    Value::List history = readHistory();
    // Trimmed before the new record is added, so a long history settles at 51: 51 records become
    // the latest 50, and the new one makes 51 again.
    if (history.size() > GAMES_SHOWN)
        history.erase(history.begin(), history.end() - GAMES_SHOWN);
    history.push_back(entry.result.toValue());
    writeHistory(std::move(history));
}

StatsRecord SinglePlayerManager::stats() {
    Value::List history = readHistory();
    // addScore appends, so reversing puts the newest game first.
    std::ranges::reverse(history);
    StatsRecord stats;
    int games = 0;
    int wins = 0;
    for (const Value& record : history) {
        const auto result = readResult(record);
        if (!result)
            continue;
        ++games;
        wins += isWin(*result);
        // Games beyond the limit are not listed but still count in the percentages.
        if (stats.results.size() < GAMES_SHOWN)
            stats.results.push_back(scoresOf(*result));
    }
    // With no readable game there is nothing to divide by, and the defaults stay. 3 wins in 4
    // games give 75 and 25.
    if (games > 0) {
        stats.winningPercent = 100.0 * wins / games;
        stats.losingPercent = 100 - stats.winningPercent;
    }
    return stats;
}

void SinglePlayerManager::clearStats() {
    // An empty list replaces the history, including one still waiting to be written; the file is
    // not removed.
    writeHistory({});
}

Value::List SinglePlayerManager::readHistory() {
    if (const Value* waiting = _pendingWrites.find(HISTORY_FILE))
        return waiting->listOrEmpty();
    const auto content =
        _tracker.run<FileReader>(std::string(HISTORY_FILE), FileReader::Mode::OBJECT, MAX_HISTORY_SIZE)
            ->result();
    // A missing or unreadable file, or content that is no list, counts as an empty history.
    return content ? content->listOrEmpty() : Value::List();
}

void SinglePlayerManager::writeHistory(Value::List history) {
    _pendingWrites.write(std::string(HISTORY_FILE), std::move(history));
}

void SinglePlayerManager::onDispose() {
    // The last attempt for whatever still waits, made before the base class disposes.
    _pendingWrites.finish();
    Manager::onDispose();
}

} // namespace qrn::card_games::client_core
