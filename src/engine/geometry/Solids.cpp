/*
 * Makes closed or open surfaces from a few numbers, mostly by laying out rings along z, joining
 * them with `Solid::Skin` and capping the ends. Rings have to run anticlockwise and climb towards
 * +z for the faces to point outwards, so outlines are put in that order first or the finished
 * solid is turned inside out. `Hull` works without rings: it starts from a tetrahedron and grows
 * it point by point.
 */
#include "engine/geometry/Solids.h"

#include <set>

namespace brakvel::Solids {
namespace {

/// Positive for an anticlockwise outline.
float SignedArea(std::span<const Vec2> outline) {
    float sum = 0;
    for (size_t index = 0; index < outline.size(); ++index) {
        const Vec2 &a = outline[index], &b = outline[(index + 1) % outline.size()];
        // Each edge adds twice the signed area of its triangle with the origin, and the modulo
        // supplies the closing edge. The unit square gives 0 + 1 + 1 + 0, halved to 1.
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2;
}

/// An anticlockwise outline at a depth, with its edges moved inwards.
Ring InsetRing(std::span<const Vec2> outline, float inset, float z) {
    constexpr float sharpestMitre = 0.3f;
    const auto inwards = [](const Vec2& from, const Vec2& to) {
        // The edge's left-hand normal, which points inwards only if the outline is anticlockwise.
        return Normalized(Vec2{from.y - to.y, to.x - from.x});
    };
    Ring ring;
    for (size_t index = 0, count = outline.size(); index < count; ++index) {
        const Vec2 before = inwards(outline[(index + count - 1) % count], outline[index]);
        const Vec2 after = inwards(outline[index], outline[(index + 1) % count]);
        // The divisor makes both edges move by exactly `inset`: at a right angle the corner moves
        // by that much in x and in y. At very sharp corners it would near zero and throw the point
        // far off, hence the lower limit.
        const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), sharpestMitre);
        ring.emplace_back(outline[index] + mitre * inset, z);
    }
    return ring;
}

/// Closes the two flat faces that a lathe's part of a turn leaves open.
void CapArcEnds(Solid& solid, std::span<const Ring> rings) {
    Ring start, end;
    for (const Ring& ring : rings) {
        start.push_back(ring.front());
        end.push_back(ring.back());
    }
    // These directions suit an anticlockwise outline. For a clockwise one `Lathe` turns the whole
    // solid afterwards, caps included.
    solid.AddCap(start);
    solid.AddCap(end, true);
}

/// Of a lathe's outline, closed along the axis.
bool RunsClockwise(std::span<const Vec2> outline) {
    std::vector<Vec2> section(outline.begin(), outline.end());
    // For an outline that is already a loop, the two added points coincide and add no area.
    section.insert(section.end(), {{0, outline.back().y}, {0, outline.front().y}});
    return SignedArea(section) < 0;
}

/// Four points that span a volume, the last behind the triangle of the first three; none for flat points.
std::vector<uint32_t> FirstTetrahedron(std::span<const Vec3> points, float tolerance) {
    if (points.size() < 4) return {};
    const auto farthest = [&](auto distance) {
        return static_cast<uint32_t>(std::ranges::max_element(points, {}, distance) - points.begin());
    };
    const Vec3& a = points[0];
    const uint32_t b = farthest([&](const Vec3& point) { return Distance(point, a); });
    const uint32_t c = farthest([&](const Vec3& point) { return Length(Cross(points[b] - a, point - a)); });
    const Vec3 normal = Normalized(Cross(points[b] - a, points[c] - a));
    const uint32_t d = farthest([&](const Vec3& point) { return std::abs(Dot(normal, point - a)); });
    const float height = Dot(normal, points[d] - a);
    if (std::abs(height) < tolerance) return {};
    // Swapping b and c flips the triangle, so that d ends up behind it in either case.
    return height < 0 ? std::vector{0u, b, c, d} : std::vector{0u, c, b, d};
}

/// Replaces the faces that see the point by a fan from their rim to it.
void GrowHull(Solid& hull, uint32_t point, float tolerance) {
    std::set<std::pair<uint32_t, uint32_t>> rim;
    std::erase_if(hull.faces, [&](const Solid::Face& face) {
        const Vec3 &a = hull.points[face.corners[0]], &b = hull.points[face.corners[1]];
        const Vec3 normal = Cross(b - a, hull.points[face.corners[2]] - a);
        // The normal is not of unit length, so the tolerance is scaled by it. A point inside the
        // hull or on its surface removes no face and changes nothing.
        if (Dot(normal, hull.points[point] - a) <= tolerance * Length(normal)) return false;
        for (size_t side = 0; side < 3; ++side) {
            const uint32_t from = face.corners[side], to = face.corners[(side + 1) % 3];
            // An edge between two removed faces turns up once in each direction and cancels out.
            // What is left is the rim, still in the direction of the removed faces, so the new
            // ones face outwards too.
            if (!rim.erase({to, from})) rim.insert({from, to});
        }
        return true;
    });
    for (const auto& [from, to] : rim) hull.faces.push_back({{from, to, point, point}});
}

}  // namespace

