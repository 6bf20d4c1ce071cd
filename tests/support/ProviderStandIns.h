#pragma once

#include "platform/codecs/SigningKey.h"
#include "platform/runtime/Value.h"
#include "server/links/LinkSettings.h"
#include "support/LocalHttpServer.h"

namespace support {

using platform::SigningKey;

// Quick to make, and the keys of a test guard nothing.
constexpr std::size_t TEST_KEY_BITS = 1024;

// Google, Facebook and Game Center as the game server sees them, on loopback:
//
//   ProviderStandIns providers;
//   TestServer server({.links = providers.settings()});
//
// They answer through another thread, so wait for a link with TestLoop::waitFor.
class ProviderStandIns {
public:
    static constexpr const char* GOOGLE_CLIENT_ID = "our-google-client";
    static constexpr const char* FACEBOOK_APP_ID = "our-facebook-app";
    static constexpr const char* FACEBOOK_APP_SECRET = "our-facebook-secret";

    // What a provider knows of an access token.
    struct Token {
        std::string user;
        // The client or app that it was issued to; empty for ours.
        std::string issuedTo = {};
        bool isExpired = false;
    };

    explicit ProviderStandIns(std::string bundleId = "com.example.hearts");

    server::LinkSettings settings() const;

    void addGoogleToken(const std::string& token, Token facts) { _googleTokens[token] = std::move(facts); }
    void addFacebookToken(const std::string& token, Token facts) {
        _facebookTokens[token] = std::move(facts);
    }

    // The authority that the settings trust for Game Center.
    const SigningKey& authority() const { return _authority; }
    // Serves the bytes on the allowed host, and returns their address. To have a key believed:
    // publish(authority().issueCertificate(publicKeyPem)).
    std::string publish(std::string certificate, const std::string& path = "/key.cer");

    // The params of a "link_game_center" request, signed with the key at the present time or some seconds
    // ago.
    platform::Value::Map signIdentity(const std::string& player, const SigningKey& key,
                                      const std::string& url, double secondsAgo = 0) const;

    // The next requests get this, whatever they ask.
    void answerAllWith(LocalHttpServer::Response response) { _forcedResponse = std::move(response); }

private:
    LocalHttpServer::Response answer(const LocalHttpServer::Request& request) const;
    LocalHttpServer::Response describeGoogleToken(const LocalHttpServer::Request& request) const;
    LocalHttpServer::Response describeFacebookToken(const LocalHttpServer::Request& request) const;

    std::string _bundleId;
    std::map<std::string, Token> _googleTokens;
    std::map<std::string, Token> _facebookTokens;
    std::map<std::string, std::string> _certificates;
    std::optional<LocalHttpServer::Response> _forcedResponse;
    SigningKey _authority{"authority", TEST_KEY_BITS};
    TempDirectory _directory;
    LocalHttpServer _tokenHost;
    LocalHttpServer _certificateHost;
};

} // namespace support
