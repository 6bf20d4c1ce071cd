#pragma once

#include "card_games/client_core/util/textureGeneration/SpriteSheetLayout.h"
#include "platform/graphics/Picture.h"

#include <map>
#include <memory>

namespace qrn::card_games::client_core {

// A picture that the builder has placed.
struct SpriteSheetBuilderFrame {
    std::shared_ptr<const platform::Picture> picture;
    int x = 0;
    int y = 0;
    int sheetIndex = 0;
    bool upToDate = false;

    // Has the picture copied again the next time the sheets are brought up to date.
    void invalidate() { upToDate = false; }
};

// Assembles square sheets from separate pictures. The caller chooses the places: nothing checks that frames
// fit or keep apart. Sheets are made as frames need them and are never dropped.
class SpriteSheetBuilder {
public:
    static constexpr int DEFAULT_SHEET_SIZE = 2048;

    explicit SpriteSheetBuilder(int sheetSize = DEFAULT_SHEET_SIZE) : _sheetSize(sheetSize) {}

    // Replaces a frame of the same name. The result is valid until the frame is removed.
    SpriteSheetBuilderFrame& addFrame(const std::string& name,
                                      std::shared_ptr<const platform::Picture> picture, int x, int y,
                                      int sheet = 0);
    // The pixels stay on the sheet until another frame covers them.
    void removeFrame(const std::string& name);

    int sheetSize() const { return _sheetSize; }
    const std::vector<platform::Picture>& bitmapData() const { return _sheets; }
    std::vector<platform::XmlElement> xml() const { return generateXML(_layouts); }

private:
    void place(const std::string& name, SpriteSheetBuilderFrame& frame);

    int _sheetSize;
    std::map<std::string, SpriteSheetBuilderFrame> _frames;
    std::vector<platform::Picture> _sheets;
    std::vector<SpriteSheetLayout> _layouts;
};

} // namespace qrn::card_games::client_core