Solid Box(const Vec3& size, float bevel, const Vec2& taper) {
    const Vec3 half = size / 2.f;
    // At most nine tenths of the smallest half, so that some flat side remains: a box 0.1 deep
    // takes a bevel of no more than 0.045.
    bevel = std::min({bevel, half.x * 0.9f, half.y * 0.9f, half.z * 0.9f});
    const auto ring = [&](float inset, float z) {
        // At an inset equal to the bevel, `out` is 0 and the eight corners fall together in pairs.
        const float x = half.x - bevel, y = half.y - bevel, out = bevel - inset;
        if (bevel <= 0) return Ring{{x, -y, z}, {x, y, z}, {-x, y, z}, {-x, -y, z}};
        return Ring{{x, -y - out, z}, {x + out, -y, z}, {x + out, y, z},   {x, y + out, z},
                    {-x, y + out, z}, {-x - out, y, z}, {-x - out, -y, z}, {-x, -y - out, z}};
    };
    std::vector<Ring> rings{ring(0, bevel - half.z), ring(0, half.z - bevel)};
    // With a half of 1 and a bevel of 0.1, the sides reach 1 between z = -0.9 and 0.9, and the end
    // rings reach 0.9 at z = -1 and 1.
    if (bevel > 0) rings = {ring(bevel, -half.z), rings[0], rings[1], ring(bevel, half.z)};

    Solid box = Solid::Skin(rings);
    // Skinning needs rings of equal size, so the doubled corners go only now. In the caps each
    // would have a twin beside it, and none could be an ear.
    for (Ring& end : rings) end.erase(std::unique(end.begin(), end.end()), end.end());
    box.AddEndCaps(rings);
    for (Vec3& point : box.points) {
        // The scale runs evenly from 1 at the bottom: a taper of 0.5 is 0.75 at half height.
        const Vec2 scale = Lerp(Vec2{1}, taper, InverseLerp(-half.y, half.y, point.y));
        point *= Vec3{scale.x, 1, scale.y};
    }
    return box;
}

Solid Lathe(std::span<const Vec2> outline, int sides, const Vec2& arc) {
    const bool fullTurn = arc.y - arc.x >= 360;
    std::vector<Ring> rings;
    for (const Vec2& point : outline) {
        Ring& ring = rings.emplace_back();
        // Part of a turn needs a point at both ends: 12 sides over 90 degrees take 13 points, 7.5
        // degrees apart.
        for (int side = 0; side < sides + (fullTurn ? 0 : 1); ++side) {
            const float angle = Radians(Lerp(arc.x, arc.y, static_cast<float>(side) / static_cast<float>(sides)));
            ring.emplace_back(point.x * std::cos(angle), point.x * std::sin(angle), point.y);
        }
    }
    Solid solid = Solid::Skin(rings, fullTurn);
    const bool isLoop = outline.front() == outline.back(), endsOnAxis = outline.front().x + outline.back().x == 0;
    // The cut faces can be filled only if the outline encloses an area, by itself or with the
    // axis. A loop's first ring repeats its last and is left out.
    if (!fullTurn && (isLoop || endsOnAxis)) CapArcEnds(solid, std::span(rings).subspan(isLoop ? 1 : 0));
    if (RunsClockwise(outline)) solid.TurnInsideOut();
    return solid;
}

