/*
 * Builds chains of cubic curves from points, corners or JSON, and answers questions about them by
 * distance. Knots hold positions and tangent offsets, and CurveAt turns two neighbouring knots
 * into one curve. Distances samples the curves into a table of running lengths, which Locate
 * searches to turn a distance into a curve and a parameter. The table is built on first use and
 * kept, so whatever changes the knots or the closing of a spline already measured must clear it.
 */
#include "engine/core/Spline.h"

#include "engine/core/Json.h"

namespace brakvel {

namespace {

constexpr size_t samplesPerCurve = 24;

Vec3 ReadPoint(const Json& point) {
    const size_t count = point.Items().size();
    if (count != 2 && count != 3) point.Fail("a point is [x, y, z] or [x, z]");
    // The last number is z in both forms, so [4, 7] becomes (4, 0, 7).
    return {point[size_t{0}].AsFloat(), count == 3 ? point[1].AsFloat() : 0, point[count - 1].AsFloat()};
}

/// The two knots of the arc that cuts a corner. It takes at most half of either leg.
void AddArc(std::vector<Spline::Knot>& knots, const Vec3& before, const Vec3& corner, const Vec3& after, float radius) {
    const Vec3 in = Normalized(corner - before), out = Normalized(after - corner);
    const float turn = Radians(AngleBetween(in, out));
    if (turn < 1e-3f) {
        knots.push_back({corner});
        return;
    }
    // With half a leg at most for each corner, the arcs at both ends of a leg cannot overlap.
    const float room = std::min(Distance(before, corner), Distance(corner, after)) / 2;
    // At a full reversal the tangent is huge and rounding can make it negative; the absolute value
    // keeps the cut on the leg.
    const float cutPerRadius = std::abs(std::tan(turn / 2));
    const float cut = std::min(radius * cutPerRadius, room);
    // The usual cubic approximation of an arc, where cut / cutPerRadius is the radius really used.
    // A right angle with radius 2 and long legs gives a cut of 2 and a handle of about 1.10; if
    // the shorter leg is 3, the cut and the radius shrink to 1.5.
    const float handle = 4.f / 3 * std::tan(turn / 4) * cut / cutPerRadius;
    knots.push_back({.position = corner - in * cut, .tangentOut = in * handle});
    knots.push_back({.position = corner + out * cut, .tangentIn = -out * handle});
}

}  // namespace

struct Spline::Bezier {
    Vec3 a, b, c, d;

