/*
 * Turns XML drawings into pictures, either many on one atlas sheet or a single one as a PNG. Both
 * ways load the part files first and then go through draw, which has the parts library write SVG
 * and renders that at the wanted pixel size.
 */
#include "baker/Textures.h"

#include "baker/AtlasSheet.h"
#include "baker/Files.h"
#include "baker/PartLibrary.h"
#include "baker/Svg.h"
#include "platform/graphics/Png.h"
#include "platform/runtime/Numbers.h"

namespace baker {
namespace {

platform::Picture draw(const PartLibrary& parts, pugi::xml_node drawing, double scale, bool isPressed) {
    Scope scope;
    // These values have to be in the scope before the sizes are evaluated, as `zoom` is read below
    // for each drawing.
    scope.set("zoom", "1");
    scope.set("pressed", isPressed ? "1" : "0");
    scope = withAttributes(scope, drawing);

    const double width = scope.evaluate("width");
    const double height = scope.evaluate("height");
    // Zoom shrinks the output but not the drawing's own units: at scale 2, a width of 100 gives
    // 200 pixels with zoom 1 and 50 with zoom 4.
    const double pixelsPerUnit = scale / scope.evaluate("zoom");
    return renderSvg(parts.toSvg(drawing, scope, width, height), platform::roundToInt(width * pixelsPerUnit),
                     platform::roundToInt(height * pixelsPerUnit));
}

} // namespace

void bakeAtlas(const std::string& sourcePath, const std::vector<std::string>& partPaths,
               const std::string& outputStem) {
    PartLibrary parts = loadParts(partPaths);
    const pugi::xml_document source = loadXml(sourcePath);
    within(sourcePath, [&] {
        const pugi::xml_node atlas = source.document_element();
        const double scale = parseNumber(atlas.attribute("scale").as_string("1"));
        // Goes in before the first texture is drawn, since draw reads from the library.
        parts.add(atlas);

        AtlasSheet sheet(scale);
        for (const pugi::xml_node texture : atlas.children("texture")) {
            const std::string name = texture.attribute("name").value();
            sheet.add(name, within(name, [&] { return draw(parts, texture, scale, false); }));
            // Without the attribute this is false, and the texture gets no second, pressed
            // picture.
            if (texture.attribute("pressable").as_bool())
                sheet.add(name + "-down", draw(parts, texture, scale, true));
        }
        sheet.save(outputStem);
    });
}

void bakePicture(const std::string& sourcePath, const std::vector<std::string>& partPaths,
                 const std::string& outputPath) {
    const PartLibrary parts = loadParts(partPaths);
    const pugi::xml_document source = loadXml(sourcePath);
    const platform::Picture picture =
        within(sourcePath, [&] { return draw(parts, source.document_element(), 1, false); });
    platform::png::save(picture, outputPath, platform::png::Compression::SMALL);
}

} // namespace baker
