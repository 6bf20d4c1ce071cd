#include "server/games/FairRandom.h"

#include "platform/codecs/Crypto.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace server {

namespace {

// A computer player draws thousands of numbers for one decision, so the source is asked in bulk.
constexpr std::size_t BATCH_SIZE = 512 * sizeof(std::uint64_t);
constexpr int FRACTION_BITS = std::numeric_limits<double>::digits;

} // namespace

double FairRandom::fraction() {
    if (_unused.empty())
        _unused = platform::crypto::randomBytes(BATCH_SIZE);
    std::uint64_t bits = 0;
    const std::size_t rest = _unused.size() - sizeof bits;
    std::memcpy(&bits, _unused.data() + rest, sizeof bits);
    _unused.resize(rest);
    return std::ldexp(static_cast<double>(bits >> (64 - FRACTION_BITS)), -FRACTION_BITS);
}

} // namespace server
