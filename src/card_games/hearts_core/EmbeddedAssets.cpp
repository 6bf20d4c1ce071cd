/*
 * Registers the embedded font files under the names that text fields ask for, and hands out the
 * rules scripts, which come from a file set of their own.
 */
#include "card_games/hearts_core/EmbeddedAssets.h"

#include "platform/graphics/Fonts.h"
#include "rules_scripts/RulesScripts.h"

namespace qrn::card_games::hearts_core {

void EmbeddedAssets::registerFonts() {
    platform::fonts::registerFont("Neuton", file("Neuton-Regular.ttf"));
    platform::fonts::registerFont("NeutonBold", file("Neuton-Bold.ttf"));
    platform::fonts::registerFont("NeutonExtraBold", file("Neuton-ExtraBold.ttf"));
}

platform::EmbeddedFiles EmbeddedAssets::rulesScripts() {
    return rules_scripts::files();
}

} // namespace qrn::card_games::hearts_core
