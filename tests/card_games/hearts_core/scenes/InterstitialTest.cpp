/*
 * Checks the scene that stands between a table and the scene named in its arguments: when it shows
 * an advertisement, when it moves on by itself and when it lets the player straight through. A
 * simulated Android device plays the ad kit, and its load call answers with the outcome and after
 * the delay that a test sets. The tests move the clock themselves, so they can look just before
 * and just after a limit.
 */
#include "card_games/hearts_core/scenes/Interstitial.h"

#include "card_games/client_core/managers/SceneManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/hearts_core/scenes/Info.h"
#include "platform/controls/PushButton.h"
#include "platform/kits/simulated/HouseAd.h"
#include "support/SimulatedDevice.h"
#include "support/TablePlayer.h"

#include <gtest/gtest.h>

namespace qrn::card_games::hearts_core {
namespace {

using namespace client_core;
using support::kitCalls;
using support::Outcome;

struct InterstitialTest : testing::Test {
    // The conduct is set before the transition, so that a load begun by the entering scene already
    // follows it. Info is the scene to go on to.
    void open(platform::Simulation::Conduct adMob) {
        support::simulationOf(app).setConduct(support::Request::ADMOB_LOAD, adMob);
        SceneManager::instance().transitionToClass<Interstitial>({{}, SceneManager::classOf<Info>()});
    }
    // Both the limit and the deal have to be in place before the player sits down, since the game
    // starts from them.
    void beginGameOfMoons(int pointsToEnd) {
        SettingsManager::update(setting::POINTS_TO_END, pointsToEnd);
        support::TablePlayer::dealMoonsTo(0);
        player.sitDown();
    }
    bool showsAd() const { return !app.visible<platform::HouseAd>().empty(); }
    void closeAd() { app.host().tap(*app.visible<platform::PushButton>().back()); }

    // The player is built on the app, so the app has to be declared first.
    support::TestApp app{{.device = platform::SimulatedDevice::ANDROID}};
    support::TablePlayer player{app};
};

TEST_F(InterstitialTest, AFinishedGameGoesThroughThePreloadedAdvertisementToItsResult) {
    app.start();
    beginGameOfMoons(100);
    player.playUntil([this] { return !kitCalls(app, "adMob.load").empty(); });
    ASSERT_TRUE(player.isAtTable());
    // Three moons at 26 points each make 78. A fourth would give 104 and end the game at 100, so
    // the load starts one deal ahead.
    EXPECT_TRUE(app.showsText("78"));

    player.playUntil([this] { return showsAd(); });
    EXPECT_EQ(app.sceneName(), "Interstitial");
    // Still one load: the scene used the advertisement fetched at the table.
    EXPECT_EQ(kitCalls(app, "adMob.load").size(), 1);
    closeAd();
    EXPECT_EQ(app.sceneName(), "Result");
    EXPECT_FALSE(showsAd());
    EXPECT_EQ(kitCalls(app, "rating"), (std::vector<std::string>{R"({"call":"rating.launch"})",
                                                                 R"({"call":"rating.significantEvent"})"}));
}

TEST_F(InterstitialTest, IsLeftOutWhenAdsAreOff) {
    app.config().ads.enabled = false;
    app.start();
    beginGameOfMoons(1);
    player.playUntil([this] { return !player.isAtTable(); });
    EXPECT_EQ(app.sceneName(), "Result");
}

TEST_F(InterstitialTest, MakesNobodyWaitOnADesktop) {
    app.hostOptions().device = platform::SimulatedDevice::NONE;
    app.start();
    app.traceLog().clear();
    SceneManager::instance().transitionToClass<Interstitial>({{}, SceneManager::classOf<Info>()});
    EXPECT_EQ(app.sceneName(), "Info");
    EXPECT_FALSE(app.storage().exists("simulated"));

    std::vector<std::string> tracked;
    // The text after the equals sign is the scene's name. Without such a sign, npos + 1 wraps to 0
    // and the whole line is kept, which fails the comparison.
    for (const std::string& line : app.traceLog().lines())
        if (line.starts_with("[analytics] Tracking scene: "))
            tracked.push_back(line.substr(line.find('=') + 1));
    EXPECT_EQ(tracked, (std::vector<std::string>{"Interstitial", "Info"}));
}

TEST_F(InterstitialTest, WaitsForAnOpenAdvertisementHoweverLongItTakes) {
    app.start();
    open({Outcome::SUCCESS, 3000});
    // The load takes 3000 ms, so this picture shows the wait, and the next one the open
    // advertisement.
    app.advance(2000);
    app.host().saveScreenshot("interstitial");
    app.advance(60'000);
    app.host().saveScreenshot("house-ad-4x3");
    app.host().resize(1680, 720);
    app.advance(60'000);
    app.host().saveScreenshot("house-ad-21x9");
    EXPECT_EQ(app.sceneName(), "Interstitial");
    closeAd();
    EXPECT_EQ(app.sceneName(), "Info");
}

TEST_F(InterstitialTest, ALateAdvertisementIsNotShownAfterTheTimeOutOrTheBackKey) {
    for (const bool pressesBack : {false, true}) {
        app.start();
        open({Outcome::SUCCESS, 6000});
        // 4999 and 5001 ms lie on either side of the time-out, while the advertisement is due at
        // 6000. With the back key pressed first, the time-out must not lead on to Info.
        app.advance(4999);
        EXPECT_EQ(app.sceneName(), "Interstitial");
        if (pressesBack)
            app.host().pressBack();
        app.advance(2);
        EXPECT_EQ(app.sceneName(), pressesBack ? "MainMenu" : "Info");
        app.advance(10'000);
        EXPECT_FALSE(showsAd());
        app.stop();
    }
}

} // namespace
} // namespace qrn::card_games::hearts_core
