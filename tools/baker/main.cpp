/*
 * Runs one baking command chosen by name from a table. The command line gives a font directory,
 * the command and then the command's own arguments; main checks their number, sets the fonts and
 * calls the table's function. Exceptions end up as one line on stderr and a failing exit code.
 */
#include "baker/AtlasSheet.h"
#include "baker/Avatars.h"
#include "baker/BitmapFont.h"
#include "baker/Decks.h"
#include "baker/Sound.h"
#include "baker/Svg.h"
#include "baker/Textures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using Arguments = std::vector<std::string>;

struct Command {
    std::string_view name;
    std::string_view usage;
    // The fewest arguments that `run` may index without a check. Surplus arguments are not
    // rejected.
    std::size_t requiredCount;
    void (*run)(const Arguments&);
};

// `first` must not exceed the number of arguments, which requiredCount ensures. For an atlas
// without parts this gives an empty list.
Arguments from(const Arguments& arguments, std::ptrdiff_t first) {
    return {arguments.begin() + first, arguments.end()};
}

// The command line puts the output before the optional parts, while the baking functions take it
// last, hence the swapped indices.
const Command COMMANDS[] = {
    {"atlas", "SOURCE OUTPUT_STEM [PARTS...]", 2,
     [](const Arguments& args) { baker::bakeAtlas(args[0], from(args, 2), args[1]); }},
    {"check-names", "DESCRIPTION...", 1, baker::checkTextureNames},
    {"picture", "SOURCE OUTPUT [PARTS...]", 2,
     [](const Arguments& args) { baker::bakePicture(args[0], from(args, 2), args[1]); }},
    {"font", "SOURCE OUTPUT_STEM", 2, [](const Arguments& args) { baker::bakeBitmapFont(args[0], args[1]); }},
    {"deck", "SOURCE OUTPUT", 2, [](const Arguments& args) { baker::bakeDeckMovie(args[0], args[1]); }},
    {"deck-previews", "MOVIE_DIRECTORY OUTPUT_STEM", 2,
     [](const Arguments& args) { baker::bakeDeckPreviews(args[0], args[1]); }},
    {"avatars", "RECIPES PALETTE OUTPUT_DIRECTORY PARTS...", 4,
     [](const Arguments& args) { baker::bakeAvatars(args[0], args[1], from(args, 3), args[2]); }},
    {"sound", "RECIPE INSTRUMENTS OUTPUT", 3,
     [](const Arguments& args) { baker::bakeSound(args[0], args[1], args[2]); }},
};

int printUsage() {
    for (const Command& command : COMMANDS)
        fmt::print(stderr, "hearts-baker FONT_DIRECTORY {} {}\n", command.name, command.usage);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return printUsage();
    // Valid even with argc at 3, where both ends are equal and the list is empty.
    const Arguments arguments(argv + 3, argv + argc);
    const Command* command = std::ranges::find(COMMANDS, std::string_view(argv[2]), &Command::name);
    if (command == std::end(COMMANDS) || arguments.size() < command->requiredCount)
        return printUsage();
    try {
        // This runs for each command, so even "sound" needs a font directory that can be read.
        baker::useOnlyFontsIn(argv[1]);
        command->run(arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "hearts-baker: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
