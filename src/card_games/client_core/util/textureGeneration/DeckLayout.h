#pragma once

#include "card_games/client_core/util/textureGeneration/SpriteSheetLayout.h"

namespace qrn::card_games::client_core {

// Where the faces of a deck lie: a grid of equal cells, row by row, over as many square sheets as it takes.
class DeckLayout {
public:
    // Throws when a cell is empty or larger than a sheet.
    static DeckLayout createLayoutForSize(std::string deckPrefix, int cardCount, int textureSize, int width,
                                          int height);
    // The name of a face's frame, which is also the name of its texture.
    static std::string frameName(const std::string& deckPrefix, int index);

    int sheetCount() const { return static_cast<int>(_sheets.size()); }
    int width() const { return _width; }
    const std::string& deckPrefix() const { return _deckPrefix; }
    int cardWidth() const { return _cardWidth; }
    int cardHeight() const { return _cardHeight; }

    // -1 when no sheet has the face.
    int getSheetIndexForCard(int index) const;
    const SpriteSheetFrame& getAreaForCard(int index, int sheetIndex) const;
    std::vector<platform::XmlElement> generateXML() const { return client_core::generateXML(_sheets); }

private:
    DeckLayout(std::string deckPrefix, int width, int cardWidth, int cardHeight);

    std::string _deckPrefix;
    int _width;
    int _cardWidth;
    int _cardHeight;
    std::vector<SpriteSheetLayout> _sheets;
};

} // namespace qrn::card_games::client_core
