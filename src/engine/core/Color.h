#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace brakvel {

/// Display (sRGB) values in 0..1, with straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    /// Scales the light and leaves the alpha.
    Color operator*(float gain) const { return {r * gain, g * gain, b * gain, a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};

Color Lerp(const Color& from, const Color& to, float t);

/// Colours along a line; the ends hold beyond their keys. In content: `[[0, "#fff000"], [1, "danger"]]`.
struct Gradient {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys;  ///< by rising time

    Color Evaluate(float time) const;
};

}  // namespace brakvel
