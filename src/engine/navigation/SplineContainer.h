#pragma once

#include <vector>

#include "engine/core/Spline.h"
#include "engine/scene/Component.h"

namespace brakvel {

/// A spline as a field: its data (see `Spline::FromJson`), or the path of that data.
void ReadValue(Spline& spline, const Json& data, Loader& loader);
Json WriteValue(const Spline& spline);

/// Splines that lie in the space of an object.
class SplineContainer : public Component {
public:
    void Describe(Fields& fields) override;

    /// Nothing when it holds no spline.
    Spline* First() { return splines.empty() ? nullptr : &splines.front(); }
    /// In the world, by the share of the first spline's length.
    Vec3 EvaluatePosition(float share) const;
    Vec3 EvaluateTangent(float share) const;

    std::vector<Spline> splines;
};

}  // namespace brakvel
