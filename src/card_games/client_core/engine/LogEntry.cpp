/*
 * Turns one record of the game log into a typed LogEntry, or throws. The command's name picks a
 * Cmd, and the Cmd picks which fields are read. Required fields go through Fields, which checks
 * type and range before anything is stored. The entry is returned only at the end, so a caller
 * gets either a complete one or an Error, not a half-filled one.
 */
#include "card_games/client_core/engine/LogEntry.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Value.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qrn::card_games::client_core {

using platform::Error;
using platform::Value;
using Cmd = LogEntry::Cmd;

namespace {

constexpr int SEAT_COUNT = 4;
// Used twice: as the highest dealNum and as the longest card list that is accepted.
constexpr int DECK_SIZE = 52;
constexpr int EXCHANGE_SIZE = 12;

// Names match exactly, case included: "moonTurn" is found, while "moonturn" would become OTHER.
constexpr std::pair<std::string_view, Cmd> COMMANDS[] = {
    {"state", Cmd::STATE},
    {"seat", Cmd::SEAT},
    {"deal", Cmd::DEAL},
    {"dealstub", Cmd::DEAL_STUB},
    {"direction", Cmd::DIRECTION},
    {"passed", Cmd::PASSED},
    {"passedstub", Cmd::PASSED_STUB},
    {"received", Cmd::RECEIVED},
    {"receivedstub", Cmd::RECEIVED_STUB},
    {"turn", Cmd::TURN},
    {"choice", Cmd::CHOICE},
    {"winner", Cmd::WINNER},
    {"heartsbroken", Cmd::HEARTS_BROKEN},
    {"moonTurn", Cmd::MOON_TURN},
    {"moonShot", Cmd::MOON_SHOT},
    {"gameover", Cmd::GAME_OVER},
    {"uuid", Cmd::UUID},
    {"disconnect", Cmd::DISCONNECT},
    {"reconnect", Cmd::RECONNECT},
};

// An unknown name is no error. It becomes OTHER, for which fromValue reads nothing but the
// eventId, so a new command passes through without stopping the game.
Cmd commandNamed(std::string_view name) {
    const auto* const found = std::ranges::find(COMMANDS, name, &std::pair<std::string_view, Cmd>::first);
    return found != std::end(COMMANDS) ? found->second : Cmd::OTHER;
}

// A name is a value followed by one suit letter, all in lower case. "10h" splits into "10" and "h"
// and passes; "1h" fails on its value, and "h" alone fails because nothing is left for the value.
bool isCardName(std::string_view name) {
    const auto isOneOf = [](std::string_view text, std::string_view letters) {
        // The size test is needed because find also succeeds for an empty text and for runs such
        // as "23".
        return text.size() == 1 && letters.find(text) != std::string_view::npos;
    };
    // Settles the two names without a suit: the empty one is refused before size() - 1 could wrap,
    // and the hidden card is accepted.
    if (name.empty() || name == LogEntry::HIDDEN_CARD)
        return !name.empty();
    const std::string_view value = name.substr(0, name.size() - 1);
    return isOneOf(name.substr(value.size()), "shdc") && (value == "10" || isOneOf(value, "a23456789jqk"));
}

// Reads the fields of one record, and names the one that is wrong.
class Fields {
public:
    explicit Fields(const Value& record) : _record(record) {}

    const std::string& text(std::string_view name) const {
        require(_record[name].isText(), name);
        return _record[name].asText();
    }

    double number(std::string_view name) const {
        // NaN and infinities are refused here, so integer() can compare and convert what it gets.
        require(_record[name].isNumber() && std::isfinite(_record[name].asNumber()), name);
        return _record[name].asNumber();
    }

    int integer(std::string_view name, int lowest = std::numeric_limits<int>::min(),
                int highest = std::numeric_limits<int>::max()) const {
        const double value = number(name);
        // The range is checked before the cast, since converting a double that does not fit an int
        // is undefined. 3.0 passes as 3; 3.5 fails because its floor is 3.
        require(value == std::floor(value) && value >= lowest && value <= highest, name);
        return static_cast<int>(value);
    }

