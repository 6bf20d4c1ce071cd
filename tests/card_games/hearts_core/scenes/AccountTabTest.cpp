#include "card_games/client_core/managers/GameCenterManager.h"
#include "card_games/client_core/managers/Oauth2Manager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "platform/codecs/Json.h"
#include "platform/controls/Alert.h"
#include "platform/kits/SocialKit.h"
#include "platform/kits/WebView.h"
#include "platform/kits/simulated/SimulatedGameCenter.h"
#include "platform/storage/Files.h"
#include "support/AuthorizationServer.h"
#include "support/MenuPlayer.h"
#include "support/ProviderStandIns.h"
#include "support/SimulatedDevice.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qrn::card_games::hearts_core {
namespace {

using namespace client_core;
using platform::SimulatedDevice;
using support::AuthorizationServer;
using support::Outcome;
using support::Request;
using support::simulationOf;

// These expected texts hold the alert's title and message joined by a space, just as report()
// joins them.
std::string linked(const std::string& service) {
    return "Good job! Your " + service + " account has been successfully linked to the game.";
}
std::string refused(const std::string& service) {
    return "We're sorry :-( We were unable to verify your " + service + " account.  Please try again.";
}
std::string failed(const std::string& service) {
    return "We're sorry :-( We were unable to link your " + service +
           " account to the game.  Please try again.";
}
std::string loggedOut(const std::string& service) {
    return "Logout success You have successfully logged out of " + service +
           ".  We recommend you stay logged in to benefit from account linking.";
}

// The account tab on a simulated iOS device, beside the real server and stand-ins for the services.
struct AccountTabTest : testing::Test {
    AccountTabTest() {
        app.config().google = {google.authEndpoint(), google.tokenEndpoint(), AuthorizationServer::CLIENT_ID,
                               AuthorizationServer::CLIENT_SECRET, "http://127.0.0.1"};
        startServer(providers.settings());
    }

    void startServer(server::LinkSettings links) {
        // Replaces a server that is already there, so the app has to be told the port of the new
        // one.
        server.emplace(server::Options{.links = std::move(links)});
        app.useServer(server->port());
    }

    void openAs(const std::string& name) {
        app.startManagers();
        SettingsManager::update(setting::NAME, name);
        // The name is stored through the managers first, and the game then starts again and finds
        // it there.
        app.restart();
        openTab();
    }
    void openTab() {
        player.open("Settings");
        player.openSettingsTab("account");
    }

    void tap(const std::string& button) { app.tapPicture("settings_scene/account/" + button); }
    bool shows(const std::string& button) const {
        return app.picture("settings_scene/account/" + button) != nullptr;
    }

    void openGoogle() {
        tap("google_login");
        // Each attempt adds a link to the list, so the last one belongs to the present sign-in.
        google.open(app.host().openedLinks().back());
    }
    // Answers the dialog of a simulated kit, and gives the kit its time.
    void logIn(const std::string& button, std::string_view answer) {
        tap(button);
        app.advance(200);
        app.host().saveScreenshot("dialog-" + button);
        app.tapAlertButton(answer);
        app.advance(700);
    }

    // Waits for the alert, reads it and closes it.
    std::string report() {
        if (!app.waitFor([this] { return app.alert() != nullptr; }))
            return "(no alert)";
        const std::string text = app.alertTitle() + " " + app.alert()->message();
        app.advance(200);
        app.tapAlertButton("Continue");
        return text;
    }

    void expectKeptSecret(const std::string& secret) {
        // Writes out the settings still held in memory, so that the search through the stored
        // files covers them too.
        SettingsManager::flush(true);
        EXPECT_FALSE(app.traceLog().contains(secret));
        for (const auto& file : std::filesystem::recursive_directory_iterator(app.storage().path())) {
            EXPECT_TRUE(file.is_directory() ||
                        platform::files::read(file.path()).find(secret) == std::string::npos)
                << file.path();
        }
    }

