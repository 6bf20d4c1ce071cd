#pragma once

#include "card_games/client_core/engine/Engine.h"
#include "com/varden/plindle/Plindle.h"
#include "platform/runtime/Timer.h"

namespace qrn::card_games::client_core {

// Plays a single-player game in the rules scripts: it ticks their clock, and polls their log for what the
// local player may see. It resumes the saved game when there is one, under the name that it began with, but
// never writes it; the table does that through the SinglePlayerManager. An error in the scripts is not
// caught.
class Local : public Engine {
public:
    double estimatedTime() const override;
    void startGame() override;
    void getAvatars(const std::vector<std::string>& playerIds) override;
    void expression(const std::string& name) override;

    // Whether there is a game to save: one that has begun and whose end has not been accepted.
    bool isInProgress() const { return _started && !_finished && !isDisposed(); }
    std::string saveData();

    // Whether a saved game could not be loaded, and was set aside for a new one.
    bool savedGameWasDamaged() const { return _savedGameWasDamaged; }

protected:
    explicit Local(std::string myPlayerId);

    void onDispose() override;
    void gameOverHandler(LogEntry& entry) override;

    virtual void beforeStartSinglePlayer() {}

    // Evaluates a method of the conductor, with the arguments written as Lua literals.
    void tellConductor(std::string_view method, const platform::Value::List& arguments);
    void collectAndProcessEvents();

private:
    platform::Value evalLua(std::string_view command);
    platform::Value::List visibleEntries(std::string_view command);
    bool resumeSavedGame();
    void loadConductor(const std::string& savedText);
    void sendPulse();

    com::varden::plindle::Plindle _lua;
    platform::Timer _pulseTimer;
    double _pulsePeriod = 0;
    bool _started = false;
    bool _finished = false;
    bool _savedGameWasDamaged = false;
};

} // namespace qrn::card_games::client_core