Solid Extrusion(std::vector<Vec2> outline, float depth, float bevel) {
    // `InsetRing` and the skin both rely on an anticlockwise outline.
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    const float half = depth / 2;
    bevel = std::min(bevel, half * 0.9f);
    std::vector<Ring> rings{InsetRing(outline, 0, bevel - half), InsetRing(outline, 0, half - bevel)};
    if (bevel > 0) rings = {InsetRing(outline, bevel, -half), rings[0], rings[1], InsetRing(outline, bevel, half)};
    Solid solid = Solid::Skin(rings);
    solid.AddEndCaps(rings);
    return solid;
}

Solid Tube(std::span<const Vec4> path, int sides, bool capped) {
    std::vector<Ring> rings;
    Quat frame = noRotation;
    for (size_t index = 0; index < path.size(); ++index) {
        const Vec3 centre{path[index]};
        const Vec3 in = index > 0 ? Normalized(centre - Vec3{path[index - 1]}) : Vec3{0};
        const Vec3 out = index + 1 < path.size() ? Normalized(Vec3{path[index + 1]} - centre) : Vec3{0};
        const Vec3 along = Normalized(in + out);
        // Each frame is the previous one turned by just the change of direction, so the rings do
        // not twist against each other. The first takes another reference axis when the path
        // starts nearly upright.
        frame = index == 0 ? LookRotation(along, std::abs(along.y) < 0.99f ? upAxis : forwardAxis)
                           : FromToRotation(frame * forwardAxis, along) * frame;

        // A ring in a bend is cut at a slant, so it is stretched across the bend to keep the pipe's width.
        const Vec3 bend = index > 0 && index + 1 < path.size() ? Normalized(out - in) : Vec3{0};
        // In a right-angled bend the dot product is 0.707, so the ring is widened by 0.414 of its
        // size. The limit of 0.5 stops this at double width for bends beyond 120 degrees.
        const float stretch = 1 / std::max(Dot(along, in), 0.5f) - 1;
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const float angle = 2 * pi * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
            const Vec3 spoke = frame * Vec3{std::cos(angle), std::sin(angle), 0} * path[index].w;
            ring.push_back(centre + spoke + bend * (Dot(spoke, bend) * stretch));
        }
    }
    Solid solid = Solid::Skin(rings);
    if (capped) solid.AddEndCaps(rings);
    return solid;
}

Solid Hull(std::span<const Vec3> points) {
    constexpr float tolerance = 1e-5f;
    const std::vector<uint32_t> first = FirstTetrahedron(points, tolerance);
    if (first.empty()) return {};
    const uint32_t a = first[0], b = first[1], c = first[2], d = first[3];
    // Neighbouring faces run along their shared edge in opposite directions, which `GrowHull`
    // needs to find the rim. A triangle repeats its last corner, as only the first three are read
    // there.
    Solid hull{{points.begin(), points.end()}, {{{a, b, c, c}}, {{b, a, d, d}}, {{c, b, d, d}}, {{a, c, d, d}}}};
    // The four starting points come round again, but none lies outside the hull, so they change
    // nothing. Points that end up inside stay in the list without a face.
    for (uint32_t point = 0; point < points.size(); ++point) GrowHull(hull, point, tolerance);
    return hull;
}

}  // namespace brakvel::Solids
