#pragma once

#include "platform/runtime/Value.h"

#include <optional>

namespace support {

// Plays one seat legally, if not well, from nothing but the log entries that reach it.
class Autopilot {
public:
    explicit Autopilot(std::string name) : _name(std::move(name)) {}

    void see(const platform::Value& entry);

    const platform::Value::List& hand() const { return _hand; }

    // The params of the "engine_command" that the game waits for, if it waits for this seat.
    const std::optional<platform::Value>& move() const { return _move; }
    std::optional<platform::Value> takeMove();

private:
    void seeOwn(const std::string& cmd, const platform::Value& entry);

    std::string _name;
    platform::Value::List _hand;
    std::optional<platform::Value> _move;
};

} // namespace support
