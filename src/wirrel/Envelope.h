#pragma once

#include "platform/runtime/Value.h"

#include <optional>
#include <string>

namespace wirrel {

// The request by which the server checks a connection, with the params {time}, and its answer.
inline constexpr const char* PING_COMMAND = "wirrel_ping";
inline constexpr const char* PING_RESULT = "pong";

// What one frame of an RPC connection carries, in either direction: a request, the response to one, or
// a message that is never answered.
struct Envelope {
    enum class Kind { REQUEST, RESPONSE, MESSAGE };

    Kind kind;
    std::string messageId;
    // Empty in a response.
    std::string command;
    // The params of a request or a message, or the result of a response.
    platform::Value body;

    // Null params become an empty map.
    static Envelope request(std::string messageId, std::string command, platform::Value params);
    static Envelope message(std::string messageId, std::string command, platform::Value params);
    static Envelope response(std::string messageId, platform::Value result);

    // Nothing for a value that is not a complete envelope. Params may be anything but null.
    static std::optional<Envelope> fromValue(const platform::Value& value);
    platform::Value toValue() const& { return Envelope(*this).toValue(); }
    platform::Value toValue() &&;
};

// "TIME:RANDOM:RANDOM", from the clock of the current event loop.
std::string newMessageId();

} // namespace wirrel
