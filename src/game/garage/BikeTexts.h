#pragma once

#include <string>

namespace brakvel {

/// The catalogue names a localized text; the remote list may also give the words themselves.
std::string DescriptionText(const std::string& des);
std::string PriceText(float price);

}  // namespace brakvel
