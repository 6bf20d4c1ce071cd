#pragma once

#include "platform/runtime/Subscription.h"

#include <fmt/core.h>

#include <string_view>

namespace platform {

// Writes one line to the debug trace, which is standard error.
void traceLine(std::string_view line);

template <class... Arguments>
void trace(fmt::format_string<Arguments...> format, const Arguments&... arguments) {
    traceLine(fmt::vformat(format, fmt::make_format_args(arguments...)));
}

// Sends the trace elsewhere for as long as the subscription is kept. Redirections end in reverse order.
Subscription redirectTrace(std::function<void(std::string_view)> sink);

} // namespace platform
