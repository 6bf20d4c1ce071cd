#pragma once

#include "platform/runtime/Subscription.h"

#include <string>
#include <string_view>
#include <vector>

namespace support {

// Collects the trace for as long as it lives. With TARNVALE_TRACE set in the environment it prints it too.
class TraceLog {
public:
    TraceLog();
    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;

    const std::vector<std::string>& lines() const { return _lines; }
    void clear() { _lines.clear(); }

    // How many lines hold the text.
    int count(std::string_view text) const;
    bool contains(std::string_view text) const { return count(text) > 0; }

private:
    std::vector<std::string> _lines;
    platform::Subscription _redirection;
};

} // namespace support
