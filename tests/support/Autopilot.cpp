/*
 * Follows the log entries of one seat, keeping its hand and the move that it owes. An entry that
 * asks for something sets the move, and the entry that confirms it takes the card out of the hand
 * and clears the move.
 */
#include "support/Autopilot.h"

#include <utility>

namespace support {

using platform::Value;

void Autopilot::see(const Value& entry) {
    const std::string& cmd = entry["cmd"].asText();
    // Names no player, so it is handled for every seat; the hand must already hold three cards.
    if (cmd == "direction")
        _move =
            Value::Map{{"command", "pass"}, {"cards", Value::List{_hand.at(0), _hand.at(1), _hand.at(2)}}};
    else if (entry["player"].textOr("") == _name)
        seeOwn(cmd, entry);
}

void Autopilot::seeOwn(const std::string& cmd, const Value& entry) {
    if (cmd == "seat") {
        _hand = entry["cards"].asList();
    } else if (cmd == "deal" || cmd == "received") {
        _hand.push_back(entry["card"]);
    } else if (cmd == "turn") {
        _move = Value::Map{{"command", "choose"}, {"card", entry["validCards"].asList().at(0)}};
    } else if (cmd == "moonTurn") {
        _move = Value::Map{{"command", "chooseMoon"}, {"moonRules", "old_moon"}};
    } else if (cmd == "passed" || cmd == "choice" || cmd == "moonShot") {
        std::erase(_hand, entry["card"]);
        _move.reset();
    }
}

std::optional<Value> Autopilot::takeMove() {
    // A plain move would leave the optional engaged, and the same move could be taken twice.
    return std::exchange(_move, std::nullopt);
}

} // namespace support
