/*
 * Rounds numbers first, then formats them and groups their digits.
 */
#include "engine/core/Format.h"

#include <cmath>

namespace brakvel {
namespace {

std::string Rounded(double value, int decimals) {
    const double scale = std::pow(10, decimals);
    // Rounding beforehand takes 2.5 to 3, where the formatter alone would give 2.
    return Format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);  // adding 0 drops the sign of -0
}

std::string Grouped(std::string number) {
    const size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // Works leftwards from the point, so earlier insertions do not shift later ones: "-1234567.5"
    // becomes "-1234,567.5", then "-1,234,567.5".
    for (size_t at = std::min(number.find('.'), number.size()); at > firstDigit + 3;) number.insert(at -= 3, ",");
    return number;
}

}  // namespace

std::string FormatN0(double value) { return Grouped(Rounded(value, 0)); }

std::string FormatN1(double value) { return Grouped(Rounded(value, 1)); }

std::string FormatF0(double value) { return Rounded(value, 0); }

std::string FormatFloat(float value) { return Format("{:.7G}", value + 0.f); }

}  // namespace brakvel
