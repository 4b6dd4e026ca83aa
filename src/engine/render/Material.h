#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Resources.h"

namespace brakvel {

class Fields;
class Texture;

enum class Blend { opaque, transparent, additive };
constexpr auto EnumNames(Blend) { return std::array{"opaque", "transparent", "additive"}; }

/// How a surface looks. Everything that names the same path shares it, so a new colour shows on all of them and
/// stays for the life of the app.
class Material {
public:
    static constexpr bool keepLoaded = true;

    void Describe(Fields& fields);

    /// The colour properties: "_Color" is `color`, and "_EmisColor" is `emission` on a material that has one.
    bool HasColor(std::string_view property) const;
    /// Does nothing without that property.
    void SetColor(std::string_view property, const Color& value);

    Color color = white;            ///< times the vertex colour and the texture
    std::optional<Color> emission;  ///< light of its own, also times the vertex colour and the texture
    float gloss = 0;                ///< 0 matt, 1 lacquer: the sun's highlight and a sheen of sky
    float metal = 0;                ///< 1 mirrors the sky and the ground in its own colour
    Asset<Texture> texture;
    float tileSize = 0;  ///< metres; lays the texture on the world from above, in place of the mesh's coordinates
    Vec2 scroll{0};      ///< textures a second
    Blend blend = Blend::opaque;
    bool unlit = false;
    bool doubleSided = false;
    bool decal = false;  ///< wins against the surface that it lies on, at any distance
};

}  // namespace brakvel
