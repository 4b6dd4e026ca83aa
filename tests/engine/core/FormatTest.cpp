/*
 * Checks number and date text against tables of exact results, with the cases chosen where
 * rounding, grouping or the calendar could go wrong.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"

namespace brakvel {
namespace {

TEST(Format, NumbersRoundAndGroup) {
    const struct {
        double value;
        const char *n0, *n1, *f0;
    } cases[] = {
        {0, "0", "0.0", "0"},
        {-0.04, "0", "0.0", "0"},
        {2.5, "3", "2.5", "3"},
        {999.96, "1,000", "1,000.0", "1000"},
        {-123456.25, "-123,456", "-123,456.3", "-123456"},
        {1234567, "1,234,567", "1,234,567.0", "1234567"},
    };
    // Halves round away from zero (2.5 gives 3), rounding comes before grouping (999.96 becomes
    // 1,000.0), and a value that rounds to zero loses its minus sign.
    for (const auto& [value, n0, n1, f0] : cases) {
        EXPECT_EQ(FormatN0(value), n0);
        EXPECT_EQ(FormatN1(value), n1);
        EXPECT_EQ(FormatF0(value), f0);
    }
    for (const auto& [value, text] :
         {std::pair{1000.f, "1000"}, {0.1f, "0.1"}, {1234567.f, "1234567"}, {1e7f, "1E+07"}})
        EXPECT_EQ(FormatFloat(value), text);
}

TEST(Format, OnlyRealDatesParse) {
    EXPECT_EQ(FormatTime(*ParseTime("2028-02-29T23:59") + std::chrono::minutes(2)), "2028-03-01T00:01:00");
    // 2027 has no 29 February; the other texts fail by their digits, a month 13, a trailing space,
    // or by having just the length of a date.
    for (const char* text : {"", "2027-02-29", "2027-1-5", "2027-13-01", "2027-01-05 ", "yesterday!"})
        EXPECT_FALSE(ParseDate(text)) << text;
    EXPECT_FALSE(ParseTime("2027-01-05T24:00"));
}

}  // namespace
}  // namespace brakvel
