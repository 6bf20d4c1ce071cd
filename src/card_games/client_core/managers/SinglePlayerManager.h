#pragma once

#include "card_games/client_core/engine/StatsRecord.h"
#include "card_games/client_core/managers/Manager.h"
#include "card_games/client_core/resources/PendingWrites.h"
#include "card_games/client_core/resources/ResourceTracker.h"
#include "platform/runtime/Value.h"

namespace qrn::card_games::client_core {

class Local;
struct LogEntry;

// Keeps the one saved single-player game and the history of finished ones. A saved game belongs to one
// version of the application, and goes when that changes; it goes on under the name that it was begun with,
// whatever the player is called meanwhile. A problem with a file is traced and never thrown; one that cannot
// be written stays in memory, where this manager finds it, until it can.
class SinglePlayerManager : public Manager<SinglePlayerManager> {
public:
    static constexpr std::string_view NAME = "SinglePlayerManager";
    static constexpr std::string_view SAVE_DIRECTORY = "savedata";
    static constexpr std::string_view HISTORY_FILE = "hearts_local_history.amf";
    static constexpr std::size_t GAMES_SHOWN = 50;
    // Many times what the longest hand needs, and what the history of the games shown needs.
    static constexpr std::size_t MAX_SAVED_GAME_SIZE = 1 << 20;
    static constexpr std::size_t MAX_HISTORY_SIZE = 256 * 1024;

    explicit SinglePlayerManager(SingletonBlocker);

    bool savedGameExists() const;
    std::optional<std::string> loadSavedGame();
    void deleteSavedGame();

    // Does nothing for a game that has not begun or is over.
    void saveGame(Local& engine);

    // Keeps a file that cannot be loaded under another name, where it is no longer offered.
    void setSavedGameAside();

    // Takes the gameover entry.
    void addScore(const LogEntry& entry);
    StatsRecord stats();
    void clearStats();

protected:
    void onDispose() override;

private:
    platform::Value::List readHistory();
    void writeHistory(platform::Value::List history);

    ResourceTracker _tracker;
    PendingWrites _pendingWrites;
};

} // namespace qrn::card_games::client_core
