#pragma once

#include "card_games/hearts_core/engine/EngineKind.h"
#include "card_games/hearts_core/scenes/play/TableView.h"
#include "support/TestApp.h"

namespace support {

namespace hearts_core = qrn::card_games::hearts_core;

// A person at the table, who knows only what the screen shows and acts only by tapping it. He passes his
// first three cards, plays the first one that he may, and gives a moon's points to the others.
class TablePlayer {
public:
    static constexpr const char* NAME = "Alice";

    enum class Prompt { NONE, PASS, CARD, MOON };

    explicit TablePlayer(TestApp& app) : _app(app) {}

    // Opens a table by way of the loading screen, and names the player if he has no name yet.
    void sitDown(hearts_core::EngineKind kind = hearts_core::EngineKind::LOCAL);
    // In games opened from now on nothing is passed and everybody is dealt a whole suit, so that the player
    // with the clubs shoots the moon. Seats are numbered as the local player sees them.
    static void dealMoonsTo(int seat);

    bool isAtTable() const;
    // Throws when no table is shown.
    hearts_core::TableView& view() const;
    std::vector<std::string> cardNames() const;
    // What the table asks of him now.
    Prompt prompt() const;

    // Taps the strip of the card that its neighbour leaves free.
    void tapCard(const client_core::Card& card);
    void answerPrompt();
    // Answers every prompt until the condition holds; throws when it does not in time.
    void playUntil(const TestLoop::Condition& condition, double maxMs = 3'600'000);

private:
    TestApp& _app;
};

} // namespace support