    // Declared first because the members below take it in their initializers; it is also destroyed
    // after them.
    support::TestApp app{{.device = SimulatedDevice::IOS}};
    AuthorizationServer google{app};
    support::ProviderStandIns providers{app.hostOptions().descriptor.id};
    std::optional<support::TestServer> server;
    support::MenuPlayer player{app};
};

TEST_F(AccountTabTest, LinksGoogleThroughTheBrowserAndIgnoresAForgedRedirect) {
    providers.addGoogleToken(AuthorizationServer::ACCESS_TOKEN, {"ann-at-google"});
    openAs("Ann");
    openGoogle();
    app.host().saveScreenshot("web-view-4x3");
    EXPECT_EQ(google.requested("scope"), "openid email profile");
    // A second request during a sign-in must not open another browser page.
    Oauth2Manager::instance().authWithGoogle();
    EXPECT_EQ(app.host().openedLinks().size(), 1);

    // The forged redirect is turned away, and the sign-in goes on waiting for the real one.
    EXPECT_EQ(google.forge(), 400);
    app.host().resize(1280, 720);
    // Ten minutes pass without ending the sign-in, as the player may take long in the browser.
    app.advance(600'000);
    app.host().saveScreenshot("web-view-16x9");
    EXPECT_TRUE(app.showsText("Go on in your browser"));
    EXPECT_EQ(google.exchangeCount(), 0);

    EXPECT_EQ(google.grant(), 200);
    EXPECT_EQ(report(), linked("Google"));
    EXPECT_TRUE(app.visible<platform::WebView>().empty());
    EXPECT_EQ(server->query("SELECT subject FROM links"), "ann-at-google");
    expectKeptSecret(AuthorizationServer::ACCESS_TOKEN);
    expectKeptSecret(AuthorizationServer::CLIENT_SECRET);

    player.openSettingsTab("account");
    tap("google_logout");
    EXPECT_EQ(report(), loggedOut("Google"));
    EXPECT_TRUE(shows("google_login"));
    // Logging out affects the device; the link on the server stays.
    EXPECT_EQ(server->query("SELECT count(*) FROM links"), "1");
}

TEST_F(AccountTabTest, TellsEveryOtherEndOfAGoogleSignInApart) {
    const std::string canceled =
        "Canceled Google login canceled.  Please click the Google button if you want to try again.";
    openAs("Ann");
    openGoogle();
    google.deny();
    EXPECT_EQ(report(), failed("Google"));

    openGoogle();
    app.tapPicture("shared/close_button");
    EXPECT_EQ(report(), canceled);
    // After the cancellation nothing is left to receive the redirect, hence 0 in place of an HTTP
    // status.
    EXPECT_EQ(google.grant(), 0);

    openGoogle();
    app.host().pressBack();
    EXPECT_EQ(report(), canceled);

    openGoogle();
    google.grant();
    EXPECT_EQ(report(), refused("Google"));

    server->stop();
    openGoogle();
    google.grant();
    // With the server gone the token cannot be checked at all, which counts as failed and not as
    // refused.
    EXPECT_EQ(report(), failed("Google"));
    EXPECT_TRUE(shows("google_login"));
}

TEST_F(AccountTabTest, ALinkOnANewDeviceBringsThePlayerBack) {
    providers.addGoogleToken(AuthorizationServer::ACCESS_TOKEN, {"ann-at-google"});
    // The same server serves both rounds. The second begins with empty storage and another name,
    // and the link made in the first brings back "Ann".
    for (const std::string name : {"Ann", "Stranger"}) {
        openAs(name);
        EXPECT_TRUE(app.showsText(name));
        openGoogle();
        google.grant();
        EXPECT_EQ(report(), linked("Google"));
        EXPECT_TRUE(app.showsText("Ann"));
        // Stopped before its storage is deleted, so that the running game cannot write there
        // again.
        app.stop();
        std::filesystem::remove_all(app.storage().path());
    }
}

TEST_F(AccountTabTest, LinksFacebookOnlyWhenFacebookVouchesForTheToken) {
    openAs("Ann");
    logIn("facebook", "Log In");
    EXPECT_EQ(report(), refused("Facebook"));

    const std::string token = app.host().kits().social->accessToken().value();
    // The user id is taken from the kit's record of its first login, so that the token is
    // registered for the same user.
    const auto login = platform::json::decode(support::kitCalls(app, "facebook.logIn").at(0));
    providers.addFacebookToken(token, {login["userId"].asText()});
    tap("facebook_disconnect");
    EXPECT_EQ(report(), loggedOut("Facebook"));
    logIn("facebook", "Log In");
    EXPECT_EQ(report(), linked("Facebook"));
    expectKeptSecret(token);

    app.restart();
    openTab();
    // The login has outlasted the restart, so the tab offers to disconnect.
    EXPECT_TRUE(shows("facebook_disconnect"));
}

TEST_F(AccountTabTest, AFailedFacebookLoginIsSilentButAMissingProfileIsNot) {
    openAs("Ann");
    logIn("facebook", "Cancel");
    simulationOf(app).setConduct(Request::FACEBOOK_LOGIN, {Outcome::FAILURE});
    logIn("facebook", "Log In");
    // Covers both attempts above, the cancelled one and the failed one.
    EXPECT_FALSE(app.alert());

    // An empty conduct restores the normal login, so the failures below come from the profile
    // alone.
    simulationOf(app).setConduct(Request::FACEBOOK_LOGIN, {});
    for (const Outcome profile : {Outcome::FAILURE, Outcome::EMPTY}) {
        simulationOf(app).setConduct(Request::FACEBOOK_PROFILE, {profile});
        logIn("facebook", "Log In");
        EXPECT_EQ(report(), failed("Facebook"));
        // The login itself succeeded, so it has to be undone before the next round can log in
        // again.
        tap("facebook_disconnect");
        // Closes the logout alert, which would otherwise be read as the result of the next round.
        report();
    }
}

TEST_F(AccountTabTest, LinksGameCenterOnceTheServerTrustsTheSimulatedKey) {
    openAs("Ann");
    logIn("game_center_login", "Sign In");
    EXPECT_EQ(report(), refused("Game Center"));

    server::LinkSettings links = providers.settings();
    // The simulated certificate becomes the authority that the server trusts, and the same file is
    // published at the address the device will name. Without both the answer would stay "refused",
    // as above.
    links.gameCenter->authorityFile =
        simulationOf(app).directory().pathOf(platform::SimulatedGameCenter::CERTIFICATE_FILE);
    const std::string url = providers.publish(platform::files::read(links.gameCenter->authorityFile));
    startServer(links);
    app.restart();
    openTab();
    simulationOf(app).setCertificateUrl(url);
    logIn("game_center_login", "Sign In");
    EXPECT_EQ(report(), linked("Game Center"));
    expectKeptSecret("PRIVATE KEY");

    tap("game_center_logout");
    EXPECT_EQ(report(), loggedOut("Game Center"));
    EXPECT_TRUE(shows("game_center_login"));
}

TEST_F(AccountTabTest, GameCenterCountsOnlyAfterAPress) {
    openAs("Ann");
    logIn("game_center_login", "Cancel");
    EXPECT_EQ(report(), failed("Game Center"));
    simulationOf(app).setConduct(Request::GAME_CENTER_SIGNATURE, {Outcome::FAILURE});
    logIn("game_center_login", "Sign In");
    EXPECT_EQ(report(), failed("Game Center"));

    for (const Outcome signature : {Outcome::FAILURE, Outcome::SUCCESS}) {
        simulationOf(app).setConduct(Request::GAME_CENTER_SIGNATURE, {signature});
        // Called directly instead of by a press, so neither a failed nor a successful signature
        // may raise an alert.
        GameCenterManager::instance().authenticateLocalUser();
        app.advance(20'000);
        EXPECT_FALSE(app.alert());
    }
    // Shows that the silence was not for want of a signature.
    EXPECT_TRUE(app.traceLog().contains("[game center] signature generated."));
}

TEST_F(AccountTabTest, AnAnswerThatComesAfterTheScreenHasGoneLinksNothing) {
    openAs("Ann");
    // The profile succeeds but takes 5000 ms, by which time the player has left for the main menu.
    simulationOf(app).setConduct(Request::FACEBOOK_PROFILE, {Outcome::SUCCESS, 5000});
    logIn("facebook", "Log In");
    player.backToMainMenu();
    app.advance(20'000);
    // Proves that the late answer did arrive and was passed over, rather than never coming.
    EXPECT_TRUE(app.traceLog().contains("[viral] Profile."));
    EXPECT_FALSE(app.alert());
}

TEST_F(AccountTabTest, OnADesktopAsBuiltOnlyTheNamePlateLeadsAnywhere) {
    // The device and the configuration are changed before openAs() starts the game.
    app.hostOptions().device = SimulatedDevice::NONE;
    app.config().google.clientId = "";
    server->stop();
    openAs("Wilhelmina1234");
    // The plate shows the first ten of the fourteen characters.
    EXPECT_TRUE(app.showsText("Wilhelmina"));
    EXPECT_FALSE(shows("game_center_text"));
    tap("facebook");
    app.advance(1000);
    EXPECT_FALSE(app.alert());

    tap("google_login");
    EXPECT_EQ(report(), failed("Google"));
    // Without a client id the sign-in fails before a browser page is opened.
    EXPECT_TRUE(app.host().openedLinks().empty());
    EXPECT_TRUE(app.showsText("Wilhelmina1234"));

    tap("name_banner");
    EXPECT_EQ(app.sceneName(), "PickName");
}

TEST_F(AccountTabTest, ShortensALongNameByCharacters) {
    server->stop();
    openAs("a\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5");
    // Ten of the twelve characters remain. Each one after the "a" takes two bytes in UTF-8, so a
    // cut after ten bytes would split the fifth of them.
    EXPECT_TRUE(app.showsText("a\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5"));
}

TEST_F(AccountTabTest, LeavesGameCenterOutWhenTheConfigurationDoes) {
    app.config().gameCenter.enabled = false;
    openAs("Ann");
    EXPECT_FALSE(shows("game_center_text"));
}

} // namespace
} // namespace qrn::card_games::hearts_core
