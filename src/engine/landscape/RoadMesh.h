#pragma once

namespace brakvel {

class RoadNetwork;
class SceneryBuilder;
struct Marking;
struct Polyline;

void BuildRoads(SceneryBuilder& builder, const RoadNetwork& roads);
/// Paints a line along a track that lies on the ground.
void BuildMarking(SceneryBuilder& builder, const Polyline& track, const Marking& marking);

}  // namespace brakvel
