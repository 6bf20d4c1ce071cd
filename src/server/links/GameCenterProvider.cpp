/*
 * Checks a signed Game Center identity in two stages. First inquire turns down claims that are
 * malformed, out of date or for another app, rebuilds the signed message and requests the
 * certificate. Then the judge accepts the player only if the authority vouches for that
 * certificate and its key signed the message.
 */
#include "server/links/GameCenterProvider.h"

#include "platform/runtime/Value.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace server {

using platform::Value;
using platform::encoding::fromBase64;

namespace {

// Always eight bytes, the highest first: 258 gives six zeros, then 1 and 2.
std::string bigEndian(std::uint64_t number) {
    std::string bytes;
    for (int shift = 56; shift >= 0; shift -= 8)
        bytes += static_cast<char>(number >> shift);
    return bytes;
}

} // namespace

GameCenterProvider::GameCenterProvider(GameCenterSettings settings)
    : _settings(std::move(settings)), _authority(_settings.authorityFile) {}

std::optional<Inquiry> GameCenterProvider::inquire(const Value& params, double now) const {
    const std::string player = params["game_center_id"].textOr("");
    const std::string url = params["public_key_url"].textOr("");
    const auto salt = fromBase64(params["salt"].textOr(""));
    const auto signature = fromBase64(params["signature"].textOr(""));
    const double timestampMs = params["timestamp"].numberOr(0);
    // The timestamp is in milliseconds, now in seconds. Times too far ahead are refused like old
    // ones.
    const bool isRecent = std::abs(timestampMs / 1000 - now) <= MAX_AGE_SECONDS;
    if (!salt || !signature || !isRecent || params["bundle_id"] != Value(_settings.bundleId) ||
        !isAllowed(url))
        return std::nullopt;

    // The parts are joined without separators, so their order and the timestamp's width must match
    // what was signed.
    const std::string message =
        player + _settings.bundleId + bigEndian(static_cast<std::uint64_t>(timestampMs)) + *salt;
    // Copies now as well, so the certificate is judged by the time of the inquiry.
    const auto judge = [=, this](const std::string& answer) -> std::optional<std::string> {
        const auto certificate = Certificate::parse(answer);
        if (certificate && _authority.vouchesFor(*certificate, now) &&
            certificate->hasSigned(message, *signature))
            return player;
        return std::nullopt;
    };
    return Inquiry{{.url = url, .authorityFile = _settings.httpsAuthorityFile}, judge};
}

// With the slash after the host, no suffix, port or "user@" can lead anywhere else.
bool GameCenterProvider::isAllowed(const std::string& url) const {
    return std::ranges::any_of(
        _settings.certificateHosts,
        [&url](const std::string& host) { return url.starts_with("https://" + host + "/"); });
}

} // namespace server
