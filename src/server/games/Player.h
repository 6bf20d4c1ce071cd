#pragma once

#include "platform/runtime/Value.h"

namespace server {

class Connection;

// One connection as the games speak to it. Its Client owns it, and tells the lobby before it goes.
class Player {
public:
    explicit Player(Connection& connection) : _connection(connection) {}

    void sendQueueStatus(int seconds);
    // Numbers the entries anew, so that ids rise over the whole connection whatever is replayed on it and
    // however many games it carries.
    void sendEntries(platform::Value::List entries);
    void sendExpression(const std::string& from, const std::string& expression);
    void close();

private:
    Connection& _connection;
    int _lastEventId = 0;
};

} // namespace server
