/*
 * Copies pictures onto sheets and records each place in the layout with the sheet's index. Adding
 * a frame places every frame that is not up to date, so it also redraws those invalidated since.
 */
#include "card_games/client_core/util/textureGeneration/SpriteSheetBuilder.h"

namespace qrn::card_games::client_core {

SpriteSheetBuilderFrame& SpriteSheetBuilder::addFrame(const std::string& name,
                                                      std::shared_ptr<const platform::Picture> picture, int x,
                                                      int y, int sheet) {
    // The old frame may lie on another sheet, whose layout would go on listing the name.
    removeFrame(name);
    // The new entry starts out of date, so the loop below places it.
    SpriteSheetBuilderFrame& added = _frames[name] = {std::move(picture), x, y, sheet};
    for (auto& [frameName, frame] : _frames)
        if (!frame.upToDate)
            place(frameName, frame);
    return added;
}

void SpriteSheetBuilder::removeFrame(const std::string& name) {
    for (SpriteSheetLayout& layout : _layouts)
        layout.removeFrame(name);
    _frames.erase(name);
}

void SpriteSheetBuilder::place(const std::string& name, SpriteSheetBuilderFrame& frame) {
    // Sheets and layouts grow together, so one index fits both. A first frame on sheet 2 makes
    // sheets 0 and 1 too.
    while (std::ssize(_sheets) <= frame.sheetIndex) {
        _sheets.emplace_back(_sheetSize, _sheetSize);
        _layouts.emplace_back();
    }
    const platform::Rectangle area = frame.picture->bounds().translated(frame.x, frame.y);
    _sheets.at(frame.sheetIndex).copy(*frame.picture, frame.x, frame.y);
    _layouts.at(frame.sheetIndex).setFrame(name, {area.x, area.y, area.width, area.height});
    frame.upToDate = true;
}

} // namespace qrn::card_games::client_core
