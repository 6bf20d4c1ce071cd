/*
 * Plays both outside parties of a sign-in. Opening the authorization URL stores its fields, a
 * redirect then sends the browser back to the address among them, and the token exchange is
 * checked against the same fields. So the URL has to be opened before either of the other steps
 * can succeed.
 */
#include "support/AuthorizationServer.h"

#include "platform/codecs/Crypto.h"
#include "platform/codecs/Json.h"
#include "platform/runtime/Error.h"

namespace support {

using namespace platform;

// The server looks _exchange up at each request, so a handler put in its place later takes effect
// for the next one.
AuthorizationServer::AuthorizationServer(TestLoop& loop)
    : _loop(loop),
      _exchange([this](const auto& request) { return exchange(request); }),
      _server([this](const auto& request) { return _exchange(request); }) {}

void AuthorizationServer::open(const std::string& url) {
    const std::string start = authEndpoint() + "?";
    if (!url.starts_with(start))
        throw Error("Not an authorization request: " + url);
    _request = encoding::fromQuery(url.substr(start.size()));
}

std::string AuthorizationServer::requested(std::string_view field) const {
    return encoding::fieldOf(_request, field).value_or("");
}

int AuthorizationServer::redirect(const encoding::Fields& query) {
    std::optional<int> status;
    // The slash is added here, so the redirect address has to come without a path or a slash at
    // its end.
    _browser.send(
        {.url = requested("redirect_uri") + "/?" + encoding::toQuery(query)},
        [&status](const HttpResponse& page) { status = page.status; });
    _loop.waitFor([&status] { return status.has_value(); });
    return status.value();
}

LocalHttpServer::Response AuthorizationServer::exchange(const LocalHttpServer::Request& request) const {
    // PKCE: the hash of the verifier sent now must equal the challenge sent when the sign-in
    // began.
    const std::string challenge = encoding::toBase64Url(crypto::sha256(request.field("code_verifier")));
    const bool isClient = requested("client_id") == CLIENT_ID && request.field("client_id") == CLIENT_ID &&
                          request.field("client_secret") == CLIENT_SECRET;
    const bool isGrant = request.method == "POST" && requested("response_type") == "code" &&
                         request.field("grant_type") == "authorization_code" &&
                         request.field("code") == CODE &&
                         request.field("redirect_uri") == requested("redirect_uri");
    const bool isProven =
        requested("code_challenge_method") == "S256" && requested("code_challenge") == challenge;
    if (!isClient || !isGrant || !isProven)
        return {400, R"({"error": "invalid_grant"})"};
    return {.body = json::encode(Value::Map{{"access_token", ACCESS_TOKEN}, {"token_type", "Bearer"}})};
}

} // namespace support
