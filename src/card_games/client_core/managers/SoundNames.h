/*
 * Names the sound effects once, as compile-time constants, so that the code that plays one and the
 * code that goes through them all share a spelling.
 */
#pragma once

#include <array>
#include <string_view>

// The sound effects of a card game, each installed as a file of that name.
namespace qrn::card_games::client_core::sound {

inline constexpr std::string_view DEAL_CARD = "dealCard";
inline constexpr std::string_view PASS_CARDS = "passCards";
inline constexpr std::string_view QUEEN_OF_SPADES = "queenOfSpades";
inline constexpr std::string_view PLAY_CARD = "playCard";
inline constexpr std::string_view GUN_SHOT = "gunShot";
inline constexpr std::string_view HEARTS_BROKEN = "heartsBroken";
inline constexpr std::string_view CARD_SELECT = "cardSelect";
inline constexpr std::string_view GAME_OVER_WIN = "gameOverWin";
inline constexpr std::string_view GAME_OVER = "gameOver";
// All in lower case, unlike the others; the file must match where names are case-sensitive.
inline constexpr std::string_view FIREWORKS_BURST = "fireworksburst";

// Kept by hand: a new name has to be added here too, and the array's size follows from the list.
inline constexpr std::array ALL{DEAL_CARD,     PASS_CARDS,  QUEEN_OF_SPADES, PLAY_CARD, GUN_SHOT,
                                HEARTS_BROKEN, CARD_SELECT, GAME_OVER_WIN,   GAME_OVER, FIREWORKS_BURST};

} // namespace qrn::card_games::client_core::sound
