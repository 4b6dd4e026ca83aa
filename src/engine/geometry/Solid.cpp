/*
 * Builds surfaces as a list of points and of faces that index them. `Skin` joins a row of rings
 * with quads, `AddCap` fills a flat loop by cutting off one ear after another, and the remaining
 * methods flip or turn the result. The order of a face's corners tells its front, so a step that
 * mirrors the points has to reverse the faces too.
 */
#include "engine/geometry/Solid.h"

#include <numeric>

namespace brakvel {
namespace {

constexpr float weldDistance = 1e-6f;

bool TurnsLeft(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& normal) {
    // Strictly greater, so three points in a line do not turn left and never form an ear.
    return Dot(Cross(b - a, c - a), normal) > 0;
}

/// A corner that can be cut off: it bulges outwards and its triangle holds no other corner.
bool IsEar(const Ring& loop, const std::vector<uint32_t>& uncut, size_t at, const Vec3& normal) {
    const size_t count = uncut.size();
    const Vec3 &a = loop[uncut[(at + count - 1) % count]], &b = loop[uncut[at]], &c = loop[uncut[(at + 1) % count]];
    if (!TurnsLeft(a, b, c, normal)) return false;
    return std::ranges::none_of(uncut, [&](uint32_t index) {
        const Vec3& point = loop[index];
        // Compared by position and not by index, so that a second corner at the same place does
        // not block the ear.
        if (point == a || point == b || point == c) return false;
        return !TurnsLeft(b, a, point, normal) && !TurnsLeft(c, b, point, normal) && !TurnsLeft(a, c, point, normal);
    });
}

}  // namespace

Vec3 AreaNormal(std::span<const Vec3> loop) {
    Vec3 sum{0};
    // A fan from the first point. In a concave loop the triangles that fall outside count
    // negatively and cancel out.
    for (size_t index = 2; index < loop.size(); ++index) sum += Cross(loop[index - 1] - loop[0], loop[index] - loop[0]);
    return sum;
}

Solid Solid::Skin(std::span<const Ring> rings, bool closedRings) {
    Solid solid;
    std::vector<uint32_t> below, above;
    for (size_t level = 0; level < rings.size(); ++level) {
        const Ring& ring = rings[level];
        above.clear();
        for (size_t index = 0; index < ring.size(); ++index) {
            // A ring that has shrunk to a tip shares one point, so that the tip is shaded evenly.
            const bool repeats = index > 0 && Distance(ring[index], ring[index - 1]) < weldDistance;
            above.push_back(repeats ? above.back() : solid.AddPoint(ring[index]));
        }
        // A closed ring of 6 points gives 6 faces and an open one 5. The first ring has nothing
        // below it and gives none.
        for (size_t index = 0; level > 0 && index + (closedRings ? 0 : 1) < ring.size(); ++index) {
            const size_t next = (index + 1) % ring.size();
            solid.faces.push_back(
                {{below[index], below[next], above[next], above[index]}, static_cast<int>(level) - 1});
        }
        std::swap(below, above);
    }
    return solid;
}

uint32_t Solid::AddPoint(const Vec3& point) {
    points.push_back(point);
    return static_cast<uint32_t>(points.size() - 1);
}

void Solid::AddCap(const Ring& loop, bool reversed, int band) {
    const Vec3 normal = AreaNormal(loop);
    // A ring that has shrunk to a tip has no area and needs no cap.
    if (Length(normal) < weldDistance * weldDistance) return;
    const auto first = static_cast<uint32_t>(points.size());
    // The cap gets points of its own and shares none with the skin.
    points.insert(points.end(), loop.begin(), loop.end());

    std::vector<uint32_t> uncut(loop.size());
    std::iota(uncut.begin(), uncut.end(), 0u);
    while (uncut.size() >= 3) {
        // If no corner passes, the search ends at the last one and cuts that. Each round thus
        // removes a corner and the loop ends, after n - 2 triangles for n corners.
        size_t ear = 0;
        while (ear + 1 < uncut.size() && !IsEar(loop, uncut, ear, normal)) ++ear;
        uint32_t before = first + uncut[(ear + uncut.size() - 1) % uncut.size()];
        uint32_t after = first + uncut[(ear + 1) % uncut.size()];
        if (reversed) std::swap(before, after);
        faces.push_back({{before, first + uncut[ear], after, after}, band});
        uncut.erase(uncut.begin() + static_cast<ptrdiff_t>(ear));
    }
}

void Solid::AddEndCaps(std::span<const Ring> rings) {
    AddCap(rings.front(), true);
    // The last cap joins the last stretch: four rings make bands 0 to 2, and this cap gets 2.
    AddCap(rings.back(), false, static_cast<int>(rings.size()) - 2);
}

void Solid::TurnInsideOut() {
    // A triangle's repeated corner moves from the end to the front: {a, b, c, c} becomes {c, c, b,
    // a}.
    for (Face& face : faces) std::ranges::reverse(face.corners);
}

void Solid::LayAlong(Axis axis) {
    if (axis == Axis::z) return;
    for (Vec3& point : points) std::swap(point.z, axis == Axis::x ? point.x : point.y);
    TurnInsideOut();  // swapping two axes is a mirroring
}

}  // namespace brakvel
