#pragma once

#include "card_games/client_core/engine/IEngine.h"
#include "platform/runtime/Value.h"

namespace qrn::card_games::client_core {

struct LogEntry;

// The base of the local and the remote engine. It checks the log entries that they fetch, accepts them in
// strictly increasing order and hands each to the table as one EngineEvent.
class Engine : public virtual IEngine {
public:
    const std::string& myPlayerId() const override { return _myPlayerId; }
    void setBusyCheckFunc(std::function<bool()> check) override;

protected:
    explicit Engine(std::string myPlayerId);

    void onDispose() override;

    // Throws an Error at the first record that is malformed or whose id does not increase; those before it
    // stay dispatched. Stops without an error when a listener disposes the engine.
    void processLogEntries(const platform::Value::List& records);

    // Runs before a gameover entry is dispatched. Overrides call their base's first.
    virtual void gameOverHandler(LogEntry& entry);

    bool isBusy() const;
    int lastEventId() const { return _lastEventId; }

private:
    void accept(LogEntry& entry, const platform::Value& record);

    std::string _myPlayerId;
    int _lastEventId = 0;
    std::function<bool()> _busyCheck;
};

} // namespace qrn::card_games::client_core
