/*
 * Tests how players get, keep and change their identity, mostly through real client connections to
 * a running server. A client identifies with a wished name and perhaps a token; the server answers
 * with the name, token and avatar that hold from then on. The tests follow that answer through
 * restarts, refused and accepted changes, and look into the database and the trace for what must
 * not be there.
 */
#include "server/Accounts.h"

#include "ServerFixture.h"
#include "names/PlayerNames.h"
#include "platform/runtime/Random.h"
#include "platform/storage/Files.h"
#include "server/store/Database.h"

#include <set>

namespace server {
namespace {

using AccountsTest = ServerFixture;

// The restart shows that the identity is stored and not just held in memory. The token outweighs
// the wish for "Bob", and a second identification without a token changes nothing.
TEST_F(AccountsTest, TheTokenAloneSaysWhoAPlayerIs) {
    TestClient& ann = signIn("Ann");
    signIn("Bob");
    ASSERT_EQ(ann.name(), "Ann");
    change(ann, "Ann", "female_avatar_7");
    server->stop();
    server->start();

    const Value expected =
        Value::Map{{"player_id", "Ann"}, {"token", ann.token()}, {"avatar_key", "female_avatar_7"}};
    TestClient& returning = connect();
    EXPECT_EQ(returning.identify("Bob", ann.token()), expected);
    EXPECT_EQ(returning.identify("Cyd"), expected) << "a connection keeps its first identity";
}

// Eight wishes with three tokens each make 24 strangers, who must all get different guest names.
// The stored hash is among the tokens because knowing it must not be enough to sign in as Ann.
TEST_F(AccountsTest, WithoutAKnownTokenNobodyGetsANameThatHeMayNotHave) {
    const TestClient& ann = signIn("Ann");
    const std::string storedHash = server->query("SELECT hash FROM tokens");
    std::set<std::string> names{"Ann"};
    for (const std::string wish :
         {"Ann", "aNN", "admin", "Bot1", "Al", "A b c", "", "x'); DROP TABLE tokens;--"}) {
        for (const std::string& token : {std::string(), std::string("' OR 1=1 --"), storedHash}) {
            const TestClient& stranger = signIn(wish, token);
            EXPECT_TRUE(stranger.name().starts_with("Guest") && names::isWellFormed(stranger.name())) << wish;
            EXPECT_TRUE(names.insert(stranger.name()).second);
            EXPECT_NE(stranger.token(), token);
            EXPECT_NE(stranger.token(), ann.token());
        }
    }
}

// The same seed before each round makes the generator start from the same proposal, so from the
// second round on a new name comes only from avoiding the taken ones.
TEST_F(AccountsTest, GeneratedNamesStepAsideForThoseThatAreTaken) {
    Database database(":memory:", 0);
    Accounts accounts(database);
    std::set<std::string> names;
    for (int i = 0; i < 12; ++i) {
        platform::Random::shared().seed(7);
        const std::string name = accounts.byId(accounts.identify("", "").account).name;
        EXPECT_TRUE(names::isWellFormed(name) && names.insert(name).second) << name;
    }
}

TEST_F(AccountsTest, TokensAreLongAndReachNeitherTheDatabaseNorTheTrace) {
    const std::string token = signIn("Ann").token();
    // The byte C1 is never used in MessagePack, so this frame cannot be decoded, and a trace that
    // quoted it would reveal the token.
    signIn("Ann", token).sendBytes(wirrel::frame("\xC1" + token));
    loop.settle();
    server->stop();

    EXPECT_GE(token.size(), 64u);
    const std::string database = platform::files::read(server->databaseFile());
    // Finding the name proves that the file holds the account; without that, the missing token
    // would prove nothing.
    EXPECT_NE(database.find("Ann"), std::string::npos);
    EXPECT_EQ(database.find(token), std::string::npos);
    EXPECT_FALSE(trace.contains(token));
}

TEST_F(AccountsTest, ARefusedChangeAnswersWithTheOldIdentity) {
    signIn("Bob");
    TestClient& ann = signIn("Ann");
    const Value refusal = Value::Map{{"success", false}, {"player_id", "Ann"}, {"avatar_key", "default"}};
    for (const Value& name :
         Value::List{"Bob", "BOB", "support", "Al", "Ann Lee", "Elevenchars", nullptr, 12345})
        EXPECT_EQ(change(ann, name, "male_avatar_3"), refusal) << name.toText();
    // Here the name is acceptable and the avatar is not. The answer still says "Ann", so a change
    // is taken whole or not at all.
    EXPECT_EQ(change(ann, "Annie", "../../etc/passwd"), refusal);
}

TEST_F(AccountsTest, AChangeTakesTheNewNameAndFreesTheOld) {
    TestClient& ann = signIn("Ann");
    // Ann may change the case of her own name, although "BOB" was refused to her while Bob had
    // his.
    EXPECT_EQ(change(ann, "ANN")["player_id"], Value("ANN"));
    EXPECT_EQ(
        change(ann, "Annie", "female_avatar_50"),
        Value(Value::Map{{"success", true}, {"player_id", "Annie"}, {"avatar_key", "female_avatar_50"}}));
    EXPECT_EQ(signIn("Ann").name(), "Ann");

    // The number 5 is not a name and is left out of the answer, while an unknown name gets the
    // default avatar.
    const Value avatars = ann.request(
        "avatars", Value::Map{{"player_ids", Value::List{"Annie", "Nobody", "Bot1", 5}}})["avatars"];
    EXPECT_EQ(avatars, Value(Value::Map{
                           {"Annie", "female_avatar_50"}, {"Nobody", "default"}, {"Bot1", "male_avatar_2"}}));
}

} // namespace
} // namespace server
