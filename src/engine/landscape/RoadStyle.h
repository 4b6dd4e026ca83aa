#pragma once

#include <vector>

#include "engine/scene/Fields.h"

namespace brakvel {

/// A painted line, or the rut of a trail.
struct Marking {
    void Describe(Fields& fields) {
        FIELD(offset);
        FIELD_IN(width, 0.01, 50);
        REQUIRED(color);
        FIELD_IN(dash, 0, 100);
        FIELD_IN(gap, 0, 100);
        FIELD(mirrored);
        FIELD(worn);
    }

    float offset = 0;  ///< metres right of the middle
    float width = 0.18f;
    Color color;
    float dash = 0, gap = 0;  ///< metres; without a dash the line is unbroken
    bool mirrored = false;    ///< it is on the left as well
    bool worn = false;        ///< a rut: its dashes wander, and taper to nothing
};

/// The cross-section of a road, from its middle outwards: carriageway, bevelled kerb, pavement, and a verge that
/// slopes into the ground. All in metres.
struct RoadStyle {
    void Describe(Fields& fields) {
        FIELD_IN(width, 2, 60);
        FIELD_IN(kerbWidth, 0.1, 5);
        FIELD_IN(kerbHeight, 0, 0.3);
        FIELD_IN(pavementWidth, 0.1, 30);
        FIELD_IN(smoothing, 0, 100);
        REQUIRED(color);
        REQUIRED(kerbColor);
        REQUIRED(pavementColor);
        REQUIRED(vergeColor);
        FIELD(kerbStripe);
        FIELD(jointColor);
        FIELD(markings);
        FIELD(crossingColor);
    }
    /// From the middle to the outer edge of the pavement.
    float Reach() const { return width / 2 + kerbWidth + pavementWidth; }

    static constexpr float vergeWidth = 2.4f;
    static constexpr float vergeDrop = 0.4f;

    float width = 10;
    float kerbWidth = 0.5f;
    float kerbHeight = 0.07f;
    float pavementWidth = 2.5f;
    float smoothing = 20;  ///< bumps of the land shorter than this are levelled out
    Color color, kerbColor, pavementColor, vergeColor;
    std::optional<Color> kerbStripe;  ///< every other stone of the kerb
    std::optional<Color> jointColor;  ///< between the flagstones of the pavement
    std::vector<Marking> markings;
    std::optional<Color> crossingColor;  ///< of the zebra crossings at its junctions
};

}  // namespace brakvel
