/*
 * Draws the clip with its normalizer applied on the render stack. The scope needs a name: an
 * unnamed temporary would end before the draw.
 */
#include "card_games/client_core/util/textureGeneration/DisplayObjectSample.h"

#include "card_games/client_core/util/textureGeneration/RenderStack.h"

namespace qrn::card_games::client_core {

void DisplayObjectSample::writeTo(platform::Picture& picture, RenderStack& renderStack) const {
    const RenderStack::Scope normalized(renderStack, _normalizer);
    _sample->draw(picture, renderStack.transform());
}

} // namespace qrn::card_games::client_core
