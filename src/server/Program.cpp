/*
 * Runs in one of two modes: given an article, it opens the database, stores the text and ends;
 * otherwise it serves on the event loop until a signal stops it. Exceptions from either mode
 * arrive in runProgram(), which traces their message and returns the failure code.
 */
#include "server/Program.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"
#include "server/CommandLine.h"
#include "server/GameServer.h"
#include "server/Now.h"
#include "server/net/Descriptors.h"
#include "server/store/Database.h"
#include "server/store/NewsStore.h"

#include <asio/io_context.hpp>
#include <asio/signal_set.hpp>

#include <cstdlib>

namespace server {

using platform::trace;

namespace {

int addArticle(const std::string& databaseFile, const std::string& text) {
    if (text.empty())
        throw platform::Error("the article is empty");
    Database database(databaseFile, now());
    trace("[server] Added article {}", NewsStore(database).add(text, now()));
    return EXIT_SUCCESS;
}

int serve(const Options& options, platform::EventLoop& loop) {
    raiseDescriptorLimit();
    // Whatever reads the trace may go away first.
    std::signal(SIGPIPE, SIG_IGN);
    // Set up before the server is built, so that a signal during a slow start is noticed as soon
    // as the loop runs.
    asio::signal_set stopSignals(loop.io(), SIGTERM, SIGINT);
    stopSignals.async_wait([&loop](const std::error_code&, int) { loop.exit(EXIT_SUCCESS); });
    const auto errors = loop.handleUncaughtErrors([](const platform::UncaughtError& error) {
        trace("[server] Uncaught error: {}\n{}", error.message, error.stackTrace);
    });

    // Declared after the signal and error handlers, so it is destroyed before them and its closing
    // still happens with both in place.
    const GameServer server(options);
    // The port is asked of the server, since the one in the options may be 0.
    trace("[server] Listening on {}:{}", options.host, server.port());
    return loop.run();
}

} // namespace

int runProgram(int argumentCount, const char* const* arguments) {
    try {
        const auto commandLine = CommandLine::parse(argumentCount, arguments);
        if (!commandLine)
            return EXIT_SUCCESS;
        const platform::SystemClock clock;
        // Needed even for adding an article, because now() takes its time from the current loop.
        platform::EventLoop loop(clock);
        if (commandLine->article)
            return addArticle(commandLine->options.databaseFile, *commandLine->article);
        return serve(commandLine->options, loop);
    } catch (const std::exception& error) {
        trace("hearts-server: {}", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace server
