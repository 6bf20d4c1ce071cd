#include "server/games/Player.h"

#include "server/net/Connection.h"

namespace server {

using platform::Value;

void Player::sendQueueStatus(int seconds) {
    _connection.sendMessage("queue_status", Value::Map{{"seconds", seconds}});
}

void Player::sendEntries(Value::List entries) {
    if (entries.empty())
        return;
    for (Value& entry : entries)
        entry.asMap().set("eventId", ++_lastEventId);
    Value::Map params;
    params.set("log_entries", std::move(entries));
    _connection.sendMessage("log_entries", std::move(params));
}

void Player::sendExpression(const std::string& from, const std::string& expression) {
    _connection.sendMessage("expression",
                            Value::Map{{"expression_name", expression}, {"from_player_id", from}});
}

void Player::close() {
    _connection.close();
}

} // namespace server
