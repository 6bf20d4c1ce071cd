#pragma once

#include "platform/runtime/Error.h"

namespace qrn::card_games::hearts_core {

// A log entry that is well formed but cannot be applied to the table as it stands.
class BadEntry : public platform::Error {
public:
    using Error::Error;

    static void unless(bool condition, const char* problem) {
        if (!condition)
            throw BadEntry(problem);
    }
};

} // namespace qrn::card_games::hearts_core
