/*
 * Keeps people in order of arrival and hands them on as seats once the table is full or the first
 * one's time is up. Changes go through update, which cancels the pending timer and then either
 * releases everybody or tells the seconds left and schedules itself again.
 */
#include "server/games/WaitingLine.h"

#include "platform/runtime/EventLoop.h"
#include "server/games/Player.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace server {

using platform::EventLoop;

namespace {

constexpr double SECOND_MS = 1000;

} // namespace

WaitingLine::WaitingLine(double waitSeconds, Handler ready)
    : _waitMs(waitSeconds * SECOND_MS), _ready(std::move(ready)) {}

void WaitingLine::add(const Account& account, Player& player) {
    // A new connection takes over the place before the old one is closed, so a remove for the old
    // one finds nothing.
    const auto own =
        std::ranges::find(_places, account.id, [](const Place& place) { return place.seat.account; });
    if (own == _places.end())
        _places.push_back(
            {{account.id, account.name, &player}, EventLoop::current().clock().now() + _waitMs});
    else if (own->seat.player != &player)
        std::exchange(own->seat.player, &player)->close();
    else
        return;
    update();
}

void WaitingLine::remove(const Player& player) {
    if (std::erase_if(_places, [&](const Place& place) { return place.seat.player == &player; }) > 0)
        update();
}

bool WaitingLine::contains(AccountId account) const {
    return std::ranges::any_of(
        _places, [=](const Place& place) { return place.seat.account == account; });
}

void WaitingLine::update() {
    _nextUpdate.cancel();
    if (_places.empty())
        return;
    EventLoop& loop = EventLoop::current();
    // Rounded, so that a timer coming 0.4 ms early counts as on time.
    const double msLeft = std::round(_places.front().deadline - loop.clock().now());
    if (_places.size() == Seat::PER_TABLE || msLeft <= 0)
        return release();

    const double secondsLeft = std::ceil(msLeft / SECOND_MS);
    for (const Place& place : _places)
        place.seat.player->sendQueueStatus(static_cast<int>(secondsLeft));
    // Wakes when the number shown changes: with 9500 ms left, people see 10 and the next update
    // comes after 500 ms.
    _nextUpdate = loop.schedule(msLeft - (secondsLeft - 1) * SECOND_MS, [this] { update(); });
}

void WaitingLine::release() {
    std::vector<Seat> people;
    // The line is emptied before the handler runs.
    for (const Place& place : std::exchange(_places, {}))
        people.push_back(place.seat);
    _ready(std::move(people));
}

} // namespace server
