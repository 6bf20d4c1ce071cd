#pragma once

#include "platform/net/HttpClient.h"
#include "platform/runtime/Disposable.h"

namespace platform {

class UserAgent;

// One run of the authorization-code grant (RFC 6749, section 4.1), with a random state and a PKCE challenge
// (RFC 7636). It traces its errors and nothing else. Disposing or dropping it abandons the run.
class OAuth2Client : public Disposable {
public:
    struct Server {
        std::string authEndpoint;
        std::string tokenEndpoint;
        // For the exchange of the code, in real time. The player may take as long as he likes.
        double timeoutMs = 15'000;
    };

    struct Grant {
        std::string clientId;
        std::string clientSecret;
        std::string redirectUri;
        std::string scope;
    };

    // Either an error or a token; what is absent is empty.
    struct Result {
        std::string errorCode = {};
        std::string errorMessage = {};
        std::string accessToken = {};

        bool isError() const { return !errorCode.empty() || !errorMessage.empty(); }
    };

    using Callback = std::function<void(const Result&)>;

    explicit OAuth2Client(Server server) : _server(std::move(server)) {}

    // The callback runs exactly once, on a later turn of the loop.
    void requestAccessToken(Grant grant, UserAgent& agent, Callback callback);

private:
    void authorize(UserAgent& agent);
    bool takeRedirect(const encoding::Fields& query);
    void exchange(const std::string& code);
    void finish(Result result);

    Server _server;
    Grant _grant;
    Callback _callback;
    // Empty while no redirect is awaited.
    std::string _state;
    std::string _codeVerifier;
    HttpClient _http;
};

} // namespace platform
