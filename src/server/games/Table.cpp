/*
 * Plays one game by passing steps to the rules. Starting, joining, leaving, moving and the clock's
 * alarm all go through play, which hands over the saved ticks, sets the next alarm, records a
 * final result, sends out the entries and reports the end through _over. Entries are read in place
 * from their MessagePack to learn who may see them. Expressions bypass the rules and go straight
 * to the connected players. An exception inside play ends the game through abandon.
 */
#include "server/games/Table.h"

#include "platform/codecs/Crypto.h"
#include "platform/codecs/Encoding.h"
#include "platform/codecs/MessagePack.h"
#include "platform/runtime/Trace.h"
#include "server/Now.h"
#include "server/games/Player.h"
#include "server/store/ScoreStore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace server {

using platform::Value;

namespace {

// Gives a name of 32 hex digits.
constexpr std::size_t UUID_BYTES = 16;
constexpr std::array<std::string_view, 4> EXPRESSIONS = {"angry", "happy", "bored", "default"};

// The top-level fields of an entry that the table looks at, read from its MessagePack.
struct Fields {
    // These views point into the entry's own bytes, so they last as long as the entry does, not
    // just as long as this object.
    std::optional<std::string_view> visibleTo;
    std::optional<std::string_view> scope;
    std::optional<std::string_view> cmd;
    std::optional<std::string_view> player;
    // Null when it is no number, which a time-out must have.
    Value inARow;

    // An entry that is no map has none of them.
    explicit Fields(std::string_view entry) {
        platform::message_pack::Cursor cursor(entry);
        const std::size_t count = cursor.readMap().value_or(0);
        for (std::size_t field = 0; field < count; ++field) {
            // A key that is no text is stepped over and matches none of the names, so its value is
            // skipped as well. Each round must consume exactly one key and one value, or the later
            // fields would be misread.
            const std::optional<std::string_view> key = cursor.readText();
            if (!key)
                cursor.skip();
            const std::string_view name = key.value_or("");
            if (std::optional<std::string_view>* const text = textField(name))
                *text = textOf(cursor);
            else if (name == "inARow")
                inARow = numberOf(cursor);
            else
                cursor.skip();
        }
    }

    std::optional<std::string_view>* textField(std::string_view name) {
        if (name == "visibleTo")
            return &visibleTo;
        if (name == "scope")
            return &scope;
        if (name == "cmd")
            return &cmd;
        return name == "player" ? &player : nullptr;
    }

    static std::optional<std::string_view> textOf(platform::message_pack::Cursor& cursor) {
        // A failed read leaves the value in place, so it must be skipped here to bring the cursor
        // to the next key.
        std::optional<std::string_view> text = cursor.readText();
        if (!text)
            cursor.skip();
        return text;
    }

    static Value numberOf(platform::message_pack::Cursor& cursor) {
        if (const std::optional<double> number = cursor.readNumber())
            return *number;
        cursor.skip();
        return {};
    }
};

bool isGameOver(std::string_view entry) {
    // Without a cmd the comparison is false, so entries of other shapes do not end the game.
    return Fields(entry).cmd == "gameover";
}

// Whom an entry is for, one seat by name or every seat, and whom it drops for his time-outs.
struct Audience {
    std::optional<std::string_view> seat;
    bool isEverybody = false;
    std::optional<std::string_view> dropped;

    explicit Audience(std::string_view entry) {
        const Fields fields(entry);
        seat = fields.visibleTo;
        isEverybody = fields.scope == "broadcast";
        // With inARow at 2 the player stays, at 3 he is dropped. The number is only looked at for
        // a time-out that names a player.
        if (fields.cmd == "timeout" && fields.player && fields.inARow.asInt() >= Table::MAX_TIMEOUTS_IN_A_ROW)
            dropped = fields.player;
    }

    // An empty optional equals no name, so an entry with neither a visibleTo nor the broadcast
    // scope goes to nobody.
    bool includes(const Seat& other) const { return seat == other.name || isEverybody; }
    bool drops(const Seat& other) const { return dropped == other.name; }
};

// Each entry once.
void sendAll(Player& player, const Rules::Entries& entries) {
    std::vector<EncodedEntry> encoded;
    // Needed for more than speed: the list below keeps pointers to these elements, and growing the
    // vector would leave them dangling.
    encoded.reserve(entries.size());
    std::vector<const EncodedEntry*> all;
    all.reserve(entries.size());
    for (std::size_t position = 0; position < entries.size(); ++position)
        all.push_back(&encoded.emplace_back(entries[position]));
    player.sendEntries(all);
}

// Tells whether the seat may send one more.
bool countExpression(Seat& seat) {
    const double second = std::floor(now());
    // The exchange stores the new second and compares the old one. Five expressions within second
    // 100 pass and a sixth is refused; at 101 the count starts again from 1. Refused ones are
    // counted too.
    if (std::exchange(seat.expressionSecond, second) != second)
        seat.expressionCount = 0;
    return ++seat.expressionCount <= Table::MAX_EXPRESSIONS_PER_SECOND;
}

} // namespace

Table::Table(std::vector<Seat> seats, Rules& rules, ScoreStore& scores, std::function<void(Table&)> over)
    : _uuid(platform::encoding::toHex(platform::crypto::randomBytes(UUID_BYTES))),
      _seats(std::move(seats)),
      _rules(rules),
      _scores(scores),
      _over(std::move(over)),
      _clock(rules.tickMs()) {}

