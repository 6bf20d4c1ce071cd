/*
 * Prepares deck artwork in two steps that meet in the file system. The first replaces the text in
 * a movie's source with paths, saves it, and loads the result back to check that its pieces have a
 * width. The second loads one movie per embedded deck style, generates a few faces from its
 * pieces, lays them out as a fan with shadows and adds the reduced picture to an atlas. The movies
 * must therefore exist, named after each style's asset, before the previews are made.
 */
#include "baker/Decks.h"

#include "baker/AtlasSheet.h"
#include "baker/Files.h"
#include "baker/Scope.h"
#include "baker/Typesetter.h"
#include "card_games/client_core/util/textureGeneration/DeckStyle.h"
#include "card_games/client_core/util/textureGeneration/GeneratedCardFace.h"
#include "card_games/client_core/util/textureGeneration/RenderStack.h"
#include "platform/graphics/VectorMovie.h"

#include <fmt/core.h>

#include <numbers>

namespace baker {
namespace {

namespace core = qrn::card_games::client_core;
using platform::Matrix;
using platform::Picture;

constexpr int PREVIEW_WIDTH = 520;
constexpr int PREVIEW_HEIGHT = 380;
// Pixels kept to a unit of that size: as in the other atlases, enough for a screen 1152 pixels high.
constexpr double PREVIEW_SCALE = 0.75;
constexpr int CARD_WIDTH = 210;
constexpr int CARD_HEIGHT = 294;

// From the bottom of the fan: the back, the ace of hearts and the queen of spades.
constexpr int FAN_FACES[] = {52, 13, 11};
constexpr double FAN_STEP = 13 * std::numbers::pi / 180;
// From the centre of a card down to the point that the fan turns about.
constexpr double FAN_RADIUS = 490;
constexpr double FAN_CENTRE_Y = 172;

// A soft shadow is several faint copies of the card's shape, each a little larger than the last.
constexpr int SHADOW_LAYERS = 6;
constexpr double SHADOW_LAYER_ALPHA = 0.07;
// The six layers are scaled by 1.007 to 1.042, so the outermost reaches about 4.4 units past each
// side of a card 210 wide.
constexpr double SHADOW_LAYER_GROWTH = 0.007;
constexpr double SHADOW_DROP = 3;

// Cards are rendered larger than they are shown, since turning a picture blurs it.
constexpr int OVERSAMPLING = 2;

void outlineText(pugi::xml_node text) {
    const std::string font = fmt::format("{} weight={}", text.attribute("font-family").value(),
                                         text.attribute("font-weight").as_int());
    Typesetter typesetter(font.c_str(), static_cast<int>(parseNumber(text.attribute("font-size").value())));
    pugi::xml_node parent = text.parent();
    // The path takes the text's place among its siblings, which keeps the stacking order. It gets
    // no attribute but the outline, so colour and position have to come from the parent.
    parent.insert_child_before("path", text).append_attribute("d") =
        typesetter.outline(text.child_value()).c_str();
    parent.remove_child(text);
}

Picture silhouetteOf(Picture picture) {
    for (platform::Pixel& pixel : picture.pixels())
        pixel = platform::packPixel(platform::alphaOf(pixel), 0, 0, 0);
    return picture;
}

void layCard(const Picture& card, double angle, Picture& preview) {
    // Centres the card on the origin, undoes the oversampling, lifts the card by the radius, turns
    // it, and moves the turning point to its place below the preview. At 13 degrees the centre
    // lands about 110 units to the side of the upright card's and 13 lower. The drop comes after
    // the turn, so a shadow falls straight down whatever the tilt.
    const auto placed = [&](double scale, double drop) {
        return Matrix::translation(-card.width() / 2.0, -card.height() / 2.0)
            .then(Matrix::scaling(scale / OVERSAMPLING, scale / OVERSAMPLING))
            .then(Matrix::translation(0, -FAN_RADIUS))
            .then(Matrix::rotation(angle))
            .then(Matrix::translation(PREVIEW_WIDTH / 2.0, FAN_CENTRE_Y + FAN_RADIUS + drop));
    };
    const Picture shadow = silhouetteOf(card);
    for (int layer = 1; layer <= SHADOW_LAYERS; ++layer)
        preview.draw(shadow, placed(1 + layer * SHADOW_LAYER_GROWTH, SHADOW_DROP), SHADOW_LAYER_ALPHA);
    preview.draw(card, placed(1, 0));
}

Picture drawPreview(const core::DeckParams& style, const platform::VectorMovie& movie) {
    core::DeckAssets pieces;
    pieces.extract(movie);
    const core::GeneratedDeckFormat format = core::GeneratedDeckFormat::forStyle(style);
    core::RenderStack stack;

    Picture preview(PREVIEW_WIDTH, PREVIEW_HEIGHT);
    Picture card(CARD_WIDTH * OVERSAMPLING, CARD_HEIGHT * OVERSAMPLING);
    const core::SpriteSheetFrame frame{.width = card.bounds().width, .height = card.bounds().height};
    // Centres the fan: three faces start at -13 degrees and go on to 0 and 13.
    double angle = -FAN_STEP * static_cast<double>(std::size(FAN_FACES) - 1) / 2;
    for (const int face : FAN_FACES) {
        // One picture serves for each face in turn, so it has to be laid down before the next is
        // written.
        core::GeneratedCardFace::generate(format.getCardFormat(face), pieces).writeTo(card, frame, stack);
        layCard(card, angle, preview);
        angle += FAN_STEP;
    }
    return preview.resized(static_cast<int>(PREVIEW_WIDTH * PREVIEW_SCALE),
                           static_cast<int>(PREVIEW_HEIGHT * PREVIEW_SCALE));
}

} // namespace

void bakeDeckMovie(const std::string& sourcePath, const std::string& outputPath) {
    const pugi::xml_document document = loadXml(sourcePath);
    within(sourcePath, [&] {
        // The nodes are gathered before the loop starts, so removing one does not upset the walk.
        for (const pugi::xpath_node text : document.select_nodes("//text"))
            outlineText(text.node());
        // The check below reads the saved file, so this comes first; when a piece fails, the file
        // stays behind.
        saveXml(document, outputPath);

        const auto movie = platform::VectorMovie::load(outputPath);
        for (const platform::VectorMovie::Clip& piece : movie->children())
            if (piece->width() <= 0)
                throw platform::Error(fmt::format("the piece \"{}\" draws nothing", piece->name()));
    });
}

void bakeDeckPreviews(const std::string& movieDirectory, const std::string& outputStem) {
    AtlasSheet sheet(PREVIEW_SCALE);
    for (const core::DeckStyle& style : core::EMBEDDED_DECKS) {
        const std::string path = fmt::format("{}/{}.svg", movieDirectory, style.params.asset);
        within(path, [&] {
            sheet.add(style.params.preview, drawPreview(style.params, *platform::VectorMovie::load(path)));
        });
    }
    sheet.save(outputStem);
}

} // namespace baker
