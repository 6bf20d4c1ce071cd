#pragma once

#include "card_games/client_core/engine/GameResult.h"
#include "card_games/client_core/scenes/Scene.h"
#include "card_games/hearts_core/scenes/PlayOptions.h"

namespace qrn::card_games::client_core {
class DeckBase;
class EngineEvent;
class OrderedRunner;
class Task;
struct LogEntry;
} // namespace qrn::card_games::client_core

namespace qrn::card_games::hearts_core {

class EntryHandlers;
class IHeartsEngine;
class TableView;

// The table, on which every game is shown and played. It runs the engine that its options name, queues the
// log entries that come from it, and applies them strictly one at a time. The current deck must be loaded.
class Play : public client_core::Scene {
public:
    using Options = PlayOptions;

    explicit Play(const PlayOptions& opts);
    ~Play() override;

    std::string trackingName() const override;
    bool handleBackButton() override;

    // From the scene's set-up on.
    TableView& view() const { return *_view; }

protected:
    void onDispose() override;
    void setup() override;
    void resize() override;
    virtual std::shared_ptr<IHeartsEngine> createEngine() const;

private:
    bool isSinglePlayer() const { return _engineClass == EngineKind::LOCAL; }
    void listen();
    void startGame();

    void queueLogEntry(client_core::EngineEvent& event);
    // `isSaved` marks the replay of a saved game, where an entry that does not fit means a damaged file.
    void processLogEntry(const client_core::LogEntry& entry, bool isSaved,
                         const std::shared_ptr<client_core::Task>& task);
    bool replaceDamagedGame();
    void showNetworkError();
    void showPausePopup();

    void saveGame();
    void transitionToMainMenu(bool autoReconnect);
    void transitionToResult();

    EngineKind _engineClass;
    std::shared_ptr<const client_core::DeckBase> _deck;
    std::unique_ptr<TableView> _view;
    std::shared_ptr<IHeartsEngine> _engine;
    std::shared_ptr<EntryHandlers> _handlers;
    std::shared_ptr<client_core::OrderedRunner> _queuedLogEntries;
    bool _isReplayingSavedGame = false;
    // Known as soon as the game's last entry has arrived, though others may still wait before it.
    std::optional<client_core::GameResult> _result;
};

} // namespace qrn::card_games::hearts_core
