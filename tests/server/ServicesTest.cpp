/*
 * Checks ratings, news, error reports, scores and leaderboards, mostly through the requests that a
 * client makes. Finished games are put straight into the server with addResult, so no game is
 * played, and the tests then compare what the clients get back. Two things hold throughout: the
 * lowest points win, and a player has a rank only from the fifth game on. The number of games in
 * each test is chosen around these.
 */
#include "ServerFixture.h"
#include "server/store/ErrorReportStore.h"
#include "server/store/Rating.h"

#include <cmath>

namespace server {
namespace {

class ServicesTest : public ServerFixture {
protected:
    // The winner gets 0, 1, 2 and so on against a steady 100, so the count must not pass 100: the
    // game after that would be a draw.
    void addWins(int count, const std::string& winner, const std::string& loser) {
        for (int game = 0; game < count; ++game)
            server->addResult({{winner, game}, {loser, 100}});
    }
};

TEST(Rating, EveryPairOfPlayersIsADuel) {
    EXPECT_EQ(rating::afterGame({{1500, 2}, {1500, 2}, {1500, 2}, {1500, 2}}), std::vector<double>(4, 1500));

    // A duel here moves at most 32 / 3 points, and an even one expects half. The first player
    // draws one and wins two: 1500 + 2 * 0.5 * 32 / 3 = 1510.67. The last loses three and drops by
    // 16.
    const auto even = rating::afterGame({{1500, 1}, {1500, 1}, {1500, 3}, {1500, 4}});
    EXPECT_NEAR(even[0], 1510.67, 0.01);
    EXPECT_NEAR(even[1], 1510.67, 0.01);
    EXPECT_NEAR(even[2], 1494.67, 0.01);
    EXPECT_NEAR(even[3], 1484, 0.01);

    // At 400 points below, the expected score is 1 / 11, so each of the three wins brings 10 / 11
    // of 32 / 3. What one player gains the others lose, so the sum stays 5600.
    const auto upset = rating::afterGame({{1100, 1}, {1500, 2}, {1500, 3}, {1500, 4}});
    EXPECT_NEAR(upset[0], 1100 + 32 * 10 / 11.0, 0.01);
    EXPECT_NEAR(upset[0] + upset[1] + upset[2] + upset[3], 5600, 1e-9);
}

TEST_F(ServicesTest, NewsStartWithAWelcomeAndShowTheNewestFirst) {
    loop.advance(24 * HOUR_MS);
    server->addArticle("It's <b>new</b>");
    // The restart shows that articles are kept and that the welcome is not added a second time,
    // which would make the latest id 3.
    server->stop();
    server->start();

    const Value news = connect().request("news");
    EXPECT_EQ(column(news["news"], "date"), (Value::List{"2026-01-02", "2026-01-01"}));
    EXPECT_EQ(column(news["news"], "text").at(0), Value("It's <b>new</b>"));
    EXPECT_EQ(news["latest_article_id"], Value(2));
    EXPECT_EQ(signIn("Ann").request("latest_article_id")["latest_article_id"], Value(2));
}

TEST_F(ServicesTest, ErrorReportsAreBoundedInSizeAndNumber) {
    TestClient& client = connect();
    const auto send = [&](Value::List reports) {
        client.request("exceptions", Value::Map{{"exceptions", reports}});
    };
    send(
        {Value::Map{
             {"errorId", 7}, {"message", std::string(50'000, 'm')}, {"playerId", "Ann"}, {"clientTime", NAN}},
         "not a report"});
    // group_concat would put a comma between two rows, so this also shows that the entry that is
    // no report left no row, while the NaN time did not keep its neighbour out.
    EXPECT_EQ(
        server->query("SELECT group_concat(error_id || player_id || length(message)) FROM error_reports"),
        "7Ann" + std::to_string(ErrorReportStore::MAX_TEXT_SIZE));

    // The bound is inclusive, so the batches of ten add up to more than the limit: a limit of 1000
    // would get 1010. The minimum of 8 then shows that the oldest report, number 7, was the one to
    // go.
    for (int sent = 0; sent <= ErrorReportStore::MAX_KEPT; sent += 10)
        send(Value::List(10, Value::Map{{"errorId", 8}}));
    EXPECT_EQ(server->query("SELECT count(*) || ',' || min(error_id) FROM error_reports"),
              std::to_string(ErrorReportStore::MAX_KEPT) + ",8");
}

TEST_F(ServicesTest, ScoresCoverTheLastFiftyGamesNewestFirst) {
    TestClient& ann = signIn("Ann");
    const Value none = Value::Map{
        {"winning_percent", 0}, {"losing_percent", 0}, {"rank", nullptr}, {"results", Value::List{}}};
    EXPECT_EQ(ann.request("scores"), none);

    addWins(20, "Ann", "Bob");
    // Of these 60 games the last 50 are the one below, these 39 losses and 10 of Ann's 20 wins.
    // Her shared first place counts as a win, which makes 11 of 50, or 22 percent.
    addWins(39, "Bob", "Ann");
    server->addResult({{"Bob", 101}, {"Cyd", 12}, {"Ann", -5}, {"Dee", -5}});
    // Results keep the name under which the game was played, yet the row is still recognised as
    // her own after the change.
    change(ann, "Annie");
    const Value scores = ann.request("scores");
    EXPECT_EQ(scores["winning_percent"], Value(22));
    EXPECT_EQ(scores["losing_percent"], Value(78));
    EXPECT_EQ(scores["rank"], Value(2));
    ASSERT_EQ(scores["results"].asList().size(), 50u);
    const Value& newest = scores["results"].asList().front()["scores"];
    EXPECT_EQ(column(newest, "name"), (Value::List{"Ann", "Dee", "Cyd", "Bob"}));
    EXPECT_EQ(column(newest, "points"), (Value::List{-5, -5, 12, 101}));
    EXPECT_EQ(column(newest, "rank"), (Value::List{1, 1, 3, 4}));
    EXPECT_EQ(column(newest, "me"), (Value::List{true, false, false, false}));
}

TEST_F(ServicesTest, ClearingScoresLeavesTheRatingAndTheHistoryOfOthers) {
    TestClient& ann = signIn("Ann");
    TestClient& bob = signIn("Bob");
    // Five games are just enough for a rank, so the rank of 1 below can be seen to outlast the
    // clearing.
    addWins(5, "Ann", "Bob");
    const Value leaderboard = ann.request("leaderboard_top");
    const Value bobsScores = bob.request("scores");

    ann.request("clear_scores");
    EXPECT_EQ(ann.request("scores")["results"], Value(Value::List{}));
    EXPECT_EQ(ann.request("scores")["rank"], Value(1));
    EXPECT_EQ(ann.request("leaderboard_top"), leaderboard);
    EXPECT_EQ(bob.request("scores"), bobsScores);
}

TEST_F(ServicesTest, ARankComesWithTheFifthGame) {
    TestClient& ann = signIn("Ann");
    EXPECT_EQ(ann.request("leaderboard_me"),
              Value(Value::List{
                  Value::Map{{"player_rank", "T.B.D."}, {"name", "Ann"}, {"rating", 1500}, {"me", true}}}));
    addWins(4, "Ann", "Bob");
    // Without a rank the list holds only the player's own row; Bob, who has played as many games,
    // is not in it.
    EXPECT_EQ(column(ann.request("leaderboard_me"), "player_rank"), Value::List{"T.B.D."});
    EXPECT_EQ(ann.request("leaderboard_top"), Value(Value::List{}));

    addWins(1, "Ann", "Bob");
    EXPECT_EQ(column(ann.request("leaderboard_top"), "name"), (Value::List{"Ann", "Bob"}));
    EXPECT_EQ(column(ann.request("leaderboard_me"), "player_rank"), (Value::List{1, 2}));
}

TEST_F(ServicesTest, LeaderboardsShowTheTopAndTheNeighbours) {
    // Twenty winners with equal ratings, then twenty such losers, each lot by the age of the account.
    for (int pair = 1; pair <= 20; ++pair) {
        // Each pair plays only within itself, so all winners end on one rating and all losers on
        // another. A loser falls by about 16, 14.5, 13.2, 12.1 and 11, from 1500 to 1433.
        const std::string number = std::to_string(pair);
        signIn("Loser" + number);
        addWins(5, "Winner" + number, "Loser" + number);
    }
    // The loop makes one client per loser, so index 1 is Loser2, whose rank is 20 + 2 = 22.
    TestClient& secondLoser = clients.at(1);

    const Value top = secondLoser.request("leaderboard_top");
    ASSERT_EQ(top.asList().size(), 25u);
    EXPECT_EQ(top.asList()[0]["name"], Value("Winner1"));
    const Value ownRow = Value::Map{{"player_rank", 22}, {"name", "Loser2"}, {"rating", 1433}, {"me", true}};
    EXPECT_EQ(top.asList()[21], ownRow);

    const Value around = secondLoser.request("leaderboard_me");
    ASSERT_EQ(around.asList().size(), 25u);
    // Twelve rows stand on either side of the player, here ranks 10 to 34. For the last player the
    // list ends with the player's own rank of 40.
    EXPECT_EQ(around.asList()[12], ownRow);
    EXPECT_EQ(clients.back().request("leaderboard_me").asList().back()["player_rank"], Value(40));
}

} // namespace
} // namespace server
