/*
 * Runs the ad manager on simulated devices whose ad networks load, fail, stall or answer late, and
 * checks what ends up on the screen. Ads starts the managers, sets how each network behaves and
 * listens to the manager's events; a test then preloads, shows or cancels, and outcome() lets time
 * pass and sums up the result as text. That text joins the last announced change with the networks
 * of the visible advertisements, so "opened AdMob" covers both the event and the picture.
 */
#include "card_games/client_core/managers/AdManager.h"

#include "platform/kits/ChartboostKit.h"
#include "platform/kits/simulated/HouseAd.h"
#include "support/LoopbackServer.h"
#include "support/SimulatedDevice.h"

#include <gtest/gtest.h>

namespace qrn::card_games::client_core {
namespace {

using platform::SimulatedDevice;
using support::Outcome;
using support::Request;
using Conduct = platform::Simulation::Conduct;

constexpr Conduct LOADS{};
constexpr Conduct FAILS{Outcome::FAILURE};
constexpr Conduct STALLS{Outcome::STALL};
// Two seconds outlast the one second that a test grants a preload, yet end well within the ten
// seconds of outcome().
constexpr Conduct LOADS_LATE{Outcome::SUCCESS, 2000};
constexpr Conduct FAILS_LATE{Outcome::FAILURE, 2000};

// The ad manager on a device, and what it has announced.
struct Ads {
    explicit Ads(SimulatedDevice device, bool isOnline = true) : app({.device = device}) {
        // Offline means that the connection test's port is not pointed at the loopback server. The
        // port is set here because the managers start later, in start().
        if (isOnline)
            app.config().ads.connectionTest.port = webHost.port();
    }

    AdManager& start(Conduct adMob = LOADS, Conduct chartboost = LOADS) {
        app.startManagers();
        // The simulation can be absent, and then there is no network behaviour to set.
        if (const auto& simulation = app.host().kits().simulation) {
            simulation->setConduct(Request::ADMOB_LOAD, adMob);
            simulation->setConduct(Request::CHARTBOOST_LOAD, chartboost);
        }
        for (const auto type :
             {AdEvent::INTERSTITIAL_OPENED, AdEvent::INTERSTITIAL_CLOSED, AdEvent::INTERSTITIAL_FAILED})
            listeners += AdManager::instance().addEventListener(
                type, [this](AdEvent& event) { latest = event.type(); });
        // The specific event has to come before INTERSTITIAL_CHANGED, since the text is cut from
        // the type stored last, after its final underscore. With nothing stored, rfind() gives
        // npos, npos + 1 is 0 and changedTo becomes empty, which differs from the initial
        // "nothing".
        listeners += AdManager::instance().addEventListener(
            AdEvent::INTERSTITIAL_CHANGED, [this] { changedTo = latest.substr(latest.rfind('_') + 1); });
        return AdManager::instance();
    }

