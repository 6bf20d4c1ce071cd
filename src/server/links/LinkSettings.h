#pragma once

#include <optional>
#include <string>
#include <vector>

namespace server {

struct GoogleSettings {
    std::string clientId;
    std::string tokenInfoUrl;
};

struct FacebookSettings {
    std::string appId;
    std::string appSecret;
    std::string debugTokenUrl;
};

struct GameCenterSettings {
    std::string bundleId;
    // Where certificates may be fetched from, each with its ":port" unless that is the usual one.
    std::vector<std::string> certificateHosts;
    // A PEM file of the authorities that issue those certificates.
    std::string authorityFile;
    // A PEM file of the authorities behind those hosts' HTTPS; empty for the system's.
    std::string httpsAuthorityFile;
};

// How the server checks links with each provider. One that is not set up refuses every link.
struct LinkSettings {
    std::optional<GoogleSettings> google;
    std::optional<FacebookSettings> facebook;
    std::optional<GameCenterSettings> gameCenter;

    // Reads a settings file (see docs/server.md). Throws an Error that says what is wrong with it, and never
    // quotes it.
    static LinkSettings load(const std::string& path);
};

} // namespace server
