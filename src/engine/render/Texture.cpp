/*
 * Paints square textures from recipes in content. Load reads the recipe, asks ValueAt for a value
 * at each pixel, clamps it, and uses it to mix the two colours into bytes. The patterns may
 * therefore return values outside 0..1.
 */
#include "engine/render/Texture.h"

#include <glm/common.hpp>
#include <glm/gtc/noise.hpp>

#include "engine/core/ColorBytes.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

namespace brakvel {

namespace {

enum class Pattern { glow, disc, star, noise };
constexpr auto EnumNames(Pattern) { return std::array{"glow", "disc", "star", "noise"}; }

/// A pattern gives each point a value in 0..1, which picks a colour between `from` and `to`.
struct TextureRecipe {
    void Describe(Fields& fields) {
        REQUIRED(pattern);
        FIELD_IN(size, 2, 1024);
        FIELD(from);
        FIELD(to);
        FIELD_IN(cells, 1, 256);
        FIELD_IN(speckle, 0, 1);
    }

    Pattern pattern = Pattern::glow;
    int size = 64;
    Color from = white.WithAlpha(0);
    Color to = white;
    int cells = 4;      ///< blotches across a noise
    float speckle = 0;  ///< the share of a noise that changes from pixel to pixel
};

// Adds three octaves, each with twice the cells and 0.6 times the weight of the one before: 4
// cells lead to 8 and 16. The noise period equals the cell count, so opposite edges of the picture
// meet without a seam.
float TilingNoise(const Vec2& point, int cells) {
    float sum = 0;
    float weight = 0.6f;
    for (int octave = 0; octave < 3; ++octave, cells *= 2, weight *= 0.6f) {
        const auto period = static_cast<float>(cells);
        sum += weight * glm::perlin(point * period, Vec2(period));
    }
    return 0.5f + sum;
}

float ValueAt(const TextureRecipe& recipe, const Vec2& point, Random& random) {
    // The offset is 0 at the middle and 1 at the edges, so `inside` falls from 1 to 0 at the rim
    // of the inscribed circle and stays 0 in the corners.
    const Vec2 offset = glm::abs(point * 2.f - 1.f);
    const float inside = Clamp01(1 - Length(offset));
    switch (recipe.pattern) {
        case Pattern::glow: return glm::smoothstep(0.f, 1.f, inside);
        case Pattern::disc: return glm::smoothstep(0.f, 0.2f, inside);
        // The outline lies where the two roots add up to 1, such as (0.25, 0.25), with its tips at
        // the middle of each edge. The factor 5 sharpens the rim: (0.16, 0.16) already gives 1.
        case Pattern::star: return 5 * (1 - std::sqrt(offset.x) - std::sqrt(offset.y));
        case Pattern::noise: return Lerp(TilingNoise(point, recipe.cells), random.Value(), recipe.speckle);
    }
    return 0;
}

}  // namespace

Asset<Texture> Texture::Load(const Json& data, Resources& resources) {
    const auto recipe = ReadAs<TextureRecipe>(data, resources);
    auto texture = std::make_shared<Texture>(recipe.size, recipe.size);
    texture->repeats = texture->mipmaps = recipe.pattern == Pattern::noise;
    Random random(1);
    for (int y = 0; y < recipe.size; ++y) {
        for (int x = 0; x < recipe.size; ++x) {
            // Sampling at pixel centres keeps the patterns symmetrical: a size of 2 gives 0.25 and
            // 0.75.
            const Vec2 point = (Vec2(x, y) + 0.5f) / static_cast<float>(recipe.size);
            texture->At(x, y) = ToBytes(Lerp(recipe.from, recipe.to, Clamp01(ValueAt(recipe, point, random))));
        }
    }
    return texture;
}

}  // namespace brakvel
