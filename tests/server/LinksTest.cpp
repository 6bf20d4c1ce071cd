#include "ServerFixture.h"
#include "platform/codecs/Encoding.h"
#include "server/Now.h"
#include "support/ProviderStandIns.h"

#include <cmath>

namespace server {
namespace {

using support::ProviderStandIns;
using support::SigningKey;

class LinksTest : public ServerFixture {
protected:
    struct Link {
        std::string command;
        Value::Map params;
    };

    LinksTest() {
        replaceServer({.links = providers.settings()});
        // The ampersand separates parameters in a query string, so a token put there without
        // escaping would arrive as "good" and be unknown.
        providers.addGoogleToken("good&token", {.user = "42"});
        providers.addFacebookToken("good&token", {.user = "42"});
    }

    static Link google(const std::string& token) { return {"link_google", {{"google_auth_token", token}}}; }

    static Link facebook(const std::string& token, const std::string& user = "42") {
        return {"link_fb", {{"fb_id", user}, {"fb_auth_token", token}}};
    }

    Link gameCenter(const SigningKey& signer, const std::string& url, double secondsAgo = 0) const {
        return {"link_game_center", providers.signIdentity("42", signer, url, secondsAgo)};
    }

    // The field changes after the signing, so the signature still belongs to the old value.
    Link gameCenterWith(const std::string& field, Value value) const {
        Link link = gameCenter(key, keyUrl);
        link.params.set(field, std::move(value));
        return link;
    }

    std::vector<Link> goodLinks() const {
        return {google("good&token"), facebook("good&token"), gameCenter(key, keyUrl)};
    }

    static Value answer(bool success, const TestClient& player) {
        return Value::Map{{"success", success},
                          {"player_id", player.name()},
                          {"token", player.token()},
                          {"avatar_key", "default"}};
    }

    // The count covers the whole table, so no link may have succeeded on this server before.
    // Searching the trace for the bare "good" also finds a token that was escaped or cut at the
    // ampersand.
    void expectRefused(const std::vector<Link>& links) {
        TestClient& player = signIn("");
        for (const Link& link : links)
            EXPECT_EQ(player.request(link.command, link.params), answer(false, player))
                << Value(link.params).toText();
        EXPECT_EQ(server->query("SELECT count(*) FROM links"), "0");
        EXPECT_FALSE(trace.contains("good") || trace.contains(ProviderStandIns::FACEBOOK_APP_SECRET));
    }

