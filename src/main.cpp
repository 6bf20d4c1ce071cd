/*
 * Starts the desktop host with the hearts descriptor and a factory that builds `Main` for it.
 */
#include "card_games/hearts_core/Main.h"

#include "platform/host/desktop/DesktopMain.h"

namespace hearts = qrn::card_games::hearts_core;

int main(int argc, char** argv) {
    return platform::runOnDesktop(
        argc, argv, hearts::heartsDescriptor(),
        [](platform::Host& host) { return std::make_shared<hearts::Main>(host); });
}
