/*
 * Starts the app as different builds and environments, then compares the recorded kit calls with
 * the exact calls expected. configure() fills in ids and keys before the managers start, because
 * starting them is what passes these on to the kits. One test checks that each build uses its own
 * ids and that no key reaches the trace log or a recorded call; the other checks that usage data
 * leaves the app in production alone, while the trace is written either way.
 */
#include "card_games/client_core/managers/AnalyticsManager.h"

#include "platform/runtime/Error.h"
#include "support/SimulatedDevice.h"

#include <gtest/gtest.h>

namespace qrn::card_games::client_core {
namespace {

using platform::SimulatedDevice;
using support::kitCalls;
using support::TestApp;
using Texts = std::vector<std::string>;

// The key fields share one word, so a single search finds a leak from whichever field it came. The
// analytics codes are ordered Android, iOS, Amazon.
void configure(TestApp& app, const std::string& env) {
    Configuration& config = app.config();
    config.env = env;
    config.analyticsCodes = {"code-android", "code-ios", "code-amazon"};
    config.appleId = "123";
    config.appFlyer = {{"secret"}, {"secret"}, {}};
    config.tapjoy = {{"secret"}, {"secret"}, {"secret"}};
    config.chartboost = {{"secret", "secret"}, {"secret", "secret"}, {"secret", "secret"}};
    config.ads.adMobAndroidBannerId = "banner-android";
    config.ads.adMobAmazonBannerId = "banner-amazon";
}

TEST(AnalyticsManager, EachBuildStartsTheKitsWithItsOwnIdsAndGivesNoKeyAway) {
    struct Case {
        SimulatedDevice device;
        Texts analytics;
        Texts attribution;
        std::string banner;
    };
    const std::string advertisingId = R"({"call":"analytics.collectAdvertisingId"})";
    const std::string launch = R"({"call":"attribution.trackLaunch"})";
    // iOS does not collect the advertising id, and it alone passes an app id to attribution;
    // Android passes null there. Amazon expects no attribution calls, but has a banner id of its
    // own, while iOS shares Android's.
    const Case cases[] = {
        {SimulatedDevice::IOS,
         {R"({"call":"analytics.createTracker","trackingId":"code-ios"})"},
         {R"({"call":"attribution.setDeveloperKey","appId":"123"})", launch},
         "banner-android"},
        {SimulatedDevice::ANDROID,
         {R"({"call":"analytics.createTracker","trackingId":"code-android"})", advertisingId},
         {R"({"call":"attribution.setDeveloperKey","appId":null})", launch},
         "banner-android"},
        {SimulatedDevice::AMAZON,
         {R"({"call":"analytics.createTracker","trackingId":"code-amazon"})", advertisingId},
         {},
         "banner-amazon"},
    };
    for (const Case& each : cases) {
        TestApp app({.device = each.device});
        configure(app, "prod");
        app.startManagers();
        EXPECT_EQ(kitCalls(app, "analytics"), each.analytics);
        EXPECT_EQ(kitCalls(app, "attribution"), each.attribution);
        EXPECT_NE(kitCalls(app, "adMob.start").at(0).find(each.banner), std::string::npos);
        EXPECT_EQ(kitCalls(app, "offerWall"),
                  Texts{R"({"call":"offerWall.connect","enable_logging":false})"});
        EXPECT_FALSE(app.traceLog().contains("secret"));
        // Without a name to filter by, kitCalls() gives the calls of the other kits too, so they
        // are searched as well.
        for (const std::string& call : kitCalls(app))
            EXPECT_EQ(call.find("secret"), std::string::npos) << call;
    }
}

TEST(AnalyticsManager, SendsScreensEventsAndUncaughtErrorsOnlyInProduction) {
    // The two screen views come from app.start(), not from the test body. The lists are compared
    // whole, so an extra hit or another order fails too.
    const Texts hits{
        R"({"call":"analytics.createTracker","trackingId":"code-ios"})",
        R"({"call":"analytics.screenView","name":"Loading"})",
        R"({"call":"analytics.screenView","name":"MainMenu"})",
        R"({"call":"analytics.event","category":"a","action":"b","label":null,"value":null,"extraParams":null})",
        R"({"call":"analytics.exception","description":"It broke.","isFatal":true,"extraParams":null})",
    };
    for (const std::string env : {"prod", "dev"}) {
        TestApp app({.device = SimulatedDevice::IOS});
        configure(app, env);
        // The test throws on purpose below, so uncaught errors have to be allowed before that.
        app.allowUncaughtErrors();
        app.start();
        AnalyticsManager::instance().trackEvent("a", "b");
        app.loop().guard([] { throw platform::Error("It broke."); });
        // A thrown int is not reported: the list holds one exception hit, and the trace counts one
        // tracking error.
        app.loop().guard([] { throw 0; });

        EXPECT_EQ(kitCalls(app, "analytics"), env == "prod" ? hits : Texts());
        // The launch is attributed in both environments; "dev" holds back the analytics calls
        // only.
        EXPECT_EQ(kitCalls(app, "attribution.trackLaunch").size(), 1);
        // An omitted value reads NaN in the trace but null in the kit call.
        EXPECT_TRUE(app.traceLog().contains(
            "[analytics] Tracking event: category=a, action=b, label=null, value=NaN"));
        EXPECT_EQ(app.traceLog().count("[analytics] Tracking error: "), 1);
    }
}

} // namespace
} // namespace qrn::card_games::client_core
