#pragma once

namespace brakvel {

class SceneryBuilder;
class Terrain;
struct TerrainPlan;

/// The land in its covers, the sea, and the bounds that keep everything on the map.
void BuildTerrain(SceneryBuilder& builder, const TerrainPlan& plan, const Terrain& terrain);

}  // namespace brakvel
