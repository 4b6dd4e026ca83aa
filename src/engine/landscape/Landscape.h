#pragma once

#include <vector>

#include "engine/landscape/Ramp.h"
#include "engine/landscape/RoadNetwork.h"
#include "engine/landscape/Slab.h"
#include "engine/landscape/Terrain.h"
#include "engine/scene/Component.h"

namespace brakvel {

/// Lines painted on open ground.
struct PaintedLine {
    void Describe(Fields& fields);

    std::vector<Vec2> along;
    float bend = 0;
    bool closed = false;
    std::vector<Marking> markings;
};

/// All that a bike rides on: land, sea, roads, slabs and ramps. A scene has one, at the origin. It also knows which
/// ground is still free, for the scenery that is stood on it.
class Landscape : public Component {
public:
    /// Throws when the scene has none.
    static Landscape& Of(const Component& neighbour);

    void Describe(Fields& fields) override;
    /// Lays the land out, so that it can be asked from any creation call of the scene.
    void Validate(const Json& data) override;
    void OnCreate() override;

    /// Of the land, a road or a slab; not of a ramp.
    float HeightAt(const Vec2& point) const;
    Vec3 OnGround(const Vec2& point) const { return AtHeight(point, HeightAt(point)); }
    float SlopeAt(const Vec2& point) const { return land.SlopeAt(point); }
    bool IsDry(const Vec2& point) const;
    const RoadNetwork& Roads() const { return network; }
    /// A rounded line that lies on the ground.
    Polyline Drape(const std::vector<Vec2>& corners, float bend, bool closed) const;

    void Claim(const Region& footprint);
    bool IsClaimed(const Region& footprint) const;

    TerrainPlan terrain;
    std::vector<RoadPlan> roads;
    std::vector<StreetGrid> grids;
    std::vector<Slab> slabs;
    std::vector<Ramp> ramps;
    std::vector<PaintedLine> lines;
    std::vector<Region> clearings;  ///< kept free of houses and scattered props

private:
    inline static Handle<Landscape> lastFound;

    /// Visits the square metres under the footprint until `visit` returns true, and says whether it did.
    template <class Visit>
    bool AnyPlot(const Region& footprint, const Visit& visit) const;

    RoadNetwork network;
    Terrain land;
    glm::ivec2 plots{0};
    std::vector<bool> claimed;  ///< by square metre
};

}  // namespace brakvel
