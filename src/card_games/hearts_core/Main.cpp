/*
 * Ties the game's lifetime to one object: fonts, icon and the keep-awake flag are set before the
 * bootstrap starts, and the destructor shuts the bootstrap down.
 */
#include "card_games/hearts_core/Main.h"

#include "card_games/client_core/Bootstrap.h"
#include "card_games/hearts_core/EmbeddedAssets.h"
#include "card_games/hearts_core/HeartsInitializer.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/Png.h"
#include "platform/host/Host.h"

namespace qrn::card_games::hearts_core {

using client_core::Bootstrap;

Main::Main(platform::Host& host, const client_core::Configuration& config) {
    EmbeddedAssets::registerFonts();
    host.setIcon(platform::png::decode(EmbeddedAssets::iconPng()));
    host.setKeepAwake(true);
    // The factory captures a copy, because the default configuration is a temporary that ends with
    // the constructor call.
    Bootstrap::initialize([config] { return std::make_shared<HeartsInitializer>(config); }, host).start();
}

Main::~Main() {
    Bootstrap::shutDown();
}

} // namespace qrn::card_games::hearts_core
