/*
 * Turns a list of avatar recipes into PNG files, one for each recipe and expression. The
 * attributes of the list's root are the defaults, those of a recipe override them, and both pass
 * through the palette to gain the tones of the swatches they name. The resulting scope goes to the
 * part library, which draws the same part for every avatar, so pictures differ through their
 * values alone. One gallery serves the whole run and compares each picture with the earlier ones
 * before writing it.
 */
#include "baker/Avatars.h"

#include "baker/Files.h"
#include "baker/PartLibrary.h"
#include "baker/Svg.h"
#include "platform/graphics/Png.h"

#include <fmt/core.h>

#include <map>

namespace baker {
namespace {

constexpr int AVATAR_SIZE = 128;

struct Expression {
    const char* name;
    const char* suffix;
};

constexpr Expression EXPRESSIONS[] = {
    {"default", ""}, {"angry", "_angry"}, {"happy", "_happy"}, {"bored", "_bored"}};

// The node's attributes as values. One that names a swatch also brings its tones, as in "skin.shade".
Scope withChoices(const Scope& outer, pugi::xml_node node, pugi::xml_node palette) {
    Scope scope = withAttributes(outer, node);
    for (const pugi::xml_attribute choice : node.attributes()) {
        // A value that names no swatch gives an empty node, and the loop below then adds nothing.
        const pugi::xml_node swatch = palette.find_child_by_attribute("swatch", "name", choice.value());
        for (const pugi::xml_attribute tone : swatch.attributes())
            scope.set(fmt::format("{}.{}", choice.name(), tone.name()), tone.value());
    }
    return scope;
}

platform::Picture drawPortrait(const PartLibrary& parts, const Scope& scope) {
    pugi::xml_document drawing;
    // The part of this name takes the element's place. Without such a part it would be copied as
    // it is, and toSvg would throw for an unknown element.
    drawing.append_child("portrait");
    return renderSvg(parts.toSvg(drawing, scope, AVATAR_SIZE, AVATAR_SIZE), AVATAR_SIZE, AVATAR_SIZE);
}

// Saves pictures in one directory, and refuses one whose name or look it has saved before.
class Gallery {
public:
    explicit Gallery(std::string directory) : _directory(std::move(directory)) {}

    void save(const std::string& name, const platform::Picture& picture) {
        // Comes before the test of the name, so a key repeated with the same look is reported as a
        // duplicate look.
        for (const auto& [otherName, other] : _pictures)
            if (other == picture)
                throw platform::Error("looks the same as " + otherName);
        if (!_pictures.emplace(name, picture).second)
            throw platform::Error("the name is used twice");
        platform::png::save(picture, fmt::format("{}/{}.png", _directory, name),
                            platform::png::Compression::SMALL);
    }

private:
    std::string _directory;
    std::map<std::string, platform::Picture> _pictures;
};

} // namespace

void bakeAvatars(const std::string& recipesPath, const std::string& palettePath,
                 const std::vector<std::string>& partPaths, const std::string& outputDirectory) {
    const PartLibrary parts = loadParts(partPaths);
    const pugi::xml_document palette = loadXml(palettePath);
    const pugi::xml_document recipes = loadXml(recipesPath);
    within(recipesPath, [&] {
        const Scope defaults = withChoices({}, recipes.document_element(), palette.document_element());
        Gallery gallery(outputDirectory);
        for (const pugi::xml_node recipe : recipes.document_element().children("avatar")) {
            Scope scope = withChoices(defaults, recipe, palette.document_element());
            for (const Expression& expression : EXPRESSIONS) {
                // Names can clash through the suffix too: the key "fox_angry" in the default
                // expression and "fox" in the angry one both give "fox_angry".
                const std::string name = scope.value("key") + expression.suffix;
                scope.set("expression", expression.name);
                within(name, [&] { gallery.save(name, drawPortrait(parts, scope)); });
            }
        }
    });
}

} // namespace baker
