#pragma once

#include <cstdint>
#include <memory>

namespace platform {

// A seedable source of chance for games and effects. It is no source of secrets.
class Random {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    // The application's generator: differently seeded in every run, unless a test seeds it.
    static Random& shared();

    void seed(std::uint64_t seed);
    std::uint64_t bits();

    // Uniform from 0 up to, but without, 1.
    double fraction();

    // Uniform from `low` to `high`, both included.
    int between(int low, int high);

private:
    struct Generator;
    std::unique_ptr<Generator> _generator;
};

} // namespace platform
