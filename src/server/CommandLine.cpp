/*
 * Binds each option to a field of the result, so that parsing writes straight into the Options and
 * whatever is not given keeps its default. CLI11 checks the numbers while it parses; the empty
 * file name and the settings file are dealt with afterwards. The news subcommand fills in the
 * article, whose presence is what tells the caller not to serve.
 */
#include "server/CommandLine.h"

#include "platform/runtime/Error.h"

#include <CLI/CLI.hpp>

#include <cmath>

namespace server {

namespace {

constexpr int MAX_PORT = 65535;
constexpr int MAX_SECONDS = 24 * 60 * 60;
constexpr int MAX_POINTS_TO_END = 200;

// A range lets "nan" through, since it is neither below nor above.
std::string refuseNan(const std::string& text) {
    // strtod() reads "nan" as a NaN, while "12" gives an ordinary number. To CLI11 an empty string
    // means that the text has passed.
    return std::isnan(std::strtod(text.c_str(), nullptr)) ? "not a number" : "";
}

// The bounds come as int and are cast to the option's own type, so this serves the int port and
// the fractional waits alike. The help shows the value that the field holds at this moment, so
// defaults must be in place before the call.
template <class Number>
void addNumber(CLI::App& app, const char* name, Number& number, int least, int most,
               const char* description) {
    const CLI::Range range(static_cast<Number>(least), static_cast<Number>(most));
    app.add_option(name, number, description)->check(range)->check(refuseNan)->capture_default_str();
}

void addGameOptions(CLI::App& app, GameOptions& games) {
    // The wait may be 0, but the timeouts below start at 1, which leaves a player at least a
    // second to act.
    addNumber(app, "--queue-wait", games.queueWait, 0, MAX_SECONDS,
              "Seconds until computer players fill a table");
    addNumber(app, "--turn-timeout", games.turnTimeout, 1, MAX_SECONDS, "Seconds to play a card");
    addNumber(app, "--pass-timeout", games.passTimeout, 1, MAX_SECONDS, "Seconds to pass three cards");
    addNumber(app, "--points-to-end", games.pointsToEnd, 1, MAX_POINTS_TO_END, "The total that ends a game");
}

} // namespace

std::optional<CommandLine> CommandLine::parse(int argumentCount, const char* const* arguments) {
    CommandLine result;
    Options& options = result.options;
    std::optional<std::string> settingsFile;

    CLI::App app("The game server of Tarnvale.", "hearts-server");
    app.add_option("--db", options.databaseFile, "The database, which is created if need be")
        ->type_name("FILE")
        ->required();
    app.add_option("--settings", settingsFile, "How account links are checked")->type_name("FILE");
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    addNumber(app, "--port", options.port, 0, MAX_PORT, "The port to listen on; 0 for any free one");
    addGameOptions(app, options.games);
    // fallthrough() passes options that the subcommand does not know up to the app, so --db may
    // also stand after the word "news".
    app.add_subcommand("news", "Add an article to the news, and exit")
        ->fallthrough()
        ->add_option("TEXT", result.article, "The article")
        ->required();

    try {
        app.parse(argumentCount, arguments);
    } catch (const CLI::CallForHelp& help) {
        // CLI11 reports a call for help as an exception that is a ParseError too, so it has to be
        // caught first. exit() prints the help text.
        app.exit(help);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw platform::Error(std::string(error.what()) + " (see --help)");
    }
    // SQLite would take it for a temporary database, and lose everything at the exit.
    if (options.databaseFile.empty())
        throw platform::Error("--db needs the name of a file");
    // Loaded after the parsing, so that asking for help never touches the file.
    if (settingsFile)
        options.links = LinkSettings::load(*settingsFile);
    return result;
}

} // namespace server
