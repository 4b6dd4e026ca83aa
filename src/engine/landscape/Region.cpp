/*
 * Measures signed distances to a shape in plan, and finds the box around it. One list of points
 * serves for a point, a line and a polygon, told apart by its length and by `filled`; radius,
 * wobble and `outside` are then applied in that order. DistanceTo needs at least one point, which
 * ReadValue makes sure of for a record.
 */
#include "engine/landscape/Region.h"

namespace brakvel {

namespace {

constexpr float wobbleSize = 70;  // metres from one bay of a wobbling border to the next

std::vector<Vec2> ReadCorners(const Json& data, Loader& loader) {
    Vec4 area;
    Read(area, data, loader);
    return {{area[0], area[1]}, {area[0], area[3]}, {area[2], area[3]}, {area[2], area[1]}};
}

}  // namespace

Region Region::Rectangle(const Vec2& center, const Vec2& size, float yaw) {
    const Vec2 ahead = HeadingOf(yaw) * size.y / 2.f;
    const Vec2 aside = RightOf(HeadingOf(yaw)) * size.x / 2.f;
    return {.points = {center - aside - ahead, center - aside + ahead, center + aside + ahead, center + aside - ahead},
            .filled = true};
}

float Region::DistanceTo(const Vec2& point) const {
    float distance = Length(point - points.front());
    bool enclosed = false;
    // A polygon has one edge more than a line, from its last point back to its first, and index 0
    // stands for it.
    for (size_t index = filled ? 0 : 1; index < points.size(); ++index) {
        const Vec2& a = index ? points[index - 1] : points.back();
        const Vec2& b = points[index];
        distance = std::min(distance, Length(point - Lerp(a, b, NearestShare(a, b, point))));
        // Counts the edges that cross the point's z on one side of it; an odd count means
        // enclosed. The same strict comparison at both ends lets a corner at exactly that z fall
        // on one side, so the edges that meet there are counted consistently.
        if ((a.y > point.y) != (b.y > point.y) && (Wedge(b - a, point - a) > 0) == (b.y > a.y)) enclosed = !enclosed;
    }
    // A point 5 m inside a polygon with a radius of 2 gets -5 - 2 = -7. `outside` turns the sign
    // last, to 7.
    distance = (filled && enclosed ? -distance : distance) - radius;
    if (wobble > 0) distance += wobble * Undulation(point, wobbleSize);
    return outside ? -distance : distance;
}

Vec2 Region::Lowest() const {
    Vec2 corner{infinity};
    for (const Vec2& point : points) corner = glm::min(corner, point);
    // The box leaves room for the radius and for the border at its full wobble.
    return corner - (radius + wobble);
}

Vec2 Region::Highest() const {
    Vec2 corner{-infinity};
    for (const Vec2& point : points) corner = glm::max(corner, point);
    return corner + (radius + wobble);
}

void ReadValue(Region& region, const Json& data, Loader& loader) {
    if (data.IsList()) {
        region = {.points = ReadCorners(data, loader), .filled = true};
        return;
    }
    data.AllowOnly({"at", "area", "line", "outline", "radius", "wobble", "outside"});
    region = {.points = {}, .filled = data.Find("area") || data.Find("outline")};
    for (const auto& [key, value] : data.Members()) {
        if (key == "at") Read(region.points.emplace_back(), value, loader);
        if (key == "area") region.points = ReadCorners(value, loader);
        if (key == "line" || key == "outline") Read(region.points, value, loader);
        if (key == "radius") region.radius = value.AsFloat();
        if (key == "wobble") region.wobble = value.AsFloat();
        if (key == "outside") region.outside = value.AsBool();
    }
    if (region.points.empty()) data.Fail("a region needs \"at\", \"area\", \"line\" or \"outline\"");
}

Json WriteValue(const Region& region) { return Write(region.points); }

}  // namespace brakvel
