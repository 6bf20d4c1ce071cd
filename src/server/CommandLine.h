#pragma once

#include "server/Options.h"

#include <optional>

namespace server {

// What `hearts-server` is asked to do.
struct CommandLine {
    Options options;
    // To be added to the news, in place of serving.
    std::optional<std::string> article;

    // Reads the settings file too. Gives nothing when it was only asked for help, which it prints. Throws an
    // Error for a command line that makes no sense.
    static std::optional<CommandLine> parse(int argumentCount, const char* const* arguments);
};

} // namespace server
