/*
 * Bakes small atlases in a temporary directory and inspects the picture, the description and the
 * errors. bake() writes the source and bakes it; frame() then cuts a texture out of the sheet by
 * the numbers in the description, so a bake() with the default stem must come first.
 */
#include "baker/Textures.h"

#include "baker/AtlasSheet.h"
#include "baker/Files.h"
#include "platform/graphics/Png.h"
#include "support/Expect.h"
#include "support/TempDirectory.h"

#include <fmt/core.h>

namespace {

class Textures : public testing::Test {
protected:
    // Each call overwrites the source, while the stem keeps the results of several calls apart.
    void bake(const std::string& source, const std::string& stem = "baked") {
        _directory.write("source.xml", source);
        baker::bakeAtlas(_directory.path("source.xml"), {}, _directory.path(stem));
    }

    // The frame of a baked texture with `margin` pixels of its surroundings.
    platform::Picture frame(const std::string& name, double margin = 0) const {
        const pugi::xml_document description = baker::loadXml(_directory.path("baked.xml"));
        const pugi::xml_node node = description.first_child().find_child_by_attribute("name", name.c_str());
        // An unknown name reads as 0 throughout, so a missing texture shows up as a frame of the
        // wrong size.
        const auto number = [&](const char* key) { return node.attribute(key).as_double(); };
        return platform::png::load(_directory.path("baked.png"))
            .cropped({number("x") - margin, number("y") - margin, number("width") + 2 * margin,
                      number("height") + 2 * margin});
    }

    support::TempDirectory _directory;
};

TEST_F(Textures, NoFrameOverlapsOrBleedsIntoAnother) {
    constexpr int COUNT = 30;
    // The remainders differ for the 30 indices, so no two frames share a width or a height. Index
    // 2 gives 5 + 74 % 61 = 18 by 3 + 46 % 47 = 49.
    const auto widthOf = [](int index) { return 5 + index * 37 % 61; };
    const auto heightOf = [](int index) { return 3 + index * 23 % 47; };
    std::string source;
    for (int index = 0; index < COUNT; ++index) {
        source += fmt::format("<texture name='{0}' width='{1}' height='{2}'>"
                              "<rect width='{1}' height='{2}' fill='rgb(0,0,{0})'/></texture>",
                              index, widthOf(index), heightOf(index));
    }
    bake("<atlas>" + source + "</atlas>");

    for (int index = 0; index < COUNT; ++index) {
        // The index is also the blue of the fill, so each frame has a colour of its own. The 4
        // pixels on every side must have that colour too, hence the 8 added to width and height.
        const platform::Picture plain(widthOf(index) + 8, heightOf(index) + 8, 0xFF000000 + index);
        EXPECT_TRUE(frame(std::to_string(index), 4) == plain) << index;
    }
}

TEST_F(Textures, BakesThePressedStateAtTheScaleOfTheAtlas) {
    bake("<atlas scale='1.5'><texture name='ok' width='40' height='20' zoom='2' pressable='true'>"
         "<rect width='40' height='20' fill='rgb({255 * pressed},0,0)'/></texture></atlas>");

    // The scale multiplies and the zoom divides: 40 * 1.5 / 2 is 30 and 20 * 1.5 / 2 is 15.
    // pressed is 0 in the plain frame, which stays black, and 1 in the other, which turns red.
    EXPECT_TRUE(frame("ok") == platform::Picture(30, 15, 0xFF000000));
    EXPECT_TRUE(frame("ok-down") == platform::Picture(30, 15, 0xFFFF0000));
    EXPECT_NE(_directory.read("baked.xml").find("scale=\"1.5\""), std::string::npos);
}

TEST_F(Textures, ABadSourceFailsWithItsFileName) {
    // In the last case pressable already makes a-down out of a, so the texture written with that
    // name is the second.
    const std::pair<const char*, const char*> cases[] = {
        {"<atlas><texture></atlas>", "Start-end tags mismatch"},
        {"<atlas><texture name='a' width='4'/></atlas>", "a: unknown value \"height\""},
        {"<atlas><texture name='a' width='4' height='4'><buton/></texture></atlas>",
         "a: unknown element <buton>"},
        {"<atlas><texture name='a' width='2047' height='4'/></atlas>", "the pictures do not fit"},
        {"<atlas><texture name='a' width='4' height='4' pressable='true'/>"
         "<texture name='a-down' width='4' height='4'/></atlas>",
         "the texture name \"a-down\" is used twice"},
    };
    for (const auto& [source, reason] : cases) {
        const std::string message = support::errorOf([&, &source = source] { bake(source); });
        EXPECT_TRUE(message.starts_with(_directory.path("source.xml") + ": " + reason)) << message;
        // No bake in this test succeeds, so the file could exist only if a failed one left it
        // behind.
        EXPECT_FALSE(_directory.exists("baked.xml"));
    }
}

// Each atlas bakes on its own; the clash shows when the two descriptions are checked together, and
// the error starts with the later one.
TEST_F(Textures, TwoAtlasesCannotShareAName) {
    bake("<atlas><texture name='a' width='4' height='4'/></atlas>", "first");
    bake("<atlas><texture name='a' width='8' height='8'/></atlas>", "second");
    const std::string first = _directory.path("first.xml");
    const std::string second = _directory.path("second.xml");

    EXPECT_EQ(support::errorOf([&] {
                  baker::checkTextureNames({first, second});
              }),
              second + ": the texture name \"a\" is also used in " + first);
}

} // namespace
