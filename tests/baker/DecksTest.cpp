/*
 * Checks the decks of EMBEDDED_DECKS and the errors of baker::bakeDeckMovie. For each style the
 * first test extracts the pieces from the installed movie, draws the faces and compares their
 * visible strips; the second looks for text elements and for a preview. Both need the baked assets
 * in the build's output, while the third writes its own sources.
 */
#include "baker/Decks.h"

#include "baker/Files.h"
#include "card_games/client_core/util/textureGeneration/DeckStyle.h"
#include "card_games/client_core/util/textureGeneration/GeneratedCardFace.h"
#include "card_games/client_core/util/textureGeneration/RenderStack.h"
#include "platform/graphics/VectorMovie.h"
#include "support/Expect.h"
#include "support/TempDirectory.h"
#include "support/TraceLog.h"

#include <algorithm>

namespace {

using namespace qrn::card_games::client_core;

const std::string INSTALLED = BINARY_DIR "/bin/assets/";

// A card at 1024 x 768, and as much of it as shows in a hand of thirteen.
constexpr int CARD_WIDTH = 115;
constexpr int CARD_HEIGHT = 161;
constexpr platform::Rectangle STRIP{0, 0, 54, 112};

std::string moviePathOf(const DeckStyle& style) {
    return INSTALLED + "swfs/" + style.params.asset + ".svg";
}

TEST(Decks, EveryFaceIsCompleteAndToldApartInAFullHand) {
    for (const DeckStyle& style : EMBEDDED_DECKS) {
        SCOPED_TRACE(style.key);
        // Declared before the pieces are extracted, so that messages from the extraction and the
        // drawing both reach the check at the end of the loop.
        const support::TraceLog missingPieces;
        DeckAssets pieces;
        pieces.extract(*platform::VectorMovie::load(moviePathOf(style)));
        const GeneratedDeckFormat format = GeneratedDeckFormat::forStyle(style.params);

        RenderStack stack;
        std::vector<platform::Picture> strips;
        for (int face = 0; face < format.faceCount(); ++face) {
            platform::Picture card(CARD_WIDTH, CARD_HEIGHT);
            GeneratedCardFace::generate(format.getCardFormat(face), pieces)
                .writeTo(card, {0, 0, CARD_WIDTH, CARD_HEIGHT}, stack);
            EXPECT_TRUE(card.cropped({5, 5, CARD_WIDTH - 10, CARD_HEIGHT - 10}).isOpaque()) << face;
            // The pixel halfway down the left edge, at 0, 80, must be about a quarter opaque at
            // most.
            EXPECT_LT(platform::alphaOf(card.pixel(0, CARD_HEIGHT / 2)), 64U) << face;
            // Counted before the strip is added, or it would match itself. Each face is compared
            // with those before it, which covers every pair once.
            EXPECT_EQ(std::ranges::count(strips, card.cropped(STRIP)), 0) << face;
            strips.push_back(card.cropped(STRIP));
        }
        EXPECT_EQ(missingPieces.lines(), std::vector<std::string>{});
    }
}

TEST(Decks, NeedNoFontAndHaveAPreview) {
    const pugi::xml_document previews = baker::loadXml(INSTALLED + "atlases/deck_previews.xml");
    for (const DeckStyle& style : EMBEDDED_DECKS) {
        // A text element at any depth would need a font to draw.
        EXPECT_FALSE(baker::loadXml(moviePathOf(style)).select_node("//text")) << style.key;
        EXPECT_TRUE(previews.first_child().find_child_by_attribute("name", style.params.preview.c_str()))
            << style.key;
    }
}

TEST(Decks, ABrokenSourceFailsAndIsNamed) {
    const support::TempDirectory directory;
    const std::string source = directory.path("deck.svg");
    // The first text closes svg while g is still open; the second is well formed but refers to an
    // id that does not exist.
    for (const char* text :
         {"<svg><g id='suit_0'></svg>", "<svg><use id='suit_0' href='#misspelt'/></svg>"}) {
        directory.write("deck.svg", text);
        const std::string error =
            support::errorOf([&] { baker::bakeDeckMovie(source, directory.path("baked.svg")); });
        EXPECT_TRUE(error.starts_with(source)) << error;
    }
}

} // namespace
