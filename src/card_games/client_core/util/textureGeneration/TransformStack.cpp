/*
 * Takes the top transform off the stack but refuses to empty it.
 */
#include "card_games/client_core/util/textureGeneration/TransformStack.h"

#include "platform/runtime/Error.h"

namespace qrn::card_games::client_core {

void TransformStack::popMatrix() {
    // `transform` reads the last entry unchecked, so one must remain.
    if (_entries.size() == 1)
        throw platform::Error("Cannot pop the base transform off the stack.");
    _entries.pop_back();
}

} // namespace qrn::card_games::client_core
