/*
 * Assigns each face a cell in a grid that continues over several sheets, and finds it again by
 * frame name. Creation and both lookups build that name with `frameName`, so they have to use the
 * same prefix and index.
 */
#include "card_games/client_core/util/textureGeneration/DeckLayout.h"

#include "platform/runtime/Error.h"

namespace qrn::card_games::client_core {

DeckLayout::DeckLayout(std::string deckPrefix, int width, int cardWidth, int cardHeight)
    : _deckPrefix(std::move(deckPrefix)), _width(width), _cardWidth(cardWidth), _cardHeight(cardHeight) {}

DeckLayout DeckLayout::createLayoutForSize(std::string deckPrefix, int cardCount, int textureSize, int width,
                                           int height) {
    // These two checks also ensure at least one column and one row, so the divisions and the
    // remainder below never meet a zero.
    if (width > textureSize || height > textureSize)
        throw platform::Error("Card width and height cannot be larger than the texture dimensions.");
    if (width < 1 || height < 1)
        throw platform::Error("Card width and height must be positive.");
    DeckLayout layout(std::move(deckPrefix), textureSize, width, height);
    const int columns = textureSize / width;
    // Cells of 200 by 280 on a sheet of 1024 give 5 columns and 3 rows, so 15 per sheet; 53 faces
    // need 4 sheets.
    const int cellsPerSheet = columns * (textureSize / height);
    for (int index = 0; index < cardCount; ++index) {
        const int cell = index % cellsPerSheet;
        // Index 0 always lands here, so `back()` below has a sheet to return. With a card count of
        // 0 there are no sheets at all.
        if (cell == 0)
            layout._sheets.emplace_back();
        // With the 15-cell sheets above, index 22 is cell 7 of the second sheet: row 1, column 2,
        // at x 400 and y 280.
        const int row = cell / columns;
        layout._sheets.back().setFrame(
            frameName(layout._deckPrefix, index),
            {double(cell % columns * width), double(row * height), double(width), double(height)});
    }
    return layout;
}

std::string DeckLayout::frameName(const std::string& deckPrefix, int index) {
    return deckPrefix + "card_" + std::to_string(index);
}

int DeckLayout::getSheetIndexForCard(int index) const {
    const std::string name = frameName(_deckPrefix, index);
    for (int sheet = 0; sheet < sheetCount(); ++sheet)
        if (_sheets[sheet].hasFrame(name))
            return sheet;
    return -1;
}

// A sheet index of -1 from `getSheetIndexForCard` makes `at` throw, so test for it first.
const SpriteSheetFrame& DeckLayout::getAreaForCard(int index, int sheetIndex) const {
    return _sheets.at(sheetIndex).getFrame(frameName(_deckPrefix, index));
}

} // namespace qrn::card_games::client_core
