#pragma once

#include "platform/net/HttpClient.h"
#include "support/LocalHttpServer.h"
#include "support/TestLoop.h"

namespace support {

// An OAuth 2.0 authorization server on loopback, together with the browser of the person who signs in. It
// hands out its token only for the right client, code, redirect address and PKCE verifier.
class AuthorizationServer {
public:
    static constexpr const char* CLIENT_ID = "our-google-client";
    static constexpr const char* CLIENT_SECRET = "the_secret_of_the_client";
    static constexpr const char* ACCESS_TOKEN = "the-access-token";

    explicit AuthorizationServer(TestLoop& loop);

    std::string authEndpoint() const { return _server.url("/o/oauth2/auth"); }
    std::string tokenEndpoint() const { return _server.url("/o/oauth2/token"); }

    // The browser shows the page of this authorization request.
    void open(const std::string& url);
    std::string requested(std::string_view field) const;

    // These redirect the browser and give the status of the page that it gets; 0 when nothing listens.
    int grant() { return redirect({{"code", CODE}, {"state", requested("state")}}); }
    int deny() { return redirect({{"error", "access_denied"}, {"state", requested("state")}}); }
    int forge() { return redirect({{"code", CODE}, {"state", "guessed"}}); }
    int redirect(const platform::encoding::Fields& query);

    void answerExchangesWith(LocalHttpServer::Handler handler) { _exchange = std::move(handler); }
    std::size_t exchangeCount() const { return _server.requests().size(); }

private:
    static constexpr const char* CODE = "4/a code";

    LocalHttpServer::Response exchange(const LocalHttpServer::Request& request) const;

    TestLoop& _loop;
    platform::encoding::Fields _request;
    LocalHttpServer::Handler _exchange;
    LocalHttpServer _server;
    platform::HttpClient _browser;
};

} // namespace support
