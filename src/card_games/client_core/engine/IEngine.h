#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <functional>
#include <string>
#include <vector>

namespace qrn::card_games::client_core {

// A game as the table sees it, on this device or on the server. It reports through EngineEvent and
// RemoteEvent, at times before the call that caused them returns. The table owns one for one game.
class IEngine : public platform::EventDispatcher {
public:
    // Seconds on the clock of the entries' `timeoutAt`; 0 while it is not known.
    virtual double estimatedTime() const = 0;

    // Starts or resumes the game. Call it once, with the listeners in place.
    virtual void startGame() = 0;

    virtual const std::string& myPlayerId() const = 0;

    // Answered by RemoteEvent::EMOTE_RECEIVED.
    virtual void expression(const std::string& name) = 0;

    // Answered by RemoteEvent::AVATARS_RECEIVED.
    virtual void getAvatars(const std::vector<std::string>& playerIds) = 0;

    // While the check returns true, an engine that can wait holds new entries back.
    virtual void setBusyCheckFunc(std::function<bool()> check) = 0;
};

} // namespace qrn::card_games::client_core
