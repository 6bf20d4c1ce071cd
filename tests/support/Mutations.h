#pragma once

#include "platform/runtime/Error.h"
#include "platform/runtime/Random.h"

#include <string>

namespace support {

// The bytes with a few of them changed, dropped or repeated, or cut short.
inline std::string mutated(std::string bytes, platform::Random& random) {
    for (int edits = random.between(1, 4); edits > 0 && !bytes.empty(); --edits) {
        const std::size_t at = random.between(0, static_cast<int>(bytes.size()) - 1);
        const std::size_t length = random.between(1, 12);
        const int kind = random.between(0, 9);
        if (kind < 6)
            bytes[at] = static_cast<char>(random.bits());
        else if (kind < 8)
            bytes.insert(at, bytes.substr(at, length));
        else
            bytes.erase(at, kind == 8 ? length : std::string::npos);
    }
    return bytes;
}

// Feeds a parser the same seeded run of mutations every time, and counts those that it refuses with an
// Error. Anything else that it throws escapes.
template <class Parse>
int countRefusedMutations(const std::string& sample, int runs, const Parse& parse) {
    platform::Random random(1);
    int refused = 0;
    while (runs-- > 0) {
        try {
            parse(mutated(sample, random));
        } catch (const platform::Error&) {
            ++refused;
        }
    }
    return refused;
}

} // namespace support
