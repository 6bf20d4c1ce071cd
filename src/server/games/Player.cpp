#include "server/games/Player.h"

#include "platform/codecs/MessagePack.h"
#include "server/net/Connection.h"

namespace server {

using platform::Value;

namespace {

constexpr std::string_view EVENT_ID = "eventId";

} // namespace

EncodedEntry::EncodedEntry(const Value& entry) {
    const Value::Map& fields = entry.asMap();
    const bool isNumbered = fields.contains(EVENT_ID);
    platform::message_pack::Writer out(_bytes);
    out.startMap(fields.size() + (isNumbered ? 0 : 1));
    for (const auto& [key, value] : fields) {
        out.writeText(key);
        if (key == EVENT_ID)
            _eventIdAt = _bytes.size();
        else
            out.write(value);
    }
    if (!isNumbered) {
        out.writeText(EVENT_ID);
        _eventIdAt = _bytes.size();
    }
}

void EncodedEntry::writeTo(platform::message_pack::Writer& out, int eventId) const {
    const std::string_view bytes = _bytes;
    out.append(bytes.substr(0, _eventIdAt));
    out.writeNumber(eventId);
    out.append(bytes.substr(_eventIdAt));
}

void Player::sendQueueStatus(int seconds) {
    _connection.sendMessage("queue_status", Value::Map{{"seconds", seconds}});
}

void Player::sendEntries(std::span<const EncodedEntry* const> entries) {
    if (entries.empty())
        return;
    std::string params;
    platform::message_pack::Writer out(params);
    out.startMap(1);
    out.writeText("log_entries");
    out.startList(entries.size());
    for (const EncodedEntry* entry : entries)
        entry->writeTo(out, ++_lastEventId);
    _connection.sendEncodedMessage("log_entries", params);
}

void Player::sendEntries(const Value::List& entries) {
    std::vector<EncodedEntry> encoded;
    encoded.reserve(entries.size());
    std::vector<const EncodedEntry*> all;
    for (const Value& entry : entries)
        all.push_back(&encoded.emplace_back(entry));
    sendEntries(all);
}

void Player::sendExpression(const std::string& from, const std::string& expression) {
    _connection.sendMessage("expression",
                            Value::Map{{"expression_name", expression}, {"from_player_id", from}});
}

void Player::close() {
    _connection.close();
}

} // namespace server
