/*
 * Lists a material's settings and gives access to its colours by property name. Just two names are
 * known, and the one for emission counts only while the material has an emission.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

namespace brakvel {

namespace {
constexpr std::string_view colorProperty = "_Color";
constexpr std::string_view emissionProperty = "_EmisColor";
}  // namespace

void Material::Describe(Fields& fields) {
    FIELD(color);
    FIELD(emission);
    FIELD_IN(gloss, 0, 1);
    FIELD_IN(metal, 0, 1);
    FIELD(texture);
    FIELD_IN(tileSize, 0, 10000);
    FIELD(scroll);
    FIELD(blend);
    FIELD(unlit);
    FIELD(doubleSided);
    FIELD(decal);
}

bool Material::HasColor(std::string_view property) const {
    return property == colorProperty || (property == emissionProperty && emission);
}

// Other names are ignored. Emission is replaced but never added, so a material without it stays
// without, in step with `HasColor`.
void Material::SetColor(std::string_view property, const Color& value) {
    if (property == colorProperty) color = value;
    if (property == emissionProperty && emission) emission = value;
}

}  // namespace brakvel
