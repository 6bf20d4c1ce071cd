#pragma once

#include <string_view>

namespace qrn::card_games::client_core {

// The key of a setting, with its type and what it reads as until it is written.
template <class T>
struct Setting {
    std::string_view name;
    T defaultValue{};

    operator std::string_view() const { return name; }
};

// Every setting of the client.
namespace setting {

constexpr Setting<std::string_view> NAME{"name"};
constexpr Setting<std::string_view> TOKEN{"token"};
constexpr Setting<std::string_view> AVATAR{"avatar", "default"};
constexpr Setting<std::string_view> DECK_KEY{"deckKey", "deckV1Standard/"};
constexpr Setting<double> SFX_VOLUME{"sfxVolume", 1};
constexpr Setting<bool> MUTED{"muted"};
constexpr Setting<int> LAST_NEWS_ARTICLE_ID{"lastNewsArticleId"};
constexpr Setting<bool> ALLOW_JACK_OF_DIAMONDS{"allowJackOfDiamonds"};
constexpr Setting<bool> QUEEN_BREAKS_HEARTS{"queenBreaksHearts"};
constexpr Setting<int> POINTS_TO_END{"pointsToEnd", 100};
constexpr Setting<int> DIFFICULTY{"difficulty", 3};
constexpr Setting<bool> GOOGLE_SIGN_IN{"googleSignIn"};
constexpr Setting<bool> GAME_CENTER_SIGN_IN{"gameCenterSignIn"};
constexpr Setting<std::string_view> GAME_CENTER_ID{"gameCenterId"};

} // namespace setting

} // namespace qrn::card_games::client_core
