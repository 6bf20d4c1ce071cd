#pragma once

#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"
#include "platform/runtime/Value.h"

#include <optional>

namespace qrn::card_games::client_core {

// Turns the server's answer to a command into a record. Nothing, and a line in the trace, when the reader
// refuses it with an Error.
template <class Record>
std::optional<Record> readAnswer(std::string_view command, const platform::Value& answer,
                                 Record (*read)(const platform::Value&)) {
    try {
        return read(answer);
    } catch (const platform::Error& error) {
        platform::trace("[socket] Unusable answer to {}: {}", command, error.what());
        return std::nullopt;
    }
}

} // namespace qrn::card_games::client_core
