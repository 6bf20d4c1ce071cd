/*
 * Checks the installed avatar portraits, then the errors of baker::bakeAvatars. The first test
 * loads the pictures from the build's output, so the assets must have been baked before it runs.
 * The second writes small sources to a temporary directory and spoils one recipe at a time.
 */
#include "baker/Avatars.h"

#include "platform/codecs/Json.h"
#include "platform/graphics/Png.h"
#include "platform/storage/Files.h"
#include "support/Expect.h"
#include "support/TempDirectory.h"

namespace {

TEST(Avatars, EveryListedNameHasFourRoundPortraits) {
    const platform::Value names =
        platform::json::decode(platform::files::read(SOURCE_DIR "/assets/lists/avatar_names.json"));
    ASSERT_EQ(names.asList().size(), 101U);
    for (const platform::Value& name : names.asList()) {
        for (const char* suffix : {".png", "_angry.png", "_happy.png", "_bored.png"}) {
            const std::string path = BINARY_DIR "/bin/assets/avatars/" + name.asText() + suffix;
            const platform::Picture picture = platform::png::load(path);
            EXPECT_EQ(picture.bounds(), (platform::Rectangle{0, 0, 128, 128})) << path;
            // The square from 21 to 107 fits inside a circle of radius 64: its corner lies 43 from
            // the centre both ways, about 61 in a straight line.
            EXPECT_TRUE(picture.cropped({21, 21, 86, 86}).isOpaque()) << path;
            // This pixel lies about 69 from the centre, outside the circle, and must be fully
            // transparent.
            EXPECT_EQ(picture.pixel(15, 112), 0U) << path;
        }
    }
}

TEST(Avatars, AFaultyRecipeFailsAndIsNamed) {
    const support::TempDirectory directory;
    directory.write("palette.xml",
                    "<palette><swatch name='ruby' base='red'/><swatch name='sky' base='blue'/></palette>");
    directory.write("parts.xml", R"(<parts>
        <part name="portrait"><pick part="{expression}"/><pick part="hat-{hat}"/></part>
        <part name="hat-cap"><rect y="9" width="9" height="9" fill="{cloth.base}"/></part>
        <part name="default"/>
        <part name="angry"><circle r="2"/></part>
        <part name="happy"><circle r="4"/></part>
        <part name="bored"><circle r="6"/></part>
    </parts>)");

    // Each pair holds the second avatar's attributes and the expected error. The first avatar is
    // al in ruby, and hat='cap' on the root serves both unless overridden. So bo in ruby draws the
    // same picture, and hat='cup' asks for a part that parts.xml lacks.
    const std::pair<std::string, std::string> cases[] = {
        {"key='bo' cloth='ruby'", "bo: looks the same as al"},
        {"key='al' cloth='sky'", "al: the name is used twice"},
        {"key='bo' cloth='sky' hat='cup'", "bo: unknown part \"hat-cup\""},
        {"key='bo' cloth='skye'", "bo: unknown value \"cloth.base\""},
    };
    const std::string recipes = directory.path("recipes.xml");
    const auto bake = [&] {
        baker::bakeAvatars(recipes, directory.path("palette.xml"), {directory.path("parts.xml")},
                           directory.path());
    };
    for (const auto& [second, error] : cases) {
        directory.write("recipes.xml", "<avatars hat='cap'><avatar key='al' cloth='ruby'/><avatar " + second +
                                           "/></avatars>");
        EXPECT_EQ(support::errorOf(bake), recipes + ": " + error);
    }
}

} // namespace
