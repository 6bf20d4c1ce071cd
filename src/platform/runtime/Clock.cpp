/*
 * Reads the machine's clocks: the steady one for intervals, which setting the date does not
 * disturb, and the system one for date and zone.
 */
#include "platform/runtime/Clock.h"

#include <chrono>
#include <ctime>

namespace platform {

namespace chrono = std::chrono;

double SystemClock::now() const {
    return chrono::duration<double, std::milli>(chrono::steady_clock::now().time_since_epoch()).count();
}

double SystemClock::epochSeconds() const {
    const auto sinceEpoch =
        chrono::floor<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch());
    return chrono::duration<double>(sinceEpoch).count();
}

int SystemClock::timezoneOffset() const {
    const std::time_t time = std::time(nullptr);
    std::tm local{};
    localtime_r(&time, &local);
    // tm_gmtoff counts seconds east of UTC, so 7200 for UTC+2 gives -120.
    return static_cast<int>(-local.tm_gmtoff / 60);
}

} // namespace platform
