/*
 * Turns the text of a configuration value into a number, whatever the device's locale.
 */
#include "services/FirebaseRemoteConfig.h"

#include <cmath>
#include <locale>
#include <sstream>

namespace brakvel {

std::optional<double> ConfigValue::DoubleValue() const {
    std::istringstream text(StringValue);
    text.imbue(std::locale::classic());
    double number = 0;
    char leftOver = 0;
    // Reading a char skips spaces, so "1.5 " gives 1.5 but "1.5x" gives nothing.
    if (!(text >> number) || text >> leftOver || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace brakvel
