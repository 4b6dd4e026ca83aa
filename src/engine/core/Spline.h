#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace brakvel {

class Json;

/// A chain of cubic Bezier curves, evaluated by arc length. One without length stays at its first knot.
class Spline {
public:
    struct Knot {
        Vec3 position{0};
        Vec3 tangentIn{0};   ///< from the knot to the control point before it
        Vec3 tangentOut{0};  ///< from the knot to the control point after it
    };

    /// A smooth line through the points.
    static Spline Through(const std::vector<Vec3>& points, bool closed = false);
    /// Straight lines between the corners, joined by arcs; a radius shrinks where its arc would not fit.
    static Spline Rounded(const std::vector<Vec3>& corners, float radius, bool closed = false);
    /// `{"points": [[x, y, z], [x, z], ...], "closed": true}` is smooth; with `"cornerRadius"` it is rounded.
    /// Other members are left to the caller.
    static Spline FromJson(const Json& data);

    void Add(const Knot& knot);
    void Clear();
    /// Gives every knot the tangents that follow from its neighbours.
    void AutoSmooth();
    void SetClosed(bool on);

    bool IsClosed() const { return closed; }
    const std::vector<Knot>& Knots() const { return knots; }
    float Length() const;

    /// By metres from the start; the ends hold beyond them.
    Vec3 PositionAt(float distance) const;
    /// Of unit length; zero on a spline without length.
    Vec3 DirectionAt(float distance) const;
    /// By the share of the length, 0..1.
    Vec3 EvaluatePosition(float share) const { return PositionAt(share * Length()); }
    Vec3 EvaluateTangent(float share) const { return DirectionAt(share * Length()); }

    /// The metres from the start to the place nearest to a point. It searches the whole spline.
    float NearestDistance(const Vec3& point) const;

private:
    struct Bezier;
    struct Place {
        size_t curve;
        float parameter;
    };

    size_t CurveCount() const;
    Bezier CurveAt(size_t index) const;
    Place Locate(float distance) const;
    const std::vector<float>& Distances() const;

    std::vector<Knot> knots;
    bool closed = false;
    mutable std::vector<float> distances;  ///< from the start to evenly spaced parameters; empty after a change
};

}  // namespace brakvel