    /// Relative to `a`, so that a coordinate which the four points share comes out exactly.
    Vec3 Position(float t) const {
        const float u = 1 - t;
        return a + (3 * u * u * t * (b - a) + 3 * u * t * t * (c - a) + t * t * t * (d - a));
    }
    Vec3 Velocity(float t) const {
        const float u = 1 - t;
        return 3 * u * u * (b - a) + 6 * u * t * (c - b) + 3 * t * t * (d - c);
    }
};

Spline Spline::Through(const std::vector<Vec3>& points, bool closed) {
    Spline spline;
    spline.closed = closed;
    for (const Vec3& point : points) spline.Add({point});
    spline.AutoSmooth();
    return spline;
}

Spline Spline::Rounded(const std::vector<Vec3>& corners, float radius, bool closed) {
    Spline spline;
    spline.closed = closed;
    auto& knots = spline.knots;
    const size_t count = corners.size();
    for (size_t index = 0; index < count; ++index) {
        if (!closed && (index == 0 || index == count - 1))
            knots.push_back({corners[index]});
        else
            AddArc(knots, corners[(index + count - 1) % count], corners[index], corners[(index + 1) % count], radius);
    }
    // AddArc sets only the tangents inside an arc, so a zero tangentOut marks a straight stretch.
    // Control points at its thirds give constant speed: from x = 0 to x = 6 they lie at 2 and 4.
    for (size_t index = 0; index < spline.CurveCount(); ++index) {
        Knot &from = knots[index], &to = knots[(index + 1) % knots.size()];
        // The knot that begins an arc has its tangent already and must keep it, or the arc would
        // become a straight line.
        if (from.tangentOut != Vec3{0}) continue;
        from.tangentOut = (to.position - from.position) / 3.f;
        to.tangentIn = -from.tangentOut;
    }
    return spline;
}

Spline Spline::FromJson(const Json& data) {
    std::vector<Vec3> points;
    for (const Json& point : data["points"].Items()) points.push_back(ReadPoint(point));
    const bool closed = data.Find("closed") && data["closed"].AsBool();
    const Json* radius = data.Find("cornerRadius");
    return radius ? Rounded(points, radius->AsFloat(), closed) : Through(points, closed);
}

void Spline::Add(const Knot& knot) {
    knots.push_back(knot);
    distances.clear();
}

void Spline::Clear() {
    knots.clear();
    distances.clear();
}

void Spline::SetClosed(bool on) {
    closed = on;
    distances.clear();
}

void Spline::AutoSmooth() {
    const size_t count = knots.size();
    for (size_t index = 0; index < count; ++index) {
        Knot& knot = knots[index];
        // The count is added before 1 is taken away because the index is unsigned. An open end has
        // a zero leg on its outer side.
        const Vec3 in = closed || index > 0 ? knot.position - knots[(index + count - 1) % count].position : Vec3{0};
        const Vec3 out = closed || index + 1 < count ? knots[(index + 1) % count].position - knot.position : Vec3{0};
        const float inLength = brakvel::Length(in), outLength = brakvel::Length(out);
        // The shorter leg has more say, which keeps the line from swinging out between close knots.
        const Vec3 blend = Normalized(in) * std::sqrt(outLength) + Normalized(out) * std::sqrt(inLength);
        // At an open end the missing leg's zero length would cancel the weight of the other one,
        // so the plain sum is used, which is just the leg that exists.
        const Vec3 direction = Normalized(inLength > 0 && outLength > 0 ? blend : in + out);
        // Each tangent is a third of its own leg: legs of 3 and 6 give tangents of 1 and 2.
        knot.tangentIn = -direction * inLength / 3.f;
        knot.tangentOut = direction * outLength / 3.f;
    }
    distances.clear();
}

float Spline::Length() const { return Distances().back(); }

Vec3 Spline::PositionAt(float distance) const {
    // Locate needs at least one curve in the table, so a spline with no knots or a single open one
    // must be answered here.
    if (Length() <= 0) return knots.empty() ? Vec3{0} : knots.front().position;
    const Place place = Locate(distance);
    return CurveAt(place.curve).Position(place.parameter);
}

Vec3 Spline::DirectionAt(float distance) const {
    if (Length() <= 0) return Vec3{0};
    const Place place = Locate(distance);
    const Bezier curve = CurveAt(place.curve);
    const Vec3 direction = Normalized(curve.Velocity(place.parameter));
    // The velocity vanishes where a control point coincides with its knot, as at an end without a
    // tangent; the line between the curve's ends stands in for it.
    return direction != Vec3{0} ? direction : Normalized(curve.d - curve.a);
}

float Spline::NearestDistance(const Vec3& point) const {
    const std::vector<float>& table = Distances();
    float nearest = 0, smallestGap = infinity;
    Vec3 from = PositionAt(0);
    for (size_t sample = 0; sample + 1 < table.size(); ++sample) {
        // Each step ends at the next sample: sample 23 ends at parameter 1 of curve 0, and sample
        // 24 at 1/24 of curve 1. The search runs along the chords between samples, so the result
        // is approximate.
        const float parameter = static_cast<float>(sample % samplesPerCurve + 1) / samplesPerCurve;
        const Vec3 to = CurveAt(sample / samplesPerCurve).Position(parameter);
        const float share = ShareAlong(from, to, point);
        const float gap = Distance(point, Lerp(from, to, share));
        if (gap < smallestGap) {
            smallestGap = gap;
            nearest = Lerp(table[sample], table[sample + 1], share);
        }
        from = to;
    }
    return nearest;
}

// An empty spline is handled apart, since 0 - 1 would wrap round to a huge count.
size_t Spline::CurveCount() const { return closed || knots.empty() ? knots.size() : knots.size() - 1; }

Spline::Bezier Spline::CurveAt(size_t index) const {
    const Knot &from = knots[index], &to = knots[(index + 1) % knots.size()];
    return {from.position, from.position + from.tangentOut, to.position + to.tangentIn, to.position};
}

Spline::Place Spline::Locate(float distance) const {
    const std::vector<float>& table = Distances();
    // Leaving out the first and last entries keeps `next` between the second and the last, so
    // there is an entry before it even for distances off either end. With two curves, a distance
    // past the end gives sample 47 and share 1, hence curve 1 at parameter 1.
    const auto next = std::upper_bound(table.begin() + 1, table.end() - 1, distance);
    const size_t sample = next - table.begin() - 1;
    const float span = *next - table[sample];
    const float share = span > 0 ? Clamp01((distance - table[sample]) / span) : 0;
    return {sample / samplesPerCurve, (static_cast<float>(sample % samplesPerCurve) + share) / samplesPerCurve};
}

const std::vector<float>& Spline::Distances() const {
    // A built table holds at least the leading 0, so empty can only mean out of date.
    if (!distances.empty()) return distances;
    distances.push_back(0);
    for (size_t index = 0; index < CurveCount(); ++index) {
        const Bezier curve = CurveAt(index);
        for (size_t sample = 0; sample < samplesPerCurve; ++sample) {
            // The speed at the middle of each step stands for the whole step, which covers 1/24 of
            // the parameter.
            const float speed = brakvel::Length(curve.Velocity((static_cast<float>(sample) + 0.5f) / samplesPerCurve));
            distances.push_back(distances.back() + speed / samplesPerCurve);
        }
    }
    return distances;
}

}  // namespace brakvel