    ProviderStandIns providers;
    const SigningKey key{"signer", support::TEST_KEY_BITS};
    // Members are initialized in the order of their declaration, so the providers and the key must
    // stay above what is made from them.
    const std::string certificate = providers.authority().issueCertificate(key.publicKey());
    const std::string keyUrl = providers.publish(certificate);
};

TEST_F(LinksTest, AnOutsideAccountLeadsBackToItsPlayerOnANewDevice) {
    // The same user id with another provider is somebody else.
    for (const Link& link : goodLinks()) {
        SCOPED_TRACE(link.command);
        TestClient& owner = signIn("");
        // In the second round Google's 42 already has an owner. If the id alone counted,
        // Facebook's 42 would bring back that player instead of this one.
        EXPECT_EQ(owner.request(link.command, link.params), answer(true, owner));
        EXPECT_EQ(owner.request(link.command, link.params), answer(true, owner));

        const Value moved = signIn("").request(link.command, link.params);
        EXPECT_EQ(moved["success"], Value(true));
        EXPECT_EQ(moved["player_id"], Value(owner.name()));
        EXPECT_EQ(signIn("", moved["token"].asText()).name(), owner.name());
        EXPECT_EQ(again(owner).name(), owner.name());
    }
}

TEST_F(LinksTest, RefusesExpiredForeignAndForgedAccessTokens) {
    for (const auto add : {&ProviderStandIns::addGoogleToken, &ProviderStandIns::addFacebookToken}) {
        (providers.*add)("expired", {.user = "42", .isExpired = true});
        (providers.*add)("foreign", {.user = "42", .issuedTo = "another-app"});
        (providers.*add)("nobodys", {.user = ""});
    }
    for (const char* token : {"expired", "foreign", "nobodys", "forged", ""})
        expectRefused({google(token), facebook(token)});
    // A good token of user 42 does not vouch for 43. In the second link the claimed id and the
    // token's user are both empty, so a mere comparison would let it pass.
    expectRefused({facebook("good&token", "43"), facebook("nobodys", "")});
}

TEST_F(LinksTest, RefusesExpiredForeignAndForgedSignatures) {
    const SigningKey forger("authority", support::TEST_KEY_BITS);
    const std::string expired = providers.authority().issueCertificate(key.publicKey(), now() - 1);
    // The timestamp that is off by a millisecond is recent enough, so only the signature can give
    // it away. Comparisons with NAN are false, so a check that asks only whether the age is too
    // great would accept it.
    expectRefused({
        gameCenter(key, keyUrl, 601),
        gameCenter(key, keyUrl, -601),
        gameCenter(key, providers.publish(expired, "/expired")),
        gameCenter(forger, keyUrl),
        gameCenter(forger, providers.publish(forger.ownCertificate(), "/self-signed")),
        gameCenter(key, providers.publish(forger.issueCertificate(key.publicKey()), "/wrong-issuer")),
        gameCenter(key, providers.publish("no certificate", "/garbage")),
        {"link_game_center", ProviderStandIns("com.example.other").signIdentity("42", key, keyUrl)},
        gameCenterWith("game_center_id", "43"),
        gameCenterWith("salt", "b3RoZXI="),
        gameCenterWith("signature", "not base64!"),
        gameCenterWith("timestamp", now() * 1000 - 1),
        gameCenterWith("timestamp", NAN),
    });
}

TEST_F(LinksTest, FetchesCertificatesOnlyOverHttpsFromAllowedHosts) {
    support::LoopbackServer elsewhere([](support::LoopbackServer::Peer& peer) { peer.close(); });
    const std::string other = "127.0.0.1:" + std::to_string(elsewhere.port());
    const std::string allowed = providers.settings().gameCenter->certificateHosts[0];
    // The allowed host also appears as the user name before the @ and inside the path, where a
    // search for its name would find it although the connection goes elsewhere.
    for (const std::string& url :
         {"https://" + other + "/key.cer", "https://" + allowed + "@" + other + "/key.cer",
          "https://" + other + "/https://" + allowed + "/", "http://" + other + "/key.cer"})
        expectRefused({gameCenter(key, url)});
    EXPECT_EQ(elsewhere.peerCount(), 0u);

    LinkSettings settings = providers.settings();
    settings.gameCenter->httpsAuthorityFile.clear();
    replaceServer({.links = settings});
    expectRefused({gameCenter(key, keyUrl)});
}

TEST_F(LinksTest, TakesACertificateInDer) {
    // PEM is the DER form in base64 between two marker lines. The alphabet of base64 has no
    // hyphen, so the first one after the opening line begins the closing line.
    std::string body = certificate.substr(certificate.find('\n'));
    body.resize(body.find('-'));
    std::erase(body, '\n');
    const Link link =
        gameCenter(key, providers.publish(platform::encoding::fromBase64(body).value(), "/der"));
    EXPECT_EQ(signIn("Ann").request(link.command, link.params)["success"], Value(true));
}

TEST_F(LinksTest, AProviderThatFailsOrIsNotSetUpRefuses) {
    for (const char* body : {"", "<html>", "[1]", "{}"}) {
        providers.answerAllWith({.body = body});
        expectRefused(goodLinks());
    }
    replaceServer(
        {.links = {.facebook = {{"app", ProviderStandIns::FACEBOOK_APP_SECRET, "http://127.0.0.1:1/"}}}});
    expectRefused(goodLinks());
}

TEST_F(LinksTest, AProviderThatStallsHoldsUpNobody) {
    std::optional<support::LoopbackServer> silent(std::in_place);
    replaceServer({.links = {.google = {{"client", "http://127.0.0.1:" + std::to_string(silent->port())}}}});
    TestClient& ann = signIn("Ann");
    const Link link = google("good&token");
    ann.send(wirrel::Envelope::request("stalls", link.command, link.params));
    ASSERT_TRUE(loop.waitFor([&] { return silent->peerCount() == 1; }));

    // The provider is still silent and the count below stays at 1, so this refusal comes without a
    // second connection.
    EXPECT_EQ(ann.request(link.command, link.params), answer(false, ann));
    EXPECT_EQ(signIn("Bob").name(), "Bob");
    EXPECT_EQ(silent->peerCount(), 1u);
    // She leaves before the provider goes, so its failure arrives when she is no longer there to
    // be answered.
    ann.close();
    loop.settle();
    silent.reset();
    EXPECT_TRUE(loop.waitFor([&] { return trace.contains("No answer from google"); }));
}

} // namespace
} // namespace server
