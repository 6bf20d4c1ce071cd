/*
 * Picks the layout class that builds a deck's recipes, by the format name in the parameters.
 */
#include "card_games/client_core/util/textureGeneration/GeneratedDeckFormat.h"

#include "card_games/client_core/util/textureGeneration/SimplifiedFormat.h"
#include "card_games/client_core/util/textureGeneration/StandardFormat.h"
#include "platform/runtime/Trace.h"

namespace qrn::card_games::client_core {

GeneratedDeckFormat GeneratedDeckFormat::forStyle(const DeckParams& params) {
    if (params.format == "standard")
        return StandardFormat::generatedDeckFormat(params);
    // Only the trace hangs on this test: "simplified" and every unknown name both reach the return
    // below.
    if (params.format != "simplified")
        platform::trace("Unknown format: '{}'. Defaulting to simplified.", params.format);
    return SimplifiedFormat::generatedDeckFormat(params);
}

} // namespace qrn::card_games::client_core