    const std::string& card() const {
        require(isCardName(text("card")), "card");
        return text("card");
    }

    // A list that is left out counts as empty.
    std::vector<std::string> cards(std::string_view name) const {
        const Value::List& list = _record[name].listOrEmpty();
        require((_record[name].isList() || _record[name].isNull()) && list.size() <= DECK_SIZE, name);
        std::vector<std::string> names;
        for (const Value& element : list) {
            // An element that is not text turns into "", which isCardName refuses, so one bad
            // element rejects the whole list. Hidden cards may appear in it.
            names.push_back(element.textOr(""));
            require(isCardName(names.back()), name);
        }
        return names;
    }

    const std::string& direction() const {
        const std::string& word = text("direction");
        require(word == "left" || word == "right" || word == "across", "direction");
        return word;
    }

private:
    static void require(bool condition, std::string_view name) {
        if (!condition)
            throw Error("Malformed logEntry field: " + std::string(name));
    }

    // Borrowed, so a Fields must not outlive its record.
    const Value& _record;
};

} // namespace

LogEntry LogEntry::fromValue(const Value& record) {
    const Fields fields(record);
    LogEntry entry{.eventId = fields.integer("eventId"), .cmd = commandNamed(record["cmd"].textOr(""))};
    switch (entry.cmd) {
    case Cmd::STATE:
        // Unlike "after", this may be missing and is then empty.
        entry.before = record["before"].textOr("");
        entry.after = fields.text("after");
        break;
    case Cmd::SEAT:
        entry.seatId = fields.integer("seatId", 1, SEAT_COUNT);
        entry.player = fields.text("player");
        entry.points = fields.integer("points");
        entry.totalPoints = fields.integer("totalpoints");
        entry.disconnected = record["disconnected"].isTruthy();
        entry.cards = fields.cards("cards");
        break;
    case Cmd::DEAL:
    case Cmd::DEAL_STUB:
        entry.dealNum = fields.integer("dealNum", 1, DECK_SIZE);
        entry.player = fields.text("player");
        // A hidden card is accepted for both commands; the stub is not checked for having one.
        entry.card = fields.card();
        break;
    case Cmd::DIRECTION:
        entry.direction = fields.direction();
        entry.timeoutAt = fields.number("timeoutAt");
        break;
    case Cmd::RECEIVED:
    case Cmd::RECEIVED_STUB:
        entry.from = fields.text("from");
        entry.receivedTotalNum = fields.integer("receivedTotalNum", 1, EXCHANGE_SIZE);
        // A received card has the fields of a passed one besides its own two, so the rest is read
        // below.
        [[fallthrough]];
    case Cmd::PASSED:
    case Cmd::PASSED_STUB:
    case Cmd::CHOICE:
        entry.player = fields.text("player");
        entry.card = fields.card();
        break;
    case Cmd::TURN:
        entry.player = fields.text("player");
        entry.timeoutAt = fields.number("timeoutAt");
        entry.validCards = fields.cards("validCards");
        break;
    case Cmd::WINNER:
    case Cmd::MOON_TURN:
    case Cmd::DISCONNECT:
    case Cmd::RECONNECT:
        entry.player = fields.text("player");
        break;
    case Cmd::GAME_OVER:
        entry.result = GameResult::fromValue(record["result"]);
        break;
    case Cmd::UUID:
        entry.uuid = fields.text("uuid");
        break;
    // These carry no fields. They are listed without a default, so that a compiler can warn when a
    // new Cmd is not handled.
    case Cmd::HEARTS_BROKEN:
    case Cmd::MOON_SHOT:
    case Cmd::OTHER:
        break;
    }
    return entry;
}

} // namespace qrn::card_games::client_core
