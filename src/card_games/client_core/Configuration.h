#pragma once

#include <map>
#include <string>
#include <string_view>

namespace qrn::card_games::client_core {

struct ServerAddress {
    std::string host;
    int port = 0;
};

// A setting that differs between the store builds.
template <class T>
struct PerBuild {
    T android{};
    T ios{};
    T amazon{};

    // By the name that DeviceManager::platform() gives.
    const T& operator[](std::string_view platform) const {
        return platform == "amazon" ? amazon : platform == "android" ? android : ios;
    }
};

// Everything about a game that is fixed when it is built. An id or key that the build was not given is empty.
struct Configuration {
    struct Ads {
        bool enabled = false;
        std::string adMobAndroidBannerId;
        std::string adMobIosBannerId;
        std::string adMobAmazonBannerId;
        std::string adMobAndroidInterstitialId;
        std::string adMobIosInterstitialId;
        std::string adMobAmazonInterstitialId;
        ServerAddress connectionTest;
    };
    struct GameCenter {
        bool enabled = false;
    };
    struct Chartboost {
        std::string appId;
        std::string signature;
    };
    struct Key {
        std::string key;
    };
    struct Google {
        std::string authEndpoint;
        std::string tokenEndpoint;
        std::string clientId;
        std::string clientSecret;
        std::string redirectUri;
    };

    std::string env;
    bool amazon = false;
    std::map<std::string, ServerAddress> servers;
    PerBuild<std::string> analyticsCodes;
    std::string facebookAppId;
    std::string iosAppId;
    std::string appleId;
    int rateDayDelay = 0;
    int rateGameDelay = 0;
    int rateLaunchDelay = 0;
    Ads ads;
    std::string version;
    GameCenter gameCenter;
    int minNameLength = 0;
    int maxNameLength = 0;
    PerBuild<Chartboost> chartboost;
    PerBuild<Key> tapjoy;
    PerBuild<Key> appFlyer;
    Google google;
    std::string helpDeskUrl;
};

} // namespace qrn::card_games::client_core
