#pragma once

namespace platform {

// The one source of time. The event loop has one, and tests replace it.
class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since some fixed moment; never steps back.
    virtual double now() const = 0;

    // The date, in seconds since the Unix epoch with whole milliseconds as the fraction.
    virtual double epochSeconds() const = 0;

    // The minutes to add to local time to get UTC.
    virtual int timezoneOffset() const = 0;
};

// The machine's own time.
class SystemClock final : public Clock {
public:
    double now() const override;
    double epochSeconds() const override;
    int timezoneOffset() const override;
};

} // namespace platform
