#pragma once

#include "platform/runtime/Value.h"

namespace qrn::card_games::client_core {

// The engines' trace lines.
class Tracing {
public:
    Tracing() = delete;

    // One line with every field of the entry as it arrived, the most telling ones first.
    static void traceLogEntry(const platform::Value::Map& entry, std::string_view label = "logEntry");
};

} // namespace qrn::card_games::client_core
