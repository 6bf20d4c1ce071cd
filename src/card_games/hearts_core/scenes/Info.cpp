/*
 * Builds the text of the info screen from an embedded template by putting the help desk address, a
 * subject and a description of the device in place of three placeholders.
 */
#include "card_games/hearts_core/scenes/Info.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/client_core/managers/ConfigManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/hearts_core/EmbeddedAssets.h"
#include "platform/codecs/Encoding.h"
#include "platform/controls/ScrollText.h"
#include "platform/host/Host.h"

#include <fmt/core.h>

namespace qrn::card_games::hearts_core {

using namespace client_core;

namespace {

// The empty lines at the top are room for the player's own words.
std::string diagnosticBlock() {
    const platform::Capabilities& device = platform::Host::current().capabilities();
    // Values are matched to the braces by position, and the resolution line takes two of them, so
    // a new line needs its value at the same place in the list.
    return fmt::format(
        "\n\n\n\n\n---Please don't delete below this line---\n"
        "player: {}\nversion: {}\nmake: {}\nos: {}\narch: {}\ndpi: {}\nresolution: {}x{}\nratio: {}\n"
        "runtime: {}\n",
        SettingsManager::fetch(setting::NAME), Bootstrap::appVersion(), device.manufacturer, device.os,
        device.cpuArchitecture, device.screenDpi, device.screenResolutionX, device.screenResolutionY,
        device.pixelAspectRatio, device.version);
}

// Changes the text in place, at the first occurrence only, and leaves it as it is when the
// placeholder is absent.
void replaceFirst(std::string& text, std::string_view placeholder, std::string_view value) {
    if (const auto at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), value);
}

} // namespace

void Info::setup() {
    TextScreen::setup();
    std::string text(EmbeddedAssets::infoText());
    // Each search starts at the beginning of the text, values already inserted included, so the
    // address must not itself contain SUBJECT or DESCRIPTION.
    replaceFirst(text, "HELP_DESK", ConfigManager::instance().config().helpDeskUrl);
    replaceFirst(text, "SUBJECT", platform::encoding::toEscaped("Help me with Tarnvale"));
    // Escaped because the block holds line breaks and spaces, which cannot stand as they are in a
    // link.
    replaceFirst(text, "DESCRIPTION", platform::encoding::toEscaped(diagnosticBlock()));
    _text->setText(std::move(text));
    _text->setBorderColor(0xFFFFFF);
}

} // namespace qrn::card_games::hearts_core
