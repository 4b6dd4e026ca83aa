/*
 * Loads and saves splines and evaluates the first of a container's in world space. Reading accepts
 * a path or the data itself, while writing gives knot positions, the closed flag and the length.
 */
#include "engine/navigation/SplineContainer.h"

namespace brakvel {

BRAKVEL_COMPONENT(SplineContainer);

void ReadValue(Spline& spline, const Json& data, Loader& loader) {
    Resources& resources = loader.GetResources(data);
    spline = Spline::FromJson(data.IsString() ? resources.Read(data.AsString()) : resources.Extended(data));
}

Json WriteValue(const Spline& spline) {
    Json points = Json::List();
    for (const Spline::Knot& knot : spline.Knots()) points.Append(WriteValue(knot.position));
    return Json::Record({{"points", points}, {"closed", spline.IsClosed()}, {"length", spline.Length()}});
}

void SplineContainer::Describe(Fields& fields) { FIELD(splines); }

Vec3 SplineContainer::EvaluatePosition(float share) const {
    return GetObject().PointToWorld(splines.empty() ? Vec3{0} : splines.front().EvaluatePosition(share));
}

// A tangent is a direction, so it takes the scale and then the rotation but not the position.
Vec3 SplineContainer::EvaluateTangent(float share) const {
    if (splines.empty()) return Vec3{0};
    const Pose& pose = GetObject().WorldPose();
    return pose.rotation * (pose.scale * splines.front().EvaluateTangent(share));
}

}  // namespace brakvel
