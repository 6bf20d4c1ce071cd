#pragma once

#include <string>
#include <vector>

namespace qrn::card_games::client_core {

// What a deck style is made from, and how.
struct DeckParams {
    static constexpr int DEFAULT_FACE_COUNT = 53;
    static constexpr double DEFAULT_ASPECT_RATIO = 5.0 / 7;

    std::string asset = {};   // the deck movie, below the movie directory and without extension
    std::string format = {};  // "standard" or "simplified"
    std::string preview = {}; // the name of its preview picture, and the stem of its cache files
    double aspectRatio = DEFAULT_ASPECT_RATIO;
    int faceCount = 0; // 0 for the default

    // Read by the simplified format alone.
    int numeralVariant = 0;
    int suitVariant = 0;
    int pipVariant = 0;
    double valueOffsetX = -0.5;
    double valueOffsetY = -0.5;
    double valueScaleX = 0.6;
    double valueScaleY = 0.6;
    double pipOffsetX = 1;
    double pipOffsetY = 0;
    double pipScaleX = 1;
    double pipScaleY = 1;
};

// A card design that the player can choose. Its key is also the prefix of its texture names.
struct DeckStyle {
    std::string key;
    std::string name;
    std::string type;
    DeckParams params;
};

inline constexpr const char* SWF_GENERATED_DECK = "swf-generated";

// In the order in which the settings offer them.
extern const std::vector<DeckStyle> EMBEDDED_DECKS;

} // namespace qrn::card_games::client_core
