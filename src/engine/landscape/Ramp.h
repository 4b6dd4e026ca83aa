#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/landscape/Region.h"

namespace brakvel {

class SceneryBuilder;

/// A point of a ramp's side view. In content: `[along, height]`, or `[along, height, "inQuad"]` for a curve up to it.
struct ProfilePoint {
    float along = 0, height = 0;
    Ease ease = Ease::linear;
};

void ReadValue(ProfilePoint& point, const Json& data, Loader& loader);
Json WriteValue(const ProfilePoint& point);

/// The shape and colours of a kind of jump.
struct RampStyle {
    void Describe(Fields& fields);

    std::vector<ProfilePoint> profile;  ///< from `along` 0 on
    float width = 8;
    float flare = 0;  ///< metres that its sides spread for each metre down; a mound has 1.5 or more
    Color color, sideColor;
    std::optional<Color> edgeColor;   ///< of a band along either edge
    std::optional<Color> arrowColor;  ///< of the chevrons on what rises
};

/// A jump that lies on the ground from `at` onwards.
struct Ramp {
    void Describe(Fields& fields);
    Region Footprint() const;
    void Build(SceneryBuilder& builder, const std::function<float(const Vec2&)>& heightAt) const;

    Asset<RampStyle> style;
    Vec2 at{0};
    float yaw = 0;
};

}  // namespace brakvel
