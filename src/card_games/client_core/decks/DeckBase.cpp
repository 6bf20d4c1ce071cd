/*
 * Holds a deck's sheets and descriptions until disposal. A face is made from a texture name alone,
 * never from the sheets held here, so the sheets must be registered as atlases before getCard is
 * called.
 */
#include "card_games/client_core/decks/DeckBase.h"

#include "card_games/client_core/decks/ImageCardDisplay.h"

namespace qrn::card_games::client_core {

DeckBase::DeckBase(const DeckDefinition& definition, std::vector<platform::Picture> sheets,
                   std::vector<platform::XmlElement> descriptions)
    : _definition(definition), _sheets(std::move(sheets)), _descriptions(std::move(descriptions)) {}

void DeckBase::dispose() {
    _sheets.clear();
    _descriptions.clear();
}

std::shared_ptr<CardDisplayObject> DeckBase::getCard(int index) const {
    return std::make_shared<ImageCardDisplay>(DeckLayout::frameName(key(), index));
}

} // namespace qrn::card_games::client_core
