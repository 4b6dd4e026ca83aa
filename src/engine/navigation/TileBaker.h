#pragma once

#include <span>

#include "engine/navigation/NavigationSettings.h"
#include "engine/navigation/SceneryTriangles.h"

class dtNavMesh;

namespace brakvel {

/// Turns scenery into the square tiles of a navigation mesh, one at a time.
class TileBaker {
public:
    TileBaker(const std::vector<Triangle>& scenery, const Bounds& area, const NavigationSettings& settings);

    /// Readies an empty mesh for the tiles.
    void Prepare(dtNavMesh& mesh) const;
    bool IsDone() const { return nextTile == tiles.size(); }
    void BakeNext(dtNavMesh& mesh);

    static constexpr unsigned short walkableFlag = 1;

private:
    float TileWidth() const;
    int RadiusInCells() const;
    /// A tile sees this far into its neighbours, so that their edges meet.
    int BorderCells() const { return RadiusInCells() + 3; }

    Bounds area;
    NavigationSettings settings;
    int columns, rows;
    std::vector<std::vector<Triangle>> tiles;  ///< the scenery that each one sees, row by row
    size_t nextTile = 0;
};

}  // namespace brakvel
