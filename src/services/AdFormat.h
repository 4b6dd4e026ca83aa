#pragma once

#include <array>

namespace brakvel {

enum class AdFormat { appOpen, interstitial, rewarded, banner, native };

constexpr auto EnumNames(AdFormat) { return std::array{"appOpen", "interstitial", "rewarded", "banner", "native"}; }

/// `Banner` is the standard size.
enum class AdSize { Banner };

enum class AdPosition { Bottom, BottomCenter };

}  // namespace brakvel
