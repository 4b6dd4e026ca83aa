#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace brakvel {

using LocalTime = std::chrono::local_seconds;
using LocalDate = std::chrono::local_days;

/// The local date and time of day. The app provides it: `world.Use<Clock>().Now()`.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime Now() const = 0;
    LocalDate Today() const { return std::chrono::floor<std::chrono::days>(Now()); }
};

class SystemClock : public Clock {
public:
    LocalTime Now() const override;
};

/// A clock that moves only when told to.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(LocalTime start) : start(start) {}
    LocalTime Now() const override { return start + std::chrono::seconds(static_cast<int64_t>(elapsed)); }
    void Advance(double seconds) { elapsed += seconds; }

private:
    LocalTime start;
    double elapsed = 0;
};

/// "2027-01-05".
std::string FormatDate(LocalDate date);
std::optional<LocalDate> ParseDate(std::string_view text);
/// "2027-01-05T09:00:00"; the seconds are optional when parsing.
std::string FormatTime(LocalTime time);
std::optional<LocalTime> ParseTime(std::string_view text);

}  // namespace brakvel
