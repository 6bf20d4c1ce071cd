#include "platform/kits/simulated/SimulatedRating.h"

#include "platform/controls/Alert.h"
#include "platform/kits/simulated/Simulation.h"
#include "platform/runtime/EventLoop.h"

namespace platform {
namespace {

constexpr const char* LAUNCHES = "ratingLaunches";
constexpr const char* EVENTS = "ratingEvents";
constexpr const char* COUNTING_SINCE = "ratingCountingSince";
constexpr const char* ANSWER = "ratingAnswer";

constexpr double SECONDS_PER_DAY = 24 * 60 * 60;

double today() {
    return EventLoop::current().clock().epochSeconds() / SECONDS_PER_DAY;
}

} // namespace

void SimulatedRating::create(const Prompt& prompt) {
    _prompt = prompt;
    if (!_simulation->recall(COUNTING_SINCE).isNumber())
        startCounting();
}

void SimulatedRating::countLaunch() {
    _simulation->record("rating.launch");
    count(LAUNCHES);
}

void SimulatedRating::countSignificantEvent() {
    _simulation->record("rating.significantEvent");
    count(EVENTS);
    if (isDue())
        EventLoop::current().post(weakly([this] { ask(); }));
}

void SimulatedRating::count(const std::string& key) {
    _simulation->remember(key, _simulation->recall(key).numberOr(0) + 1);
}

void SimulatedRating::startCounting() {
    _simulation->remember(LAUNCHES, 0);
    _simulation->remember(EVENTS, 0);
    _simulation->remember(COUNTING_SINCE, today());
}

bool SimulatedRating::isDue() const {
    const auto number = [this](const char* key) { return _simulation->recall(key).numberOr(0); };
    return _simulation->recall(ANSWER).isNull() && number(LAUNCHES) >= _prompt.launches &&
           number(EVENTS) >= _prompt.significantEvents && today() - number(COUNTING_SINCE) >= _prompt.days;
}

void SimulatedRating::ask() {
    if (!_alert.expired())
        return;
    _alert = Alert::show(_prompt.title, _prompt.message + "\n(Simulated: no store will open.)",
                         {{_prompt.rateLabel, weakly([this] { conclude("rate"); })},
                          {_prompt.laterLabel, weakly([this] { startCounting(); })},
                          {_prompt.neverLabel, weakly([this] { conclude("never"); })}});
}

void SimulatedRating::conclude(const std::string& answer) {
    _simulation->record("rating.answer", {{"answer", answer}, {"appId", _prompt.appId}});
    _simulation->remember(ANSWER, answer);
}

} // namespace platform
