/*
 * Encodes what a player is sent. A log entry is prepared once, as its bytes with a gap where the
 * value of the event id belongs, so that the same entry can go to several players without being
 * encoded again. Each Player fills the gap from a count of his own, which goes on rising from
 * message to message.
 */
#include "server/games/Player.h"

#include "platform/codecs/MessagePack.h"
#include "platform/runtime/Error.h"
#include "server/net/Connection.h"

namespace server {

using platform::Value;

namespace {

constexpr std::string_view EVENT_ID = "eventId";

} // namespace

EncodedEntry::EncodedEntry(std::string_view entry) {
    platform::message_pack::Cursor cursor(entry);
    const std::optional<std::size_t> fields = cursor.readMap();
    if (!fields)
        throw platform::Error("A log entry is not a map.");
    const std::size_t firstField = cursor.position();
    std::optional<std::size_t> eventIdAt;
    std::size_t eventIdEnd = 0;
    for (std::size_t field = 0; field < *fields; ++field) {
        const std::optional<std::string_view> key = cursor.readText();
        // A key that is no text is stepped over like a value, which keeps the cursor in step with
        // the fields.
        if (!key)
            cursor.skip();
        if (key == EVENT_ID)
            eventIdAt = cursor.position();
        cursor.skip();
        if (key == EVENT_ID)
            eventIdEnd = cursor.position();
    }
    if (eventIdAt) {
        // Only the value is cut out. If it fills bytes 10 to 12, bytes 0 to 9 are kept, then those
        // from 13 on, and the gap is at 10. The key stays, so the field count in the map's header
        // remains right once writeTo() has put a number there.
        _eventIdAt = *eventIdAt;
        _bytes.reserve(cursor.position());
        _bytes.append(entry.substr(0, _eventIdAt));
        _bytes.append(entry.substr(eventIdEnd, cursor.position() - eventIdEnd));
        return;
    }
    platform::message_pack::Writer out(_bytes);
    // One more field changes the count, so the header is written anew and the old fields are
    // copied behind it unchanged. The new key goes last, which puts the gap at the very end of the
    // bytes.
    out.startMap(*fields + 1);
    out.append(entry.substr(firstField, cursor.position() - firstField));
    out.writeText(EVENT_ID);
    _eventIdAt = _bytes.size();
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
    // Without entries no message goes out, and the count of events stays where it is.
    if (entries.empty())
        return;
    std::string params;
    platform::message_pack::Writer out(params);
    out.startMap(1);
    out.writeText("log_entries");
    out.startList(entries.size());
    // The count is raised before it is written: after event 7, two entries become 8 and 9.
    for (const EncodedEntry* entry : entries)
        entry->writeTo(out, ++_lastEventId);
    _connection.sendEncodedMessage("log_entries", params);
}

void Player::sendExpression(const std::string& from, const std::string& expression) {
    _connection.sendMessage("expression",
                            Value::Map{{"expression_name", expression}, {"from_player_id", from}});
}

void Player::close() {
    _connection.close();
}

} // namespace server
