/*
 * Reads the system's local time and turns dates and times into fixed-width text and back. Parsing
 * checks the shape first, then the ranges, and gives nothing on a failure of either.
 */
#include "engine/core/Clock.h"

#include <ctime>

#include "engine/core/Format.h"

namespace brakvel {
namespace {

using namespace std::chrono;

/// A 9 in the pattern stands for any digit.
bool Matches(std::string_view text, std::string_view pattern) {
    // Both ends are given, so a text of another length does not match.
    return std::equal(text.begin(), text.end(), pattern.begin(), pattern.end(), [](char found, char wanted) {
        return wanted == '9' ? found >= '0' && found <= '9' : found == wanted;
    });
}

// Needs digits at that place, which the callers ensure with `Matches`; `stoi` would throw without
// them.
int NumberAt(std::string_view text, size_t start, size_t digits) {
    return std::stoi(std::string(text.substr(start, digits)));
}

}  // namespace

LocalTime SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is in seconds east of UTC, so 3600 moves the count one hour on.
    return LocalTime(seconds(now + local.tm_gmtoff));
}

std::string FormatDate(LocalDate date) {
    const year_month_day parts{date};
    return Format("{:04}-{:02}-{:02}", int(parts.year()), unsigned(parts.month()), unsigned(parts.day()));
}

std::optional<LocalDate> ParseDate(std::string_view text) {
    if (!Matches(text, "9999-99-99")) return std::nullopt;
    const year_month_day date = year(NumberAt(text, 0, 4)) / NumberAt(text, 5, 2) / NumberAt(text, 8, 2);
    // The pattern lets 2027-02-30 through; `ok` turns it down.
    return date.ok() ? std::optional(LocalDate(date)) : std::nullopt;
}

std::string FormatTime(LocalTime time) {
    // Floor, unlike truncation, keeps the time of day from going negative before 1970.
    const LocalDate date = floor<days>(time);
    const hh_mm_ss parts{time - date};
    return Format("{}T{:02}:{:02}:{:02}", FormatDate(date), parts.hours().count(), parts.minutes().count(),
                  parts.seconds().count());
}

std::optional<LocalTime> ParseTime(std::string_view text) {
    const bool hasSeconds = Matches(text, "9999-99-99T99:99:99");
    if (!hasSeconds && !Matches(text, "9999-99-99T99:99")) return std::nullopt;
    const auto date = ParseDate(text.substr(0, 10));
    const int hour = NumberAt(text, 11, 2), minute = NumberAt(text, 14, 2);
    const int second = hasSeconds ? NumberAt(text, 17, 2) : 0;
    // The date is tested before it is followed below. Hour 24 and second 60 are refused.
    if (!date || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return *date + hours(hour) + minutes(minute) + seconds(second);
}

}  // namespace brakvel
