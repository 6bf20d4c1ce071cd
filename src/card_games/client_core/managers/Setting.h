#pragma once

#include <limits>
#include <string_view>

namespace qrn::card_games::client_core {

// The key of a setting, with its type and what it reads as until it is written.
template <class T>
struct Setting {
    std::string_view name;
    T defaultValue{};

    // A stored number outside its range reads as the nearer end.
    T minimum = std::numeric_limits<T>::lowest();
    T maximum = std::numeric_limits<T>::max();

    operator std::string_view() const { return name; }
};

// Every setting of the client.
namespace setting {

inline constexpr int DIFFICULTY_MIN = 1;
inline constexpr int DIFFICULTY_MAX = 9;
inline constexpr int DIFFICULTY_DEFAULT = 3;
inline constexpr int POINTS_TO_END_MIN = 1;
inline constexpr int POINTS_TO_END_MAX = 200;
inline constexpr int POINTS_TO_END_DEFAULT = 100;

inline constexpr Setting<std::string_view> NAME{"name"};
inline constexpr Setting<std::string_view> TOKEN{"token"};
inline constexpr Setting<std::string_view> AVATAR{"avatar", "default"};
inline constexpr Setting<std::string_view> DECK_KEY{"deckKey", "deckV1Standard/"};
inline constexpr Setting<double> SFX_VOLUME{"sfxVolume", 1, 0, 1};
inline constexpr Setting<bool> MUTED{"muted"};
inline constexpr Setting<int> LAST_NEWS_ARTICLE_ID{"lastNewsArticleId"};
inline constexpr Setting<bool> ALLOW_JACK_OF_DIAMONDS{"allowJackOfDiamonds"};
inline constexpr Setting<bool> QUEEN_BREAKS_HEARTS{"queenBreaksHearts"};
inline constexpr Setting<int> POINTS_TO_END{"pointsToEnd", POINTS_TO_END_DEFAULT, POINTS_TO_END_MIN,
                                            POINTS_TO_END_MAX};
inline constexpr Setting<int> DIFFICULTY{"difficulty", DIFFICULTY_DEFAULT, DIFFICULTY_MIN, DIFFICULTY_MAX};
inline constexpr Setting<bool> GOOGLE_SIGN_IN{"googleSignIn"};
inline constexpr Setting<bool> GAME_CENTER_SIGN_IN{"gameCenterSignIn"};
inline constexpr Setting<std::string_view> GAME_CENTER_ID{"gameCenterId"};

} // namespace setting

} // namespace qrn::card_games::client_core
