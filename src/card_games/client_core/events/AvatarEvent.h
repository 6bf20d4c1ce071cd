#pragma once

#include "platform/runtime/Event.h"

#include <string>

namespace qrn::card_games::client_core {

// The avatar manager's atlas is about to go or is back, or the player picked an expression.
class AvatarEvent : public platform::Event {
public:
    static constexpr platform::EventType<AvatarEvent> AVATARS_LOADED{"avatar_event_avatars_loaded"};
    static constexpr platform::EventType<AvatarEvent> AVATARS_UNLOADED{"avatar_event_avatars_unloaded"};
    static constexpr platform::EventType<AvatarEvent> EXPRESSION_SELECTED{"avatar_event_expression_selected"};

    explicit AvatarEvent(platform::EventType<AvatarEvent> type, std::string expression = {})
        : Event(type), _expression(std::move(expression)) {}

    const std::string& expression() const { return _expression; }

private:
    std::string _expression;
};

} // namespace qrn::card_games::client_core
