/*
 * Reads colours from hex text and blends them, channel by channel, for gradients.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cstdint>

#include "engine/core/Keys.h"

namespace brakvel {

std::optional<Color> Color::FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so the whole text must have been
    // used.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Without alpha it is made opaque: "#ff8000" becomes 0xff8000ff.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Color Gradient::Evaluate(float time) const {
    // Handled here, since an empty gradient has no keys to blend.
    if (keys.empty()) return white;
    const auto [before, after, fraction] = KeysAround(keys, time);
    return Lerp(before.color, after.color, fraction);
}

}  // namespace brakvel
