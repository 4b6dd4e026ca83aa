/*
 * Three ways to stand props on the land: a Row steps along lines, a Scatter tries one random point
 * in each square of a grid, and a Placing takes its places as given. They all end in Stand, which
 * builds the prop and then claims its ground, so what stands already keeps later scatters, and
 * rows beside roads, off its place. A Placing claims ground without asking whether it is free.
 */
#include "engine/landscape/PropLayouts.h"

#include "engine/landscape/Landscape.h"

namespace brakvel {

namespace {

constexpr float groveSize = 55;  // metres

// The claim uses the scale of the pose as passed; the random size goes into Prop::Build's own
// copy.
void Stand(Site& site, const Prop& prop, const Pose& pose) {
    prop.Build(site.builder, pose, site.random);
    site.land.Claim(Region::Circle(InPlan(pose.position), prop.room * pose.scale.x));
}

/// Stretches a piece that is `length` long in x from one point of the ground to another.
Pose Spanning(const Vec3& from, const Vec3& to, float length) {
    // The cross product with the up axis keeps the front level on a slope, so a span must not run
    // straight up. A 20 m piece over 21 m is scaled by 1.05 in x.
    const Vec3 span = to - from, front = Cross(Normalized(span), upAxis);
    return {from + span / 2.f, LookRotation(front, Cross(front, span)), {Length(span) / length, 1, 1}};
}

/// Beside a road a prop gives way to what is there already; on a line of its own, only to a carriageway.
bool HasRoom(const Landscape& land, const Row& row, const Prop& prop, const Vec2& point) {
    if (row.along.empty()) return !land.IsClaimed(Region::Circle(point, prop.room));
    return prop.room == 0 || land.Roads().Near(point).beyondKerb >= 0;
}

}  // namespace

void Row::Describe(Fields& fields) {
    Frontage::Describe(fields);
    REQUIRED(props);
    FIELD_IN(every, 0.5, 1000);
    FIELD(offset);
    FIELD(turn);
    FIELD_IN(chance, 0, 1);
    FIELD(joined);
    FIELD(last);
}

void Row::Build(Site& site) const {
    for (const Polyline& edge : Lines(site.land)) {
        const Polyline line = edge.Shifted(offset);
        // A 105 m line at 20 m gives 5 steps of 21 m. A line much shorter than a step gives 0; the
        // loop then does not run, and nothing is divided by it.
        const int count = RoundToInt(line.Length() / every);
        const auto station = [&](float steps) { return line.At(line.Length() * steps / count); };
        const auto foot = [&](float steps) { return site.land.OnGround(InPlan(station(steps).position)); };
        for (int index = last ? std::max(count - 1, 0) : 0; index < count; ++index) {
            const float middle = index + 0.5f;
            if (!Admits(InPlan(station(middle).position)) || !site.random.Chance(chance)) continue;
            const Pose pose = joined ? Spanning(foot(index), foot(index + 1), every)
                                     : Pose{foot(middle), Euler(0, YawOf(station(middle).direction) - 90 + turn, 0)};
            // A step that was skipped still uses up its turn, so a prop's place in the order
            // depends on the index alone.
            const Prop& prop = *props.at(index % props.size());
            if (HasRoom(site.land, *this, prop, InPlan(pose.position))) Stand(site, prop, pose);
        }
    }
}

void Scatter::Describe(Fields& fields) {
    REQUIRED(props);
    REQUIRED(in);
    FIELD_IN(spacing, 1, 1000);
    FIELD_IN(groves, 0, 1);
    FIELD(roadGap);
    FIELD_IN(steepest, 0, 90);
    FIELD(above);
    FIELD(below);
}

void Scatter::Build(Site& site) const {
    const Landscape& land = site.land;
    const Vec2 low = in.Lowest(), high = in.Highest();
    for (float z = low.y; z < high.y; z += spacing)
        for (float x = low.x; x < high.x; x += spacing) {
            const Vec2 point{x + site.random.Value() * spacing, z + site.random.Value() * spacing};
            const Prop& prop = *site.random.Pick(props);
            // The noise must reach a bar that rises with `groves`: -1 at 0, -0.35 at 0.5 and 0.3
            // at 1.
            if (!in.Holds(point) || Undulation(point, groveSize) < Lerp(-1.f, 0.3f, groves)) continue;
            if (!land.IsDry(point) || land.SlopeAt(point) > steepest) continue;
            if (land.Roads().Near(point).beyondEdge < roadGap || land.IsClaimed(Region::Circle(point, prop.room)))
                continue;
            const Vec3 foot = land.OnGround(point);
            if (foot.y > above && foot.y < below) Stand(site, prop, {foot, Euler(0, site.random.Range(0.f, 360.f), 0)});
        }
}

void Placing::Describe(Fields& fields) {
    REQUIRED(prop);
    REQUIRED(at);
    FIELD(y);
    FIELD_IN(scale, 0.01, 100);
}

void Placing::Build(Site& site) const {
    for (const Vec3& place : at) {
        // The second number of a place is z in plan, and the third is a yaw rather than a height.
        const Vec2 point{place};
        Stand(site, *prop, {AtHeight(point, y.value_or(site.land.HeightAt(point))), Euler(0, place.z, 0), Vec3{scale}});
    }
}

}  // namespace brakvel
