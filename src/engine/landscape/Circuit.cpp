/*
 * Turns road corners into a closed spline: the line is rounded, shifted into its lane and then
 * laid on the ground knot by knot.
 */
#include "engine/landscape/Circuit.h"

#include "engine/landscape/Landscape.h"
#include "engine/navigation/SplineContainer.h"

namespace brakvel {

namespace {
constexpr float knotStep = 6;  // metres
}

BRAKVEL_COMPONENT(Circuit);

void Circuit::Describe(Fields& fields) {
    REQUIRED(points);
    FIELD_IN(bend, 0, 1000);
    FIELD(lane);
}

void Circuit::OnCreate() {
    const Landscape& land = Landscape::Of(*this);
    // The bend is that of the middle line; at the defaults, 20 and 3, a right-hand corner of the
    // lane has a radius of 17.
    const Polyline track = Polyline::Through(points, bend, true, knotStep).Shifted(lane);
    std::vector<Vec3> knots;
    for (const Station& station : track.stations) knots.push_back(land.OnGround(InPlan(station.position)));
    knots.pop_back();  // the first again
    Handle(GetObject().Get<SplineContainer>())->splines = {Spline::Through(knots, true)};
}

}  // namespace brakvel
