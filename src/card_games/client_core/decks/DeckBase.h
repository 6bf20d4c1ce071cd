#pragma once

#include "card_games/client_core/decks/DeckDefinition.h"
#include "platform/graphics/Picture.h"

namespace qrn::card_games::client_core {

class CardDisplayObject;

// The built deck of one style: its sheets with their atlas descriptions. The deck manager owns it and
// registers the sheets as atlases; from then on it gives out faces.
class DeckBase {
public:
    static constexpr int BACK_INDEX = 52;

    virtual ~DeckBase() = default;

    // Releases the sheets.
    virtual void dispose();
    // Whether the manager writes the deck to the disk cache.
    virtual bool shouldCache() const = 0;

    const DeckDefinition& definition() const { return _definition; }
    const std::string& name() const { return _definition.name(); }
    const std::string& key() const { return _definition.key(); }
    const std::vector<platform::Picture>& bitmapData() const { return _sheets; }
    const std::vector<platform::XmlElement>& xml() const { return _descriptions; }

    // The nominal size of a card in pixels, from which widgets take its proportions.
    virtual int cardWidth() const = 0;
    virtual int cardHeight() const = 0;

    // A new display of a face: suit * 13 + value for a card, or BACK_INDEX.
    virtual std::shared_ptr<CardDisplayObject> getCard(int index) const;

protected:
    DeckBase(const DeckDefinition& definition, std::vector<platform::Picture> sheets,
             std::vector<platform::XmlElement> descriptions);

private:
    const DeckDefinition& _definition;
    std::vector<platform::Picture> _sheets;
    std::vector<platform::XmlElement> _descriptions;
};

} // namespace qrn::card_games::client_core
