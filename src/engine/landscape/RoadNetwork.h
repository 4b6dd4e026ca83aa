#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/landscape/Polyline.h"
#include "engine/landscape/RoadStyle.h"

namespace brakvel {

/// A road as content gives it. Where two cross, or one ends near another, they get a junction.
struct RoadPlan {
    void Describe(Fields& fields);

    Asset<RoadStyle> style;
    std::vector<Vec2> points;
    float bend = 30;  ///< the radius of its corners, metres
    bool closed = false;
};

/// Straight streets at these x and z; the outermost four join into a ring with rounded corners.
struct StreetGrid {
    void Describe(Fields& fields);
    std::vector<RoadPlan> Streets() const;

    Asset<RoadStyle> style, ringStyle;
    std::vector<float> x, z;  ///< rising
    float bend = 30;
};

/// The roads of a map, cut into stretches between level junctions and laid over the land.
class RoadNetwork {
public:
    struct Stretch {
        Polyline track;
        Asset<RoadStyle> style;
        bool startsAtJunction = false, endsAtJunction = false;
    };
    struct Arm {
        Station mouth;  ///< where its stretch begins, facing away from the junction
        Asset<RoadStyle> style;
    };
    struct Junction {
        Vec3 center;
        std::vector<Arm> arms;  ///< clockwise from above
    };
    /// How a point lies to the road whose edge is nearest.
    struct Nearness {
        float beyondEdge = infinity;  ///< metres outside the pavement; negative on the road
        float beyondKerb = infinity;  ///< metres outside the carriageway
        float height = 0;             ///< of the carriageway
        float kerbHeight = 0;
    };

    static constexpr float sensingRange = 48;  ///< metres; roads further off are not noticed

    RoadNetwork() = default;
    RoadNetwork(const std::vector<RoadPlan>& plans, const std::function<float(const Vec2&)>& heightAt);

    const std::vector<Stretch>& Stretches() const { return stretches; }
    const std::vector<Junction>& Junctions() const { return junctions; }
    Nearness Near(const Vec2& point) const;

private:
    struct Span {
        Vec3 from, to;
        const RoadStyle* style;
    };
    using Cell = std::pair<int, int>;

    static Cell CellOf(const Vec2& point);
    void Index(const Span& span);

    std::vector<Stretch> stretches;
    std::vector<Junction> junctions;
    std::map<Cell, std::vector<Span>> spansNear;
};

}  // namespace brakvel
