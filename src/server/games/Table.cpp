#include "server/games/Table.h"

#include "platform/codecs/Crypto.h"
#include "platform/codecs/Encoding.h"
#include "platform/runtime/Trace.h"
#include "server/Now.h"
#include "server/games/Player.h"
#include "server/store/ScoreStore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace server {

using platform::Value;

namespace {

constexpr std::size_t UUID_BYTES = 16;
constexpr std::array<std::string_view, 4> EXPRESSIONS = {"angry", "happy", "bored", "default"};

bool holds(const Value& entry, std::string_view field, std::string_view text) {
    const Value& value = entry[field];
    return value.isText() && value.asText() == text;
}

// What is for this seat alone is moved out, and leaves a null behind.
Rules::Entries takeVisible(Rules::Entries& entries, const Seat& seat) {
    Rules::Entries visible;
    for (Value& entry : entries)
        if (holds(entry, "visibleTo", seat.name))
            visible.push_back(std::exchange(entry, nullptr));
        else if (holds(entry, "scope", "broadcast"))
            visible.push_back(entry);
    return visible;
}

bool isTimeoutTooMany(const Value& entry, const Seat& seat) {
    return holds(entry, "cmd", "timeout") && holds(entry, "player", seat.name) &&
           entry["inARow"].asInt() >= Table::MAX_TIMEOUTS_IN_A_ROW;
}

// Tells whether the seat may send one more.
bool countExpression(Seat& seat) {
    const double second = std::floor(now());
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
    play([&](int) { return _rules.open(_uuid, _seats, options); });
}

void Table::onDispose() {
    _clock.stop();
    _rules.close(_uuid);
    Disposable::onDispose();
}

void Table::rejoin(AccountId account, Player& player) {
    Seat& seat = *std::ranges::find(_seats, account, &Seat::account);
    if (seat.player == &player)
        return;
    if (seat.player)
        seat.player->close();
    seat.player = &player;
    play([&](int ticks) {
        player.sendEntries(_rules.replay(_uuid, seat.name));
        return _rules.reconnect(_uuid, ticks, seat.name);
    });
}

void Table::leave(const Player& player) {
    if (Seat* seat = seatOf(player)) {
        seat->player = nullptr;
        play([&](int ticks) { return _rules.disconnect(_uuid, ticks, seat->name); });
    }
}

void Table::move(const Player& player, const Value& command) {
    const Seat* seat = seatOf(player);
    const std::optional<Move> move = Move::fromCommand(command);
    if (seat && move)
        play([&](int ticks) { return _rules.move(_uuid, ticks, seat->name, *move); });
}

void Table::express(const Player& player, const std::string& expression) {
    Seat* sender = seatOf(player);
    if (!sender || std::ranges::count(EXPRESSIONS, expression) == 0 || !countExpression(*sender))
        return;
    for (const Seat& seat : _seats)
        if (seat.player)
            seat.player->sendExpression(sender->name, expression);
}

Seat* Table::seatOf(const Player& player) {
    const auto seat = std::ranges::find(_seats, &player, &Seat::player);
    return seat == _seats.end() ? nullptr : &*seat;
}

// Nobody is told of a result that is not committed.
void Table::play(const std::function<Rules::Outcome(int ticks)>& step) {
    try {
        auto [entries, ticksToNextEvent] = step(_clock.takeTicks());
        _clock.wakeAfter(ticksToNextEvent,
                         [this] { play([this](int ticks) { return _rules.wait(_uuid, ticks); }); });
        const bool isOver = !entries.empty() && holds(entries.back(), "cmd", "gameover");
        if (isOver)
            record(entries.back()["result"]);
        publish(std::move(entries));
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
        scores.push_back({seat.account, seat.name, finish["points"].asInt(), finish["rank"].asInt()});
    }
    _scores.record(_uuid, scores, now());
}

void Table::publish(Rules::Entries entries) {
    for (const Seat& seat : _seats) {
        if (!seat.player)
            continue;
        const bool isDropped =
            std::ranges::any_of(entries, [&](const Value& entry) { return isTimeoutTooMany(entry, seat); });
        seat.player->sendEntries(takeVisible(entries, seat));
        if (isDropped)
            seat.player->close();
    }
}

void Table::abandon(const std::exception& error) {
    platform::trace("[server] Game {} ends with an error: {}", _uuid, error.what());
    for (const Seat& seat : _seats)
        if (seat.player)
            seat.player->close();
    _over(*this);
}

} // namespace server
