#include "platform/kits/simulated/SimulatedSocial.h"

#include "platform/codecs/Crypto.h"
#include "platform/codecs/Encoding.h"
#include "platform/controls/Alert.h"
#include "platform/kits/simulated/Simulation.h"
#include "platform/runtime/EventLoop.h"

namespace platform {
namespace {

using Outcome = Simulation::Outcome;

constexpr const char* IS_LOGGED_IN = "facebookLoggedIn";
constexpr const char* USER_ID = "facebookUserId";
constexpr std::size_t TOKEN_BYTES = 24;

} // namespace

SimulatedSocial::SimulatedSocial(std::shared_ptr<Simulation> simulation)
    : _simulation(std::move(simulation)),
      _accessToken(encoding::toBase64Url(crypto::randomBytes(TOKEN_BYTES))) {}

void SimulatedSocial::initFacebook(const std::string& appId) {
    _simulation->record("facebook.init", {{"appId", appId}});
}

void SimulatedSocial::logIn(const std::vector<std::string>& readPermissions) {
    _simulation->record("facebook.logIn",
                        {{"permissions", Value::List(readPermissions.begin(), readPermissions.end())},
                         {"userId", _simulation->lastingId(USER_ID)}});
    Alert::show("Facebook (simulated)",
                "Let the game see the public profile of a made-up user?\nNothing is sent to Facebook.",
                {{"Log In", weakly([this] { dialog_confirmed(); })},
                 {"Cancel", weakly([this] { dispatchEvent(Event(LOGIN_CANCELED)); })}});
}

void SimulatedSocial::dialog_confirmed() {
    _simulation->answer(Simulation::Request::FACEBOOK_LOGIN, weakly([this](Outcome outcome) {
                            if (outcome != Outcome::SUCCESS)
                                return dispatchEvent(Event(LOGIN_FAILED));
                            _simulation->remember(IS_LOGGED_IN, true);
                            dispatchEvent(Event(LOGGED_IN));
                        }));
}

void SimulatedSocial::logOut() {
    _simulation->record("facebook.logOut");
    _simulation->remember(IS_LOGGED_IN, false);
    EventLoop::current().post(weakly([this] { dispatchEvent(Event(LOGGED_OUT)); }));
}

bool SimulatedSocial::isLoggedIn() const {
    return _simulation->recall(IS_LOGGED_IN).booleanOr(false);
}

std::optional<std::string> SimulatedSocial::accessToken() const {
    return isLoggedIn() ? std::optional(_accessToken) : std::nullopt;
}

void SimulatedSocial::requestMyProfile(ProfileListener listener) {
    _simulation->answer(Simulation::Request::FACEBOOK_PROFILE, weakly([this, listener](Outcome outcome) {
                            if (outcome == Outcome::FAILURE || !isLoggedIn())
                                return listener(Value());
                            Value::List users;
                            if (outcome == Outcome::SUCCESS)
                                users.emplace_back(Value::Map{{"id", _simulation->lastingId(USER_ID)}});
                            listener(users);
                        }));
}

} // namespace platform