    // The latest event, and the networks whose advertisements are on the screen.
    std::string outcome() {
        // Time moves first, so late answers are in before the text is built. changedTo is not
        // reset, so a second call repeats the old word unless something new was announced.
        app.advance(10'000);
        std::string text = changedTo;
        for (const auto& ad : app.visible<platform::HouseAd>())
            text += " " + ad->network();
        return text;
    }

    support::TestApp app;
    support::LoopbackServer webHost;
    platform::Subscriptions listeners;
    std::string latest;
    std::string changedTo = "nothing";
};

TEST(AdManager, FallsThroughFromNetworkToNetwork) {
    // The stage a preload has reached when the advertisement is asked for: not begun, begun in the
    // same moment, or given a second to finish.
    enum class Preload { NONE, UNDER_WAY, ANSWERED };
    struct Case {
        SimulatedDevice device;
        Preload preload;
        Conduct adMob;
        Conduct chartboost;
        std::string outcome;
        bool isOnline = true;
    };
    constexpr auto ANDROID = SimulatedDevice::ANDROID;
    constexpr auto IOS = SimulatedDevice::IOS;
    // AdMob has priority: if its late load is under way, the manager waits for it even though
    // Chartboost has already loaded. Chartboost gets its turn once AdMob has failed, and "failed"
    // is announced when both have. Without a preload, an AdMob failure on Android ends in silence.
    // On iOS the connection matters when nothing was preloaded; after a preload the offline cases
    // still open.
    const Case cases[] = {
        {SimulatedDevice::NONE, Preload::ANSWERED, LOADS, LOADS, "failed"},
        {ANDROID, Preload::NONE, LOADS, LOADS, "opened AdMob", false},
        {ANDROID, Preload::ANSWERED, LOADS, LOADS, "opened AdMob"},
        {ANDROID, Preload::UNDER_WAY, LOADS_LATE, LOADS, "opened AdMob"},
        {ANDROID, Preload::UNDER_WAY, LOADS_LATE, FAILS, "opened AdMob"},
        {ANDROID, Preload::ANSWERED, FAILS, LOADS, "opened Chartboost"},
        {ANDROID, Preload::UNDER_WAY, FAILS, LOADS_LATE, "opened Chartboost"},
        {ANDROID, Preload::UNDER_WAY, FAILS, FAILS_LATE, "failed"},
        {ANDROID, Preload::NONE, FAILS, LOADS, "nothing"},
        {ANDROID, Preload::ANSWERED, STALLS, LOADS, "nothing"},
        {IOS, Preload::NONE, LOADS, LOADS, "opened AdMob"},
        {IOS, Preload::NONE, LOADS, LOADS, "nothing", false},
        {IOS, Preload::ANSWERED, LOADS, LOADS, "opened AdMob", false},
        {IOS, Preload::ANSWERED, FAILS, LOADS, "opened Chartboost", false},
    };
    for (const Case& each : cases) {
        // Each case gets a new app, so no loaded advertisement or stored event carries over to the
        // next one.
        Ads ads(each.device, each.isOnline);
        AdManager& manager = ads.start(each.adMob, each.chartboost);
        if (each.preload != Preload::NONE)
            manager.preloadInterstitials();
        if (each.preload == Preload::ANSWERED)
            ads.app.advance(1000);
        manager.showInterstitial();
        EXPECT_EQ(ads.outcome(), each.outcome) << "case " << &each - cases;
    }
}

TEST(AdManager, APreloadLoadsOnceAndShowsNothingEvenWhenItFails) {
    Ads ads(SimulatedDevice::ANDROID);
    AdManager& manager = ads.start(FAILS_LATE, LOADS);
    manager.preloadInterstitials();
    manager.preloadInterstitials();
    // AdMob fails only after two seconds, so nothing is ready yet. Ten seconds later Chartboost
    // is, and the failure on the way was not announced.
    EXPECT_FALSE(manager.interstitialReady());
    EXPECT_EQ(ads.outcome(), "nothing");
    EXPECT_TRUE(manager.interstitialReady());
    EXPECT_EQ(support::kitCalls(ads.app, "adMob.load").size(), 1);
    EXPECT_EQ(support::kitCalls(ads.app, "chartboost.cache").size(), 1);
}

TEST(AdManager, CancelledStaysCancelled) {
    for (const auto device : {SimulatedDevice::IOS, SimulatedDevice::ANDROID}) {
        for (const Conduct adMob : {LOADS, FAILS}) {
            Ads ads(device);
            AdManager& manager = ads.start(adMob);
            // With a Chartboost advertisement already cached, a fallback that ignored the
            // cancelling would have something to show at once.
            ads.app.host().kits().chartboost->cacheInterstitial("Default");
            ads.app.advance(1000);
            manager.showInterstitial();
            manager.cancelInterstitial();
            EXPECT_EQ(ads.outcome(), "nothing");
        }
    }
}

TEST(AdManager, ShowsOneAdvertisementAtATimeUntilThePlayerClosesIt) {
    using Callback = platform::ChartboostKitEvent;
    Ads ads(SimulatedDevice::ANDROID);
    AdManager& manager = ads.start(FAILS, LOADS);
    manager.preloadInterstitials();
    manager.showInterstitial();
    EXPECT_EQ(ads.outcome(), "opened Chartboost");

    // From here AdMob would load, so a second advertisement would show up in the text if the
    // manager let one open. Cancelling must not take away the one on the screen either, and a
    // close reported for MORE_APPS is not about the interstitial.
    support::simulationOf(ads.app).setConduct(Request::ADMOB_LOAD, LOADS);
    manager.showInterstitial();
    manager.cancelInterstitial();
    ads.app.host().kits().chartboost->dispatchEvent(
        Callback(Callback::Subject::MORE_APPS, Callback::Step::CLOSED, "Default"));
    EXPECT_EQ(ads.outcome(), "opened Chartboost");

    ads.app.host().pressBack();
    EXPECT_EQ(ads.outcome(), "closed");
    EXPECT_FALSE(manager.interstitialShowing());
}

TEST(AdManager, SaysNothingWhenAdsAreOff) {
    Ads ads(SimulatedDevice::ANDROID);
    // Switched off before the managers start, the manager does not even announce a failure, unlike
    // on a device of type NONE.
    ads.app.config().ads.enabled = false;
    ads.start().showInterstitial();
    EXPECT_EQ(ads.outcome(), "nothing");
}

} // namespace
} // namespace qrn::card_games::client_core
