#pragma once

#include "platform/runtime/Value.h"

#include <optional>

namespace server {

// A player's decision in the shape that the rules take. Whether it is legal is for them to say.
struct Move {
    // "pass", "choose" or "chooseMoon": an operation of the conductor, and never the client's own text.
    const char* operation;
    // Three card names, one card name, or a moon rule.
    platform::Value answer;

    // From the params of an "engine_command"; nothing when they have another shape.
    static std::optional<Move> fromCommand(const platform::Value& params);
};

} // namespace server
