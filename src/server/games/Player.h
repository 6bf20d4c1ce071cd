#pragma once

#include "platform/runtime/Value.h"

#include <span>
#include <string>
#include <string_view>

namespace platform::message_pack {
class Writer;
}

namespace server {

class Connection;

// A log entry as the wire carries it, encoded once for all the players who see it. Only its eventId is
// left open, since each connection numbers the entries of its own.
class EncodedEntry {
public:
    // From the entry's MessagePack. Throws an Error for anything but a map.
    explicit EncodedEntry(std::string_view entry);

    void writeTo(platform::message_pack::Writer& out, int eventId) const;

private:
    std::string _bytes;
    // Where the eventId goes: after its key, which stays where it was, or comes last.
    std::size_t _eventIdAt = 0;
};

// One connection as the games speak to it. Its Client owns it, and tells the lobby before it goes.
class Player {
public:
    explicit Player(Connection& connection) : _connection(connection) {}

    void sendQueueStatus(int seconds);
    // Numbers the entries anew, so that ids rise over the whole connection whatever is replayed on it and
    // however many games it carries.
    void sendEntries(std::span<const EncodedEntry* const> entries);
    void sendExpression(const std::string& from, const std::string& expression);
    void close();

private:
    Connection& _connection;
    int _lastEventId = 0;
};

} // namespace server