void Table::start(const GameOptions& options) {
    // A new game is owed no ticks, so they are ignored. Taking them still moves the clock up to
    // the present.
    play([&](int) { return _rules.open(_uuid, _seats, options); });
}

void Table::onDispose() {
    // Stopped first, so that no alarm can step a game that the rules have closed.
    _clock.stop();
    _rules.close(_uuid);
    Disposable::onDispose();
}

void Table::rejoin(AccountId account, Player& player) {
    // The account must hold a seat at this table, since the result is used unchecked. Computer
    // players have no account and never match.
    Seat& seat = *std::ranges::find(_seats, account, &Seat::account);
    if (seat.player == &player)
        return;
    if (seat.player)
        seat.player->close();
    // From here on, a leave for the older connection finds no seat, and so cannot disconnect the
    // new one.
    seat.player = &player;
    play([&](int ticks) {
        // The replay comes before the step, so the entries that the owed ticks and the
        // reconnection log follow it as news and are not sent twice.
        sendAll(player, _rules.replay(_uuid, seat.name));
        return _rules.reconnect(_uuid, ticks, seat.name);
    });
}

void Table::leave(const Player& player) {
    if (Seat* seat = seatOf(player)) {
        // Cleared before the step, so that publish sends nothing to the connection that is going.
        seat->player = nullptr;
        play([&](int ticks) { return _rules.disconnect(_uuid, ticks, seat->name); });
    }
}

void Table::move(const Player& player, const Value& command) {
    const Seat* seat = seatOf(player);
    // A command that makes no Move is dropped before any ticks are taken.
    const std::optional<Move> move = Move::fromCommand(command);
    if (seat && move)
        play([&](int ticks) { return _rules.move(_uuid, ticks, seat->name, *move); });
}

void Table::express(const Player& player, const std::string& expression) {
    Seat* sender = seatOf(player);
    // The count comes last, so an unknown expression does not use up the sender's allowance. The
    // sender is among those who get the expression back.
    if (!sender || std::ranges::count(EXPRESSIONS, expression) == 0 || !countExpression(*sender))
        return;
    for (const Seat& seat : _seats)
        if (seat.player)
            seat.player->sendExpression(sender->name, expression);
}

Seat* Table::seatOf(const Player& player) {
    // Compares addresses. Seats without a connection hold null and cannot match.
    const auto seat = std::ranges::find(_seats, &player, &Seat::player);
    return seat == _seats.end() ? nullptr : &*seat;
}

// Nobody is told of a result that is not committed.
void Table::play(const std::function<Rules::Outcome(int ticks)>& step) {
    // Failures of the step, of recording and of sending all land in the catch below, so callers
    // and the alarm need no handling of their own.
    try {
        auto [entries, ticksToNextEvent] = step(_clock.takeTicks());
        // Set before _over is called, so that a handler which disposes the table there also stops
        // this alarm. When it rings, it plays a wait, which sets the next one.
        _clock.wakeAfter(ticksToNextEvent,
                         [this] { play([this](int ticks) { return _rules.wait(_uuid, ticks); }); });
        // Only the last entry is examined, so the end of a game must be the last thing a step
        // logs.
        const bool isOver = !entries.empty() && isGameOver(entries.back());
        if (isOver)
            record(platform::message_pack::decode(entries.back())["result"]);
        publish(entries);
        if (isOver)
            _over(*this);
    } catch (const std::exception& error) {
        abandon(error);
    }
}

void Table::record(const Value& result) {
    GameScores scores;
    for (const Seat& seat : _seats) {
        const Value& finish = result["ranking"][seat.name];
        // Computer players are recorded as well, without an account.
        scores.push_back({seat.account, seat.name, finish["points"].asInt(), finish["rank"].asInt()});
    }
    _scores.record(_uuid, scores, now());
}

// Each entry is encoded once, however many players see it.
void Table::publish(const Rules::Entries& entries) {
    std::vector<Audience> audiences;
    audiences.reserve(entries.size());
    for (std::size_t position = 0; position < entries.size(); ++position)
        audiences.emplace_back(entries[position]);
    // Sized once and never grown, because visible points into it. An entry that no connected
    // player may see is never encoded.
    std::vector<std::optional<EncodedEntry>> encoded(entries.size());
    std::vector<const EncodedEntry*> visible;
    for (const Seat& seat : _seats) {
        if (!seat.player)
            continue;
        visible.clear();
        // Judged over the whole batch, but acted on only after sending, so the dropped player
        // still gets the entries meant for him.
        const bool isDropped =
            std::ranges::any_of(audiences, [&](const Audience& audience) { return audience.drops(seat); });
        for (std::size_t position = 0; position < entries.size(); ++position) {
            if (!audiences[position].includes(seat))
                continue;
            if (!encoded[position])
                encoded[position].emplace(entries[position]);
            visible.push_back(&*encoded[position]);
        }
        seat.player->sendEntries(visible);
        if (isDropped)
            seat.player->close();
    }
}

// Closes the connections first, since _over may dispose the table, and then reports the end by the
// same call as a finished game.
void Table::abandon(const std::exception& error) {
    platform::trace("[server] Game {} ends with an error: {}", _uuid, error.what());
    for (const Seat& seat : _seats)
        if (seat.player)
            seat.player->close();
    _over(*this);
}

} // namespace server
