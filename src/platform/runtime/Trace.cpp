/*
 * Sends trace lines to one process-wide sink, or to standard error while that is empty.
 */
#include "platform/runtime/Trace.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

std::function<void(std::string_view)>& redirection() {
    // Built on first use, so static initialisers can trace too.
    static std::function<void(std::string_view)> sink;
    return sink;
}

} // namespace

void traceLine(std::string_view line) {
    if (redirection())
        redirection()(line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

Subscription redirectTrace(std::function<void(std::string_view)> sink) {
    // Keeps the sink before, to put it back.
    return Subscription(
        [previous = std::exchange(redirection(), std::move(sink))] { redirection() = previous; });
}

} // namespace platform
