/*
 * Gathers the build settings and the game's fixed figures into the values that describe the game
 * to the client core and to the platform. Both functions only assemble data and keep no state, so
 * a repeated call builds an equal value anew. Whatever differs between builds comes from
 * build_settings, while figures such as the name lengths are written here.
 */
#include "card_games/hearts_core/HeartsConfiguration.h"

#include "BuildSettings.h"

namespace qrn::card_games::hearts_core {
namespace {

// Serves the "dev" entry alone, since "prod" takes both its host and its port from the build
// settings.
constexpr int DEV_SERVER_PORT = 3000;
constexpr int HTTP_PORT = 80;

} // namespace

// Designated initializers must stand in the order in which Configuration declares its fields, so a
// new entry goes at the matching place and not simply at the end.
client_core::Configuration heartsConfiguration() {
    using namespace build_settings;
    // The setting has to be a bare host: the scheme is put before it here, and the two endpoints
    // add paths that begin with their own slash.
    const std::string google = std::string("https://") + GOOGLE_HOST;
    return {
        .env = ENVIRONMENT,
        .amazon = AMAZON,
        .servers = {{"dev", {"127.0.0.1", DEV_SERVER_PORT}}, {"prod", {SERVER_HOST, SERVER_PORT}}},
        .analyticsCodes = {ANALYTICS_CODE_ANDROID, ANALYTICS_CODE_IOS, ANALYTICS_CODE_AMAZON},
        .facebookAppId = FACEBOOK_APP_ID,
        .iosAppId = IOS_STORE_ID,
        .appleId = IOS_STORE_ID,
        .rateDayDelay = 3,
        .rateGameDelay = 3,
        .rateLaunchDelay = 3,
        .ads = {.enabled = true,
                .adMobAndroidBannerId = ADMOB_BANNER_ID_ANDROID,
                .adMobIosBannerId = ADMOB_BANNER_ID_IOS,
                .adMobAmazonBannerId = ADMOB_BANNER_ID_AMAZON,
                .adMobAndroidInterstitialId = ADMOB_INTERSTITIAL_ID_ANDROID,
                .adMobIosInterstitialId = ADMOB_INTERSTITIAL_ID_IOS,
                .adMobAmazonInterstitialId = ADMOB_INTERSTITIAL_ID_AMAZON,
                .connectionTest = {CONNECTION_TEST_HOST, HTTP_PORT}},
        .version = VERSION_LABEL,
        .gameCenter = {.enabled = true},
        .minNameLength = 3,
        .maxNameLength = 10,
        .chartboost = {.android = {CHARTBOOST_APP_ID_ANDROID, CHARTBOOST_SIGNATURE_ANDROID},
                       .ios = {CHARTBOOST_APP_ID_IOS, CHARTBOOST_SIGNATURE_IOS},
                       .amazon = {CHARTBOOST_APP_ID_AMAZON, CHARTBOOST_SIGNATURE_AMAZON}},
        .tapjoy = {.android = {TAPJOY_KEY_ANDROID}, .ios = {TAPJOY_KEY_IOS}, .amazon = {TAPJOY_KEY_ANDROID}},
        .appFlyer = {.android = {APPSFLYER_KEY}, .ios = {APPSFLYER_KEY}},
        .google = {.authEndpoint = google + "/o/oauth2/auth",
                   .tokenEndpoint = google + "/o/oauth2/token",
                   .clientId = GOOGLE_CLIENT_ID,
                   .clientSecret = GOOGLE_CLIENT_SECRET,
                   .redirectUri = GOOGLE_REDIRECT_URI},
        .helpDeskUrl = HELP_DESK_URL,
    };
}

// The version label is the same constant as in the configuration above, so the two cannot differ.
platform::ApplicationDescriptor heartsDescriptor() {
    return {.id = build_settings::APPLICATION_ID,
            .name = "Tarnvale",
            .versionLabel = build_settings::VERSION_LABEL};
}

} // namespace qrn::card_games::hearts_core
