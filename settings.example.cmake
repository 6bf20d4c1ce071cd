# The settings of a build, with their defaults. Copy this file to settings.cmake, which git ignores, and
# change what you need; or keep it elsewhere and configure with -DTARNVALE_SETTINGS=FILE.
#
# Whatever is set here is compiled into the game, where anybody who has the game can read it.

# "dev" plays against a server on this machine. "prod" plays against SERVER_HOST and reports to the analytics.
set(ENVIRONMENT "dev")
set(SERVER_HOST "")
set(SERVER_PORT 3000)

# Saved games and cached cards of any other version label are deleted at start-up.
set(VERSION_LABEL "1.0.0")
set(APPLICATION_ID "org.example.tarnvale")

# Whether this is the build for the Amazon store, and the game's numeric id in the iOS store.
set(AMAZON false)
set(IOS_STORE_ID "")

# The help desk that the support link of the information screen leads to.
set(HELP_DESK_URL "https://support.example.org")

# Google sign-in. Without a client id it fails at once.
set(GOOGLE_HOST "accounts.google.com")
set(GOOGLE_CLIENT_ID "")
set(GOOGLE_CLIENT_SECRET "")
set(GOOGLE_REDIRECT_URI "http://127.0.0.1")

set(FACEBOOK_APP_ID "")

# Google Analytics tracking ids.
set(ANALYTICS_CODE_ANDROID "")
set(ANALYTICS_CODE_IOS "")
set(ANALYTICS_CODE_AMAZON "")

# AdMob ad unit ids, and a web host that tells on port 80 whether the device is online.
set(ADMOB_BANNER_ID_ANDROID "")
set(ADMOB_BANNER_ID_IOS "")
set(ADMOB_BANNER_ID_AMAZON "")
set(ADMOB_INTERSTITIAL_ID_ANDROID "")
set(ADMOB_INTERSTITIAL_ID_IOS "")
set(ADMOB_INTERSTITIAL_ID_AMAZON "")
set(CONNECTION_TEST_HOST "example.com")

# Chartboost: an app id is 24 hexadecimal digits, a signature 40.
set(CHARTBOOST_APP_ID_ANDROID "")
set(CHARTBOOST_APP_ID_IOS "")
set(CHARTBOOST_APP_ID_AMAZON "")
set(CHARTBOOST_SIGNATURE_ANDROID "")
set(CHARTBOOST_SIGNATURE_IOS "")
set(CHARTBOOST_SIGNATURE_AMAZON "")

# Tapjoy SDK keys, of 60 characters. The Amazon build shares the Android key.
set(TAPJOY_KEY_ANDROID "")
set(TAPJOY_KEY_IOS "")

# The AppsFlyer developer key for Android and iOS, of 22 letters and digits. Without one, and in the Amazon
# build, installs are not attributed.
set(APPSFLYER_KEY "")
