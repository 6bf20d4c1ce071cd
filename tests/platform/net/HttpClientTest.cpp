/*
 * Runs the HTTP client against a local server whose answers depend on the path. A request is sent,
 * the loop is turned until the callback has stored the response, and the response is then
 * compared. Failures arrive the same way, as status 0 with an error text, so callers need no
 * second path.
 */
#include "platform/net/HttpClient.h"

#include "support/LocalHttpServer.h"
#include "support/TestLoop.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using support::LocalHttpServer;

// An empty optional leaves the request unanswered. Paths other than the two special ones echo the
// method and the field "word", which shows what really reached the server.
std::optional<LocalHttpServer::Response> serve(const LocalHttpServer::Request& request) {
    if (request.path == "/silent")
        return std::nullopt;
    if (request.path == "/moved")
        return LocalHttpServer::Response{302, "", {"Location: /"}};
    return LocalHttpServer::Response{200, request.method + " " + request.field("word")};
}

struct HttpClientTest : testing::Test {
    // Turns the asynchronous call into a blocking one. The callback writes to a local variable, so
    // the wait has to end before the return. The check before the wait shows that send() never
    // answers from inside itself.
    HttpResponse fetch(const HttpRequest& request) {
        std::optional<HttpResponse> answer;
        client->send(request, [&](const HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer);
        loop.waitFor([&] { return answer.has_value(); });
        return answer.value();
    }

    support::TestLoop loop;
    LocalHttpServer server{serve};
    // Optional, so that a callback can destroy the client. Declared last, it is destroyed before
    // the loop and the server it works with.
    std::optional<HttpClient> client{std::in_place};
};

TEST_F(HttpClientTest, GetsAndPostsWhileAnotherRequestHangs) {
    // The long timeout keeps this request pending while the others finish, and its callback fails
    // the test if it is ever called.
    client->send({.url = server.url("/silent"), .timeoutMs = 60'000},
                 [](const HttpResponse&) { ADD_FAILURE(); });

    EXPECT_EQ(fetch({.url = server.url("/?word=hi")}).body, "GET hi");
    EXPECT_EQ(fetch({.url = server.url(), .form = {{{"word", "a&b"}}}}).body, "POST a&b");
    // A followed redirect would end at "/" with status 200, so 302 shows that the client hands
    // redirects to its caller.
    EXPECT_EQ(fetch({.url = server.url("/moved")}).status, 302);
}

TEST_F(HttpClientTest, FailsWithoutQuotingTheRequest) {
    const HttpRequest requests[] = {
        {.url = server.url("/silent?secret"), .timeoutMs = 20},
        {.url = server.url("/?word=secret"), .maxBodySize = 9},
        {.url = server.url(), .headers = {"A: secret\r\nB: smuggled"}},
        {.url = "http://127.0.0.1:1/?secret"},
        {.url = "file:///dev/null?secret"},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse response = fetch(request);
        EXPECT_EQ(response.status, 0) << request.url;
        EXPECT_NE(response.error, "");
        EXPECT_EQ(response.error.find("secret"), std::string::npos);
    }
}

TEST_F(HttpClientTest, ChecksTheCertificateAndTheHostName) {
    const LocalHttpServer secure(serve, LocalHttpServer::Scheme::HTTPS);
    // Same server and port under another name. With the right authority file given, only the host
    // name can make this request fail.
    const std::string byAnotherName = "https://localhost:" + std::to_string(secure.port());

    EXPECT_TRUE(fetch({.url = secure.url(), .authorityFile = secure.authorityFile()}).isSuccess());
    EXPECT_EQ(fetch({.url = secure.url()}).status, 0);
    EXPECT_EQ(fetch({.url = byAnotherName, .authorityFile = secure.authorityFile()}).status, 0);
    // The two refused connections never got as far as sending a request.
    EXPECT_EQ(secure.requests().size(), 1);
}

TEST_F(HttpClientTest, MayBeDestroyedByItsOwnCallback) {
    int answers = 0;
    for (int count = 0; count < 3; ++count)
        client->send(
            {.url = server.url()},
            [&](const HttpResponse&) {
                ++answers;
                // Destroys the client while it is calling back, with two requests still open.
                // Those must stay unanswered, and settling the loop gives a late answer the chance
                // to show up in the count.
                client.reset();
            });
    ASSERT_TRUE(loop.waitFor([&] { return !client; }));
    loop.settle();
    EXPECT_EQ(answers, 1);
}

} // namespace
} // namespace platform
