/*
 * Maps a link command to a provider, lets that provider phrase an inquiry, sends it over HTTP and
 * reduces the answer to an outside account or nothing. Only providers with settings enter the map,
 * so a command for one that is not set up ends at once with nothing. The count of open inquiries
 * rises before a request is sent and falls when its answer comes, which bounds how many run
 * together.
 */
#include "server/links/LinkChecker.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"
#include "server/Now.h"
#include "server/links/FacebookProvider.h"
#include "server/links/GameCenterProvider.h"
#include "server/links/GoogleProvider.h"

namespace server {

using platform::HttpResponse;

namespace {

// The names under which links are stored.
constexpr const char* GOOGLE = "google";
constexpr const char* FACEBOOK = "facebook";
constexpr const char* GAME_CENTER = "game_center";

const std::map<std::string, std::string> PROVIDER_OF_COMMAND = {
    {"link_google", GOOGLE}, {"link_fb", FACEBOOK}, {"link_game_center", GAME_CENTER}};

// The client waits for 10 s.
constexpr double TIMEOUT_MS = 8000;
// Token descriptions and certificates are a few kilobytes.
constexpr std::size_t MAX_ANSWER_SIZE = 64 * 1024;
// Each holds a socket, which a provider that stalls must not take away from the players.
constexpr int MAX_OPEN_INQUIRIES = 256;

// A failed request, a judge that refuses, an empty subject and an answer that makes the judge
// throw a platform Error all end in nothing, so the caller cannot tell them apart.
std::optional<OutsideAccount> verdict(const std::string& provider, const Inquiry& inquiry,
                                      const HttpResponse& response) {
    if (!response.error.empty())
        platform::trace("[server] No answer from {}: {}", provider, response.error);
    try {
        const auto subject = response.isSuccess() ? inquiry.judge(response.body) : std::nullopt;
        if (subject && !subject->empty())
            return OutsideAccount{provider, *subject};
    } catch (const platform::Error&) {
        platform::trace("[server] The answer from {} makes no sense", provider);
    }
    return std::nullopt;
}

} // namespace

LinkChecker::LinkChecker(const LinkSettings& settings) {
    if (settings.google)
        _providers[GOOGLE] = std::make_unique<GoogleProvider>(*settings.google);
    if (settings.facebook)
        _providers[FACEBOOK] = std::make_unique<FacebookProvider>(*settings.facebook);
    if (settings.gameCenter)
        _providers[GAME_CENTER] = std::make_unique<GameCenterProvider>(*settings.gameCenter);
}

bool LinkChecker::isLinkCommand(const std::string& command) {
    return PROVIDER_OF_COMMAND.contains(command);
}

void LinkChecker::check(const std::string& command, const platform::Value& params, const Callback& done) {
    // The table's at throws std::out_of_range for a command it does not hold, so callers have to
    // ask isLinkCommand first.
    const auto provider = _providers.find(PROVIDER_OF_COMMAND.at(command));
    if (provider == _providers.end() || _openInquiries >= MAX_OPEN_INQUIRIES)
        return done(std::nullopt);
    auto inquiry = provider->second->inquire(params, now());
    if (!inquiry)
        return done(std::nullopt);
    ask(provider->first, std::move(*inquiry), done);
}

void LinkChecker::ask(const std::string& provider, Inquiry inquiry, const Callback& done) {
    inquiry.request.timeoutMs = TIMEOUT_MS;
    inquiry.request.maxBodySize = MAX_ANSWER_SIZE;
    ++_openInquiries;
    _http.send(inquiry.request, [=, this](const HttpResponse& response) {
        // Counted down before the callback runs, so that a check started from within it finds the
        // place free.
        --_openInquiries;
        done(verdict(provider, inquiry, response));
    });
}

} // namespace server
