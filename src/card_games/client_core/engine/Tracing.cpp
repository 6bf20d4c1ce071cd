/*
 * Writes a log entry as one trace line in two passes: first the leading fields that hold
 * something, in their fixed order, then whatever remains.
 */
#include "card_games/client_core/engine/Tracing.h"

#include "platform/runtime/Trace.h"

#include <algorithm>

namespace qrn::card_games::client_core {
namespace {

constexpr std::string_view LEADING_FIELDS[] = {"eventId", "gameId", "cmd",    "scope", "visibleTo", "before",
                                               "after",   "player", "seatId", "card",  "cardNum"};

} // namespace

void Tracing::traceLogEntry(const platform::Value::Map& entry, std::string_view label) {
    std::string line;
    for (const std::string_view name : LEADING_FIELDS)
        if (entry[name].isTruthy())
            line += fmt::format("{}:{} ", name, entry[name].toText());
    // Takes exactly what the first pass left out, so a leading field with an empty value still
    // appears, once, among the rest.
    for (const auto& [name, value] : entry)
        if (!value.isTruthy() || std::ranges::count(LEADING_FIELDS, name) == 0)
            line += fmt::format("{}:{} ", name, value.toText());
    platform::trace("[{}] {}", label, line);
}

} // namespace qrn::card_games::client_core
