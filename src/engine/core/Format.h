#pragma once

#include <fmt/core.h>

#include <string>

/// Text from numbers. Nothing here depends on the machine's locale.
namespace brakvel {

template <class... Arguments>
using FormatText = fmt::format_string<Arguments...>;

/// `Format("{:02}:{:02}", minutes, seconds)`.
template <class... Arguments>
std::string Format(FormatText<Arguments...> text, Arguments&&... arguments) {
    return fmt::vformat(text, fmt::make_format_args(arguments...));
}

/// Thousands separated by commas, no decimals: "1,235". Halves round away from zero in all of these.
std::string FormatN0(double value);
/// Thousands separated, one decimal: "1,234.5".
std::string FormatN1(double value);
/// Plain and whole: "1235".
std::string FormatF0(double value);
/// The default float format, up to seven significant digits: "12", "0.25", "1E+07".
std::string FormatFloat(float value);

}  // namespace brakvel
