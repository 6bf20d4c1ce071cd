/*
 * Redirects the program's trace into a list of lines that a test can search.
 */
#include "support/TraceLog.h"

#include "platform/runtime/Trace.h"

#include <algorithm>
#include <cstdlib>

namespace support {

// The environment is read once, here. A variable that is set but empty also turns the echo on.
TraceLog::TraceLog()
    : _redirection(
          platform::redirectTrace([this, echo = std::getenv("TARNVALE_TRACE")](std::string_view line) {
              _lines.emplace_back(line);
              if (echo)
                  fmt::print(stderr, "{}\n", line);
          })) {}

int TraceLog::count(std::string_view text) const {
    const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(_lines, holdsText));
}

} // namespace support
