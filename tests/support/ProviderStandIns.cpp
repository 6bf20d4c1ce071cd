/*
 * Imitates the token checks of Google and Facebook over HTTP and Game Center's certificate host
 * over HTTPS, from tables that the test fills. Both hosts pass their requests to answer(), which
 * chooses by path alone. settings() points the game server at them, and signIdentity() makes
 * signed identities to go with the certificates that publish() serves.
 */
#include "support/ProviderStandIns.h"

#include "platform/codecs/Json.h"
#include "server/Now.h"

#include <fmt/core.h>

namespace support {

using platform::Value;
using Request = LocalHttpServer::Request;
using Response = LocalHttpServer::Response;

namespace {

constexpr int BAD_REQUEST = 400;
constexpr int NOT_FOUND = 404;
constexpr double HOUR = 3600;

Response jsonResponse(const Value::Map& body) {
    return {.body = platform::json::encode(body)};
}

} // namespace

// Both handlers capture this and read the tables. The hosts are the last members, so they are
// constructed after the tables and destroyed before them.
ProviderStandIns::ProviderStandIns(std::string bundleId)
    : _bundleId(std::move(bundleId)),
      _tokenHost([this](const Request& request) { return answer(request); }),
      _certificateHost([this](const Request& request) { return answer(request); },
                       LocalHttpServer::Scheme::HTTPS) {
    _directory.write("authority.pem", _authority.ownCertificate());
}

server::LinkSettings ProviderStandIns::settings() const {
    // Game Center needs two authorities: one vouches for the keys that sign identities, the other
    // for the HTTPS connection over which their certificates are fetched.
    return {.google = {{GOOGLE_CLIENT_ID, _tokenHost.url("/tokeninfo")}},
            .facebook = {{FACEBOOK_APP_ID, FACEBOOK_APP_SECRET, _tokenHost.url("/debug_token")}},
            .gameCenter = {{.bundleId = _bundleId,
                            .certificateHosts = {fmt::format("127.0.0.1:{}", _certificateHost.port())},
                            .authorityFile = _directory.path("authority.pem"),
                            .httpsAuthorityFile = _certificateHost.authorityFile()}}};
}

std::string ProviderStandIns::publish(std::string certificate, const std::string& path) {
    _certificates[path] = std::move(certificate);
    return _certificateHost.url(path);
}

Value::Map ProviderStandIns::signIdentity(const std::string& player, const SigningKey& key,
                                          const std::string& url, double secondsAgo) const {
    // The length is given because the text starts with a zero byte, where a C string would end: 1
    // + 4 + 1 = 6 bytes.
    const std::string salt("\0salt\xff", 6);
    const auto timestamp = static_cast<std::uint64_t>((server::now() - secondsAgo) * 1000);
    // Sixteen hex digits make eight bytes, the most significant first: 1000 ms becomes
    // 00000000000003e8.
    const std::string timestampBytes = *platform::encoding::fromHex(fmt::format("{:016x}", timestamp));
    // The signature covers player, bundle id, timestamp bytes and raw salt, joined without
    // separators. The map carries the salt in Base64 and the timestamp as a number, so a verifier
    // has to convert both back before it checks.
    return {{"game_center_id", player},
            {"public_key_url", url},
            {"salt", platform::encoding::toBase64(salt)},
            {"signature", platform::encoding::toBase64(key.sign(player + _bundleId + timestampBytes + salt))},
            {"timestamp", timestamp},
            {"bundle_id", _bundleId}};
}

Response ProviderStandIns::answer(const Request& request) const {
    if (_forcedResponse)
        return *_forcedResponse;
    if (request.path == "/tokeninfo")
        return describeGoogleToken(request);
    if (request.path == "/debug_token")
        return describeFacebookToken(request);
    // Looked up last, so a certificate published under one of the two paths above is not served.
    if (_certificates.contains(request.path))
        return {.body = _certificates.at(request.path)};
    return {.status = NOT_FOUND};
}

Response ProviderStandIns::describeGoogleToken(const Request& request) const {
    const auto found = _googleTokens.find(request.field("access_token"));
    if (found == _googleTokens.end())
        return {.status = BAD_REQUEST};
    const Token& token = found->second;
    // The expiry is sent as text, an hour ahead or an hour past: with now() at 10000, "13600" or
    // "6400".
    return jsonResponse({{"aud", token.issuedTo.empty() ? GOOGLE_CLIENT_ID : token.issuedTo},
                         {"sub", token.user},
                         {"exp", fmt::format("{:.0f}", server::now() + (token.isExpired ? -HOUR : HOUR))}});
}

Response ProviderStandIns::describeFacebookToken(const Request& request) const {
    // The caller has to identify itself as the app, by id and secret joined with a bar, before any
    // token is looked up.
    if (request.field("access_token") != fmt::format("{}|{}", FACEBOOK_APP_ID, FACEBOOK_APP_SECRET))
        return {.status = BAD_REQUEST};
    const auto found = _facebookTokens.find(request.field("input_token"));
    // An unknown token gets a body that says it is invalid, where the Google side returns 400.
    if (found == _facebookTokens.end())
        return jsonResponse({{"data", Value::Map{{"is_valid", false}}}});
    const Token& token = found->second;
    return jsonResponse(
        {{"data", Value::Map{{"is_valid", !token.isExpired},
                             {"app_id", token.issuedTo.empty() ? FACEBOOK_APP_ID : token.issuedTo},
                             {"user_id", token.user}}}});
}

} // namespace support
