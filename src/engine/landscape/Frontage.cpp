/*
 * Works out the lines along which things stand: the frontage's own line if it has one, or else
 * both edges of each road stretch, with pieces that carry an edge across a junction. The region
 * does not shorten these lines; Admits tests single points against it.
 */
#include "engine/landscape/Frontage.h"

#include "engine/landscape/Landscape.h"

namespace brakvel {

namespace {

/// Where a road passes a junction with no arm on its side, its edge runs on.
void AppendStraightSides(std::vector<Polyline>& lines, const RoadNetwork::Junction& junction) {
    constexpr float straight = -0.97f;  // the cosine between two arms
    for (size_t index = 0; index < junction.arms.size(); ++index) {
        const RoadNetwork::Arm &out = junction.arms[index], &in = junction.arms[(index + 1) % junction.arms.size()];
        // The arms must point away from each other to within about 14 degrees. They are neighbours
        // in the list, which wraps round, so the last is also paired with the first.
        if (glm::dot(in.mouth.direction, out.mouth.direction) > straight) continue;
        const float lift = out.style->kerbHeight;
        const Vec3 from = in.mouth.Aside(-in.style->Reach(), lift), to = out.mouth.Aside(out.style->Reach(), lift);
        const Vec2 direction = Normalized(InPlan(to - from));
        lines.push_back({.stations = {{from, direction}, {to, direction, Length(InPlan(to - from))}}});
    }
}

}  // namespace

void Frontage::Describe(Fields& fields) {
    FIELD(in);
    FIELD(along);
    FIELD_IN(bend, 0, 1000);
    FIELD(closed);
}

std::vector<Polyline> Frontage::Lines(const Landscape& land) const {
    if (!along.empty()) return {land.Drape(along, bend, closed)};
    std::vector<Polyline> lines;
    for (const RoadNetwork::Stretch& stretch : land.Roads().Stretches())
        for (const Polyline& way : {stretch.track, stretch.track.Reversed()}) {
            lines.push_back(way.Shifted(stretch.style->Reach()));
            for (Station& station : lines.back().stations) station.position.y += stretch.style->kerbHeight;
        }
    for (const RoadNetwork::Junction& junction : land.Roads().Junctions()) AppendStraightSides(lines, junction);
    return lines;
}

}  // namespace brakvel
