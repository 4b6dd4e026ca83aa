/*
 * Reads icon shapes from JSON and turns a layer of them into coverage with soft edges. Read
 * reduces each kind of shape to a path and a reach around it, DistanceTo measures the signed
 * distance to that outline, and Rasterize combines the distances shape by shape. Shapes have y
 * pointing down and Coverage has it pointing up, so Rasterize flips the axis.
 */
#include "engine/ui/IconLayer.h"

#include "engine/ui/Rect.h"

namespace brakvel {
namespace {

template <size_t count>
std::array<float, count> Numbers(const Json& data) {
    std::array<float, count> numbers{};
    Loader plain;
    brakvel::Read(numbers, data, plain);
    return numbers;
}

std::vector<Vec2> Points(const Json& data) {
    const std::vector<Json>& numbers = data.Items();
    // Smoothed also relies on this, as it takes the first and last points.
    if (numbers.empty() || numbers.size() % 2 != 0) data.Fail("expected pairs of x and y");
    std::vector<Vec2> points;
    for (size_t index = 0; index < numbers.size(); index += 2)
        points.emplace_back(numbers[index].AsFloat(), numbers[index + 1].AsFloat());
    return points;
}

/// Degrees count clockwise from the top.
std::vector<Vec2> Arc(const Vec2& center, float radius, float from, float to) {
    // Steps stay below 8 degrees: a full circle gets 46. Equal angles still get one step, so the
    // division below is never by zero.
    const int steps = 1 + static_cast<int>(std::abs(to - from) / 8);
    std::vector<Vec2> points;
    for (int step = 0; step <= steps; ++step) {
        const float angle = Radians(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        // With y pointing down, the minus puts 0 degrees at the top and 90 at the right.
        points.push_back(center + radius * Vec2{std::sin(angle), -std::cos(angle)});
    }
    return points;
}

/// Cuts the corners again and again, until the path is a curve. An open path keeps its ends.
std::vector<Vec2> Smoothed(std::vector<Vec2> points, bool closed) {
    // Each round doubles the number of points, so 4 corners become 32.
    for (int round = 0; round < 3; ++round) {
        std::vector<Vec2> finer;
        if (!closed) finer.push_back(points.front());
        // An open path has no edge from its last point back to the first.
        for (size_t index = 0; index + (closed ? 0 : 1) < points.size(); ++index)
            for (const float t : {0.25f, 0.75f})
                finer.push_back(Lerp(points[index], points[(index + 1) % points.size()], t));
        if (!closed) finer.push_back(points.back());
        points = std::move(finer);
    }
    return points;
}

Rect BoundsOf(const IconShape& shape) {
    Rect bounds{Vec2{infinity}, Vec2{-infinity}};
    for (const Vec2& point : shape.points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds.Grown(shape.reach);
}

}  // namespace

IconShape IconShape::Read(const Json& data) {
    data.AllowOnly({"line", "polygon", "box", "circle", "arc", "width", "round", "smooth", "cut", "color"});
    const auto number = [&](std::string_view key) { return data.Find(key) ? data[key].AsFloat() : 0; };
    const auto flag = [&](std::string_view key) { return data.Find(key) && data[key].AsBool(); };
    const float width = number("width"), round = number("round");
    // A width of 6 makes a stroke that reaches 3 to each side of its path. Without a width the
    // shape is filled, and `round` is its reach.
    IconShape shape{{}, width == 0, true, width > 0 ? width / 2 : round, flag("cut")};

    if (const Json* line = data.Find("line")) {
        shape.points = Points(*line);
        shape.closed = false;
    } else if (const Json* polygon = data.Find("polygon")) {
        shape.points = Points(*polygon);
    } else if (const Json* box = data.Find("box")) {
        const auto [x, y, across, down] = Numbers<4>(*box);
        // Pulled in by the radius that the reach adds again: a filled box 20 across with a round
        // of 4 has a path 12 across.
        const Rect rect = Rect{{x, y}, {x + across, y + down}}.Grown(-round);
        shape.points = {rect.min, rect.At({1, 0}), rect.max, rect.At({0, 1})};
    } else if (const Json* circle = data.Find("circle")) {
        const auto [x, y, radius] = Numbers<3>(*circle);
        // A filled circle is a single point whose reach is the radius, so its edge is exact and
        // not a polygon.
        shape.points = shape.filled ? std::vector<Vec2>{{x, y}} : Arc({x, y}, radius, 0, 360);
        if (shape.filled) shape.reach = radius;
    } else {
        const auto [x, y, radius, from, to] = Numbers<5>(data["arc"]);
        shape.points = Arc({x, y}, radius, from, to);
        // A filled arc is closed by the straight line between its ends.
        shape.closed = shape.filled;
    }
    // Only a line can still be both filled and open here.
    if (shape.filled && !shape.closed) data.Fail("a line needs a width");
    if (flag("smooth")) shape.points = Smoothed(std::move(shape.points), shape.closed);
    return shape;
}

float IconShape::DistanceTo(const Vec2& point) const {
    float nearestSquared = infinity;
    bool inside = false;
    for (size_t index = 0; index < points.size(); ++index) {
        const Vec2& from = points[index];
        // The last point of an open path makes an edge of no length with itself, which adds
        // nothing new.
        const Vec2& to = index + 1 < points.size() ? points[index + 1] : closed ? points.front() : from;
        const Vec2 edge = to - from, offset = point - from;
        // The gap to the nearest point of the edge. The lower limit prevents a division by zero
        // when both ends coincide.
        const Vec2 gap = offset - edge * Clamp01(glm::dot(offset, edge) / std::max(glm::dot(edge, edge), 1e-9f));
        nearestSquared = std::min(nearestSquared, glm::dot(gap, gap));
        // Counts the edges to the right of the point: an odd number means inside. The heights of
        // the ends differ here, so edge.y is not zero.
        if ((from.y > point.y) != (to.y > point.y) && offset.x < edge.x * offset.y / edge.y) inside = !inside;
    }
    return std::sqrt(nearestSquared) * (filled && inside ? -1.f : 1.f) - reach;
}

Coverage IconLayer::Rasterize(float pixelsPerUnit) const {
    std::vector<Rect> bounds;
    Rect all{Vec2{infinity}, Vec2{-infinity}};
    for (const IconShape& shape : shapes) {
        const Rect& own = bounds.emplace_back(BoundsOf(shape).Grown(1 / pixelsPerUnit));
        // A cut only takes away, so it does not enlarge the image.
        if (!shape.cut) all = {glm::min(all.min, own.min), glm::max(all.max, own.max)};
    }
    if (all.IsEmpty()) return {};

    const glm::ivec2 corner = glm::floor(Vec2{all.min.x, -all.max.y} * pixelsPerUnit);
    // Two more pixels make up for the fractions lost by flooring the corner and truncating the
    // size.
    return Coverage::Sample(corner, glm::ivec2(all.Size() * pixelsPerUnit) + 2, [&](const Vec2& pixel) {
        const Vec2 point = Vec2{pixel.x, -pixel.y} / pixelsPerUnit;
        float covered = 0;
        for (size_t index = 0; index < shapes.size(); ++index) {
            if (!bounds[index].Contains(point)) continue;
            // A pixel centred on the edge is half covered, and one a quarter pixel inside gets
            // 0.75.
            const float part = Clamp01(0.5f - shapes[index].DistanceTo(point) * pixelsPerUnit);
            // The order counts: a cut affects only earlier shapes, and a later shape can cover the
            // hole again.
            covered = shapes[index].cut ? std::min(covered, 1 - part) : std::max(covered, part);
        }
        return covered;
    });
}

}  // namespace brakvel
