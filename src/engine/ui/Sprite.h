#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Fields.h"

namespace brakvel {

struct IconLayer;

/// A picture from a recipe: a rounded panel that stretches to any size, or, when it has `shapes`, a vector icon
/// that keeps its proportions.
struct Sprite {
    struct Shadow {
        void Describe(Fields& fields);

        Color color{0, 0, 0, 0.35f};
        Vec2 offset{0, -8};
        float blur = 16;
    };
    /// The layers of an icon, from the back.
    struct Shapes {
        std::vector<std::shared_ptr<const IconLayer>> layers;
    };

    void Describe(Fields& fields);

    Vec2 size{100};  ///< its native size, and the box that an icon's shapes are given in
    Shapes shapes;

    Color color = white;
    std::optional<Color> bottomColor;  ///< makes a gradient from `color` at the top
    float radius = 0;                  ///< of the corners; any large one makes a pill or a circle
    float border = 0;                  ///< inside the edge
    Color borderColor = white;
    float lip = 0;  ///< height of the darker edge under a raised face
    Color lipColor = black;
    std::optional<Shadow> shadow;
};

void ReadValue(Sprite::Shapes& shapes, const Json& data, Loader& loader);
Json WriteValue(const Sprite::Shapes& shapes);

}  // namespace brakvel
