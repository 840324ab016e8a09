#pragma once
// Time sources for code that measures its own pace: a high-resolution counter
// with its frequency, and a millisecond tick count that wraps at 2^32. Code
// takes them as a Counters reference so that tests can hand it made-up times.

#include <QtGlobal>
#include <optional>

class Counters {
public:
    virtual ~Counters() = default;

    // Counts per second of the high-resolution counter; nothing when there is none.
    virtual std::optional<qint64> HighResolutionFrequency() = 0;
    virtual qint64 HighResolutionCounter() = 0;

    // Milliseconds of a monotonic clock, cut to 32 bits.
    virtual quint32 TickCount() = 0;
};

// The host's monotonic clock, in nanoseconds and in milliseconds.
Counters &SystemCounters();
