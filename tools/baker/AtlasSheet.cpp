/*
 * Packs named pictures into one sheet and writes it as a PNG with an XML description of where each
 * picture lies. Pictures are checked as they are added; saving gives each a padded box, has the
 * boxes placed, then copies and describes them one by one. A separate check looks for names shared
 * between finished descriptions.
 */
#include "baker/AtlasSheet.h"

#include "baker/Files.h"
#include "baker/Packing.h"
#include "platform/graphics/Png.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace baker {
namespace {

// Frames also start at multiples of this, which keeps them apart down to a quarter of their size.
constexpr int PADDING = 4;

// Rounds up to a multiple of 4 and adds 4 on both sides: a length of 5 becomes 8 + 8 = 16.
int padded(int length) {
    return (length + PADDING - 1) / PADDING * PADDING + 2 * PADDING;
}

// Fills the whole box, including what rounding added. A picture 5 wide covers columns -4 to 11,
// where the clamp repeats column 0 on the left and column 4 on the right.
void copyExtruded(const platform::Picture& picture, Position at, platform::Picture& sheet) {
    for (int y = -PADDING; y < padded(picture.height()) - PADDING; ++y) {
        for (int x = -PADDING; x < padded(picture.width()) - PADDING; ++x) {
            const platform::Pixel nearest =
                picture.pixel(std::clamp(x, 0, picture.width() - 1), std::clamp(y, 0, picture.height() - 1));
            sheet.setPixel(at.x + x, at.y + y, nearest);
        }
    }
}

// Position and size are those of the picture itself, without its padding.
void describe(const std::string& name, const platform::Picture& picture, Position at, pugi::xml_node atlas) {
    pugi::xml_node frame = atlas.append_child("SubTexture");
    frame.append_attribute("name") = name.c_str();
    frame.append_attribute("x") = at.x;
    frame.append_attribute("y") = at.y;
    frame.append_attribute("width") = picture.width();
    frame.append_attribute("height") = picture.height();
    frame.append_attribute("rotated") = false;
}

} // namespace

void AtlasSheet::add(const std::string& name, platform::Picture picture) {
    if (std::ranges::find(_frames, name, &Frame::name) != _frames.end())
        throw platform::Error(fmt::format("the texture name \"{}\" is used twice", name));
    // An empty picture has no edge pixel to repeat, and the clamp in copyExtruded would get an
    // upper bound of -1.
    if (picture.isEmpty())
        throw platform::Error(fmt::format("the texture \"{}\" has no size", name));
    _frames.push_back({name, std::move(picture)});
}

void AtlasSheet::save(const std::string& stem) const {
    std::vector<Size> boxes;
    for (const Frame& frame : _frames)
        boxes.push_back({padded(frame.picture.width()), padded(frame.picture.height())});
    // Positions are matched to frames by index, so the boxes must keep the order of the frames.
    // Pictures that do not fit throw here, before a file is written.
    const Packing packing = pack(boxes);

    platform::Picture sheet(packing.sheet.width, packing.sheet.height);
    pugi::xml_document description;
    pugi::xml_node atlas = description.append_child("TextureAtlas");
    atlas.append_attribute("scale") = fmt::format("{}", _scale).c_str();
    for (std::size_t index = 0; index < _frames.size(); ++index) {
        const Position at{packing.positions[index].x + PADDING, packing.positions[index].y + PADDING};
        copyExtruded(_frames[index].picture, at, sheet);
        describe(_frames[index].name, _frames[index].picture, at, atlas);
    }
    platform::png::save(sheet, stem + ".png", platform::png::Compression::SMALL);
    saveXml(description, stem + ".xml");
}

void checkTextureNames(const std::vector<std::string>& descriptionPaths) {
    std::map<std::string, std::string> fileOfName;
    for (const std::string& path : descriptionPaths) {
        const pugi::xml_document description = loadXml(path);
        for (const pugi::xml_node frame : description.document_element().children()) {
            // emplace keeps the existing entry, so the error can name the file that used the name
            // first. A name repeated within one file is refused too.
            const auto [entry, isNew] = fileOfName.emplace(frame.attribute("name").value(), path);
            if (!isNew) {
                throw platform::Error(fmt::format("{}: the texture name \"{}\" is also used in {}", path,
                                                  entry->first, entry->second));
            }
        }
    }
}

} // namespace baker
