#pragma once

#include "card_games/client_core/engine/GameResult.h"

namespace qrn::card_games::client_core {

// One step of a game, whoever runs the rules. Only the fields of its command are set.
struct LogEntry {
    enum class Cmd {
        STATE,         // before, after
        SEAT,          // seatId, player, points, totalPoints, disconnected, cards
        DEAL,          // dealNum, player, card
        DEAL_STUB,     // the same, with a hidden card
        DIRECTION,     // direction, timeoutAt
        PASSED,        // player, card
        PASSED_STUB,   // the same, with a hidden card
        RECEIVED,      // player, from, card, receivedTotalNum
        RECEIVED_STUB, // the same, with a hidden card
        TURN,          // player, timeoutAt, validCards
        CHOICE,        // player, card
        WINNER,        // player
        HEARTS_BROKEN,
        MOON_TURN, // player
        MOON_SHOT,
        GAME_OVER,  // result
        UUID,       // uuid
        DISCONNECT, // player
        RECONNECT,  // player
        OTHER,
    };

    static constexpr std::string_view HIDDEN_CARD = "XX";

    int eventId = 0;
    Cmd cmd = Cmd::OTHER;

    // Set on a Direction, Turn or MoonTurn whose answer came along with it, as in the replay of a resumed
    // game. The rules no longer wait for that move, so the player must not be offered it.
    bool answered = false;

    std::string before;
    std::string after;
    std::string player;
    std::string from;
    std::string card;
    // "left", "right" or "across".
    std::string direction;
    std::string uuid;
    // From 1 to 4.
    int seatId = 0;
    // From 1 to 52.
    int dealNum = 0;
    // From 1 to 12.
    int receivedTotalNum = 0;
    int points = 0;
    int totalPoints = 0;
    bool disconnected = false;
    // In seconds on the engine's clock.
    double timeoutAt = 0;
    std::vector<std::string> cards;
    std::vector<std::string> validCards;
    GameResult result;

    // Throws an Error when the value is no record, or a field of its command is missing or makes no sense.
    // Whether the players it names are seated is not looked at.
    static LogEntry fromValue(const platform::Value& record);
};

} // namespace qrn::card_games::client_core
