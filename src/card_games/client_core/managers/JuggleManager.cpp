/*
 * Hooks the shared juggler into the display engine's own for the manager's lifetime, and on
 * disposal unhooks it before emptying it.
 */
#include "card_games/client_core/managers/JuggleManager.h"

#include "card_games/client_core/Bootstrap.h"
#include "platform/display/DisplayEngine.h"

namespace qrn::card_games::client_core {

JuggleManager::JuggleManager(SingletonBlocker) {
    Bootstrap::displayEngine().juggler().add(_juggler);
}

void JuggleManager::onDispose() {
    Bootstrap::displayEngine().juggler().remove(_juggler);
    _juggler->removeAll();
    Manager::onDispose();
}

} // namespace qrn::card_games::client_core
