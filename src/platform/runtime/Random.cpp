#include "platform/runtime/Random.h"

#include <random>

namespace platform {

struct Random::Generator : std::mt19937_64 {};

Random::Random(std::uint64_t seed) : _generator(std::make_unique<Generator>()) {
    this->seed(seed);
}

Random::~Random() = default;

Random& Random::shared() {
    static Random generator([] {
        std::random_device device;
        return std::uniform_int_distribution<std::uint64_t>()(device);
    }());
    return generator;
}

void Random::seed(std::uint64_t seed) {
    _generator->seed(seed);
}

std::uint64_t Random::bits() {
    return (*_generator)();
}

double Random::fraction() {
    // As many bits as a double holds exactly, so that the result never rounds up to 1.
    return static_cast<double>(bits() >> 11) * 0x1p-53;
}

int Random::between(int low, int high) {
    return std::uniform_int_distribution(low, high)(*_generator);
}

} // namespace platform
