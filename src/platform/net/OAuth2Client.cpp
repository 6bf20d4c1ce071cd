#include "platform/net/OAuth2Client.h"

#include "platform/codecs/Crypto.h"
#include "platform/codecs/Json.h"
#include "platform/net/UserAgent.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Trace.h"

#include <algorithm>

namespace platform {
namespace {

using encoding::fieldOf;
using Result = OAuth2Client::Result;

constexpr std::size_t RANDOM_BYTES = 32;
constexpr std::size_t MAX_ANSWER_SIZE = 64 * 1024;

std::string randomText() {
    return encoding::toBase64Url(crypto::randomBytes(RANDOM_BYTES));
}

// The client's own errors have a message and no code.
Result failure(std::string message) {
    return {.errorMessage = std::move(message)};
}

Value parseOrNull(const std::string& text) {
    try {
        return json::decode(text);
    } catch (const Error&) {
        return {};
    }
}

Result readTokenAnswer(const HttpResponse& response) {
    if (!response.error.empty())
        return failure(response.error);
    const Value answer = parseOrNull(response.body);
    if (std::string code = answer["error"].textOr(""); !code.empty())
        return {std::move(code), answer["error_description"].textOr("")};
    if (std::string token = answer["access_token"].textOr(""); response.isSuccess() && !token.empty())
        return {.accessToken = std::move(token)};
    return failure(fmt::format("The token endpoint sent no token (status {}).", response.status));
}

// What a server says may quote the request, so only a plain word of it is traced.
std::string_view describe(const Result& error) {
    if (error.errorCode.empty())
        return error.errorMessage;
    const auto isPlain = [](char letter) { return letter == '_' || (letter >= 'a' && letter <= 'z'); };
    return std::ranges::all_of(error.errorCode, isPlain) ? std::string_view(error.errorCode) : "refused";
}

} // namespace

void OAuth2Client::requestAccessToken(Grant grant, UserAgent& agent, Callback callback) {
    _grant = std::move(grant);
    _callback = std::move(callback);
    try {
        authorize(agent);
    } catch (const Error& error) {
        finish(failure(error.message()));
    }
}

void OAuth2Client::authorize(UserAgent& agent) {
    if (_grant.clientId.empty())
        throw Error("No client id is configured.");
    _state = randomText();
    _codeVerifier = randomText();

    const auto handler = [weak = std::weak_ptr(sharedAs<OAuth2Client>())](const encoding::Fields& query) {
        const auto self = weak.lock();
        return self && !self->isDisposed() && self->takeRedirect(query);
    };
    _grant.redirectUri = agent.watchRedirects(_grant.redirectUri, handler);
    agent.loadUrl(_server.authEndpoint + "?" +
                  encoding::toQuery({{"response_type", "code"},
                                     {"client_id", _grant.clientId},
                                     {"redirect_uri", _grant.redirectUri},
                                     {"scope", _grant.scope},
                                     {"state", _state},
                                     {"code_challenge", encoding::toBase64Url(crypto::sha256(_codeVerifier))},
                                     {"code_challenge_method", "S256"}}));
}

bool OAuth2Client::takeRedirect(const encoding::Fields& query) {
    if (_state.empty() || fieldOf(query, "state") != _state)
        return false;
    _state.clear();

    const std::string error = fieldOf(query, "error").value_or("");
    const std::string code = fieldOf(query, "code").value_or("");
    if (!error.empty())
        finish({error, fieldOf(query, "error_description").value_or("")});
    else if (code.empty())
        finish(failure("The redirect has no code."));
    else
        exchange(code);
    return true;
}

void OAuth2Client::exchange(const std::string& code) {
    const HttpRequest request{.url = _server.tokenEndpoint,
                              .form = encoding::Fields{{"grant_type", "authorization_code"},
                                                       {"code", code},
                                                       {"redirect_uri", _grant.redirectUri},
                                                       {"client_id", _grant.clientId},
                                                       {"client_secret", _grant.clientSecret},
                                                       {"code_verifier", _codeVerifier}},
                              .headers = {"Accept: application/json"},
                              .timeoutMs = _server.timeoutMs,
                              .maxBodySize = MAX_ANSWER_SIZE};
    _http.send(request, weakly([this](const HttpResponse& response) { finish(readTokenAnswer(response)); }));
}

void OAuth2Client::finish(Result result) {
    _state.clear();
    if (result.isError())
        trace("[oauth2] Error: {}", describe(result));
    EventLoop::current().post(weakly([this, result = std::move(result)] { _callback(result); }));
}

} // namespace platform
