/*
 * Plays the whole authorization code flow in one process. The fixture stands in for the browser:
 * the client asks it to listen for redirects and to load the login page, which it passes to a
 * local authorization server. The test then grants, denies or forges a redirect, the listener
 * hands it to the client, and the client exchanges the code for a token. Every outcome ends up in
 * the results list, so start() has to come before result().
 */
#include "platform/net/OAuth2Client.h"

#include "platform/net/RedirectListener.h"
#include "platform/net/TcpSocket.h"
#include "support/AuthorizationServer.h"
#include "support/TraceLog.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using support::AuthorizationServer;
using Response = support::LocalHttpServer::Response;

struct OAuth2ClientTest : testing::Test, UserAgent {
    std::string watchRedirects(const std::string& redirectUri, RedirectHandler handler) override {
        // A new listener replaces that of the previous run. The address returned is the listener's
        // own, which carries the port, while the one in the grant has none.
        listener = std::make_unique<RedirectListener>(redirectUri, std::move(handler));
        return listener->uri();
    }
    void loadUrl(const std::string& url) override { server.open(url); }

    // Begins a fresh run, dropping the results and the client of the last one. Even a request that
    // cannot work must not report before requestAccessToken() has returned, which the final check
    // holds for every test.
    void start(double timeoutMs = 30'000) {
        results.clear();
        client = std::make_shared<OAuth2Client>(
            OAuth2Client::Server{server.authEndpoint(), server.tokenEndpoint(), timeoutMs});
        client->requestAccessToken(grant, *this, [this](const auto& result) { results.push_back(result); });
        EXPECT_TRUE(results.empty());
    }

    // Waits for the first result, then settles the loop so that a surplus one would be noticed.
    // The list is kept, so this may be called again for the same run.
    OAuth2Client::Result result() {
        loop.waitFor([this] { return !results.empty(); });
        loop.settle();
        EXPECT_EQ(results.size(), 1);
        return results.at(0);
    }

    support::TestLoop loop;
    support::TraceLog traceLog;
    AuthorizationServer server{loop};
    OAuth2Client::Grant grant{AuthorizationServer::CLIENT_ID, AuthorizationServer::CLIENT_SECRET,
                              "http://127.0.0.1", "a b"};
    std::unique_ptr<RedirectListener> listener;
    std::shared_ptr<OAuth2Client> client;
    std::vector<OAuth2Client::Result> results;
};

TEST_F(OAuth2ClientTest, TakesOnlyTheFirstRedirectWithItsOwnState) {
    start();
    // Each run has its own state. The one remembered here belongs to the abandoned run and must
    // not end the second, not even with an error.
    const std::string earlierState = server.requested("state");
    start();
    EXPECT_EQ(server.forge(), 400);
    EXPECT_EQ(server.redirect({{"code", "x"}}), 400);
    EXPECT_EQ(server.redirect({{"error", "access_denied"}, {"state", earlierState}}), 400);
    EXPECT_TRUE(results.empty());

    EXPECT_EQ(server.grant(), 200);
    // The first redirect with the right state used up the run. A repeat gets 400 and starts no
    // second exchange.
    EXPECT_EQ(server.grant(), 400);
    EXPECT_EQ(server.redirect({{"code", "x"}, {"state", ""}}), 400);
    EXPECT_EQ(result().accessToken, AuthorizationServer::ACCESS_TOKEN);
    EXPECT_FALSE(result().isError());
    EXPECT_EQ(server.exchangeCount(), 1);
    EXPECT_TRUE(traceLog.lines().empty());
}

TEST_F(OAuth2ClientTest, IsNotHeldUpByOtherConnections) {
    start();
    // The port is whatever follows the last colon of the listener's address.
    const int port = std::stoi(listener->uri().substr(listener->uri().rfind(':') + 1));
    int ended = 0;
    // Counts both ways a connection can end, closed by the other side or failed.
    const TcpSocket::Handlers handlers{[] {}, [](auto) {}, [&] { ++ended; }, [&](auto&) { ++ended; }};
    TcpSocket silent("127.0.0.1", port, 1000, handlers);
    TcpSocket endless("127.0.0.1", port, 1000, handlers);
    loop.settle();
    // Sends 100,000 bytes that never form a request line. The listener has to cut this connection
    // off, while the silent one stays open, hence a count of exactly one.
    endless.send(std::string(100'000, 'x'));
    ASSERT_TRUE(loop.waitFor([&] { return ended == 1; }));

    server.grant();
    EXPECT_FALSE(result().isError());
    // The silent connection is ended only as the clock moves on, after the login has already
    // succeeded.
    EXPECT_TRUE(loop.advanceUntil([&] { return ended == 2; }));
}

TEST_F(OAuth2ClientTest, EveryBadAnswerOfTheTokenEndpointIsAnError) {
    const std::optional<Response> answers[] = {
        Response{400, R"({"error": "invalid_grant", "error_description": "the_secret_of_the_client"})"},
        Response{400, R"({"error": "Unknown: the_secret_of_the_client"})"},
        Response{500, R"({"access_token": "the-access-token"})"},
        Response{200, "<html>the-access-token"},
        Response{200, R"({"access_token": 5})"},
        Response{200, R"({"access_token": ""})"},
        Response{200, "[]"},
        std::nullopt,
    };
    for (const auto& answer : answers) {
        server.answerExchangesWith([&answer](const auto&) { return answer; });
        // The empty answer stalls the exchange, so that run gets a short timeout to end on. The
        // others have time to spare.
        start(answer ? 30'000 : 50);
        server.grant();
        EXPECT_TRUE(result().isError() && result().accessToken.empty())
            << (answer ? answer->body : "stalled");
    }
    // Some answers carry secrets in their error text or body, and none of that may reach the trace
    // log.
    EXPECT_FALSE(traceLog.contains(AuthorizationServer::CLIENT_SECRET));
    EXPECT_FALSE(traceLog.contains(AuthorizationServer::ACCESS_TOKEN));
}

TEST_F(OAuth2ClientTest, FailsWithoutAnExchangeWhenThereIsNoCodeToBeHad) {
    start();
    server.deny();
    EXPECT_EQ(result().errorCode, "access_denied");

    start();
    // The state is right, but there is neither a code nor an error, so nothing could be exchanged.
    server.redirect({{"state", server.requested("state")}});
    EXPECT_TRUE(result().isError());

    // This address would listen on every network interface. It is refused through the usual
    // result, not by an exception.
    grant.redirectUri = "http://0.0.0.0";
    start();
    EXPECT_EQ(result().errorMessage, "The redirect address is not the loopback host.");
    EXPECT_EQ(server.exchangeCount(), 0);
}

} // namespace
} // namespace platform
