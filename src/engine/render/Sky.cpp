/*
 * Builds the backdrop as meshes about a sphere of radius 1, and then scales and moves them to
 * surround the eye. The free functions each make one mesh from an atmosphere, and Build lists them
 * in the order they must be painted, since depth does not sort them. Around rebuilds when the
 * atmosphere differs from the last one. Otherwise it only updates matrices and bounds, with a slow
 * turn for the clouds.
 */
#include "engine/render/Sky.h"

#include "engine/core/ColorBytes.h"
#include "engine/render/CloudAtlas.h"

namespace brakvel {

namespace {

constexpr double cloudDrift = 0.12;  ///< degrees a second

// A vector of length 1, by degrees. The pitch is negated so that a positive height points up.
Vec3 Direction(float heading, float height) { return Euler(-height, heading, 0) * forwardAxis; }

/// A band all around the eye. `point` gives the height in degrees and the colour for a heading and a row.
template <class Point>
void AddBand(Mesh& mesh, uint32_t columns, uint32_t rows, Point&& point) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (uint32_t column = 0; column < columns; ++column) {
        const float heading = 360.f * static_cast<float>(column) / static_cast<float>(columns);
        for (uint32_t row = 0; row < rows; ++row) {
            const auto [height, color] = point(heading, row);
            mesh.vertices.push_back({.position = Direction(heading, height), .color = ToBytes(color)});
            // The bottom row has nothing below it to join. Every other vertex closes a quad of two
            // triangles with the row below and the next column. The remainder closes the ring:
            // with 24 columns of 10 rows, row 1 of column 23 joins vertex 231 to vertex 1.
            if (row == 0) continue;
            const uint32_t left = first + column * rows + row;
            const uint32_t right = first + (column + 1) % columns * rows + row;
            mesh.indices.insert(mesh.indices.end(), {left, right, right - 1, left, right - 1, left - 1});
        }
    }
}

Mesh Dome(const Atmosphere& air) {
    constexpr std::array heights{0.f, 2.f, 5.f, 9.f, 14.f, 21.f, 30.f, 45.f, 65.f, 90.f};
    Mesh mesh;
    AddBand(mesh, 24, heights.size(), [&](float heading, uint32_t row) {
        const float height = heights[row];
        const float nearSun = std::pow(Clamp01(Dot(Direction(heading, height), air.TowardsSun())), 5.f);
        // How far the colour has gone from horizon to zenith. Outdoors it is 0.63 at 17 degrees;
        // otherwise it is only 0.2 even at 90, so the dome stays close to the horizon's colour.
        // Facing the sun, up to 40% is taken off, which makes a glow.
        const float depth = (1 - std::exp(-height / (air.outdoors ? 17.f : 400.f))) * (1 - 0.4f * nearSun);
        return std::pair(height, Lerp(air.horizon, air.zenith, depth));
    });
    return mesh;
}

Mesh Mountains(const Atmosphere& air) {
    Mesh mesh;
    // From the farthest range to the nearest, so that each covers the one behind. Nearer ones are
    // lower and take on more of the mountains' own colour.
    for (const float nearness : {0.f, 0.5f, 1.f}) {
        const Color crest = Lerp(air.horizon, air.mountainColor, Lerp(0.55f, 1, nearness));
        AddBand(mesh, 120, 2, [&](float heading, uint32_t row) {
            // Sampling the noise along a circle makes the ridge meet itself after 360 degrees. The
            // offsets of 10, 13.5 and 17 give each range a different stretch of noise.
            const Vec3 around = Direction(heading, 0) * Lerp(3.2f, 2.4f, nearness) + (10 + nearness * 7);
            // Highest where the noise is 0.5, and down to 0 where it is about 0.31 away from that.
            const float ridge = 1 - std::abs(PerlinNoise(around.x, around.z) - 0.5f) * 3.2f;
            const float crags = PerlinNoise(around.x * 4.3f, around.z * 4.3f);
            const float height = air.mountainHeight * Lerp(1, 0.45f, nearness) * (0.8f * Clamp01(ridge) + 0.4f * crags);
            return row == 0 ? std::pair(0.f, air.horizon) : std::pair(height, crest);
        });
    }
    return mesh;
}

void AddSkyCard(Mesh& mesh, float heading, float height, const Vec2& halfSize, const Color& color,
                const Vec4& area = {0, 0, 1, 1}) {
    // The card is centred at distance 1, so sizes are parts of the radius: a half size of 0.2
    // covers about 11 degrees to either side.
    const Quat facing = Euler(-height, heading, 0);
    AddCard(mesh, facing * forwardAxis, facing * rightAxis * halfSize.x, facing * upAxis * halfSize.y, color, area);
}

Mesh Sun(const Atmosphere& air) {
    Mesh mesh;
    AddSkyCard(mesh, air.sunHeading, air.sunHeight, Vec2(0.2f), Lerp(air.sunColor, white, 0.6f), CloudAtlas::sun);
    return mesh;
}

Mesh Clouds(const Atmosphere& air) {
    Mesh mesh;
    // A fixed seed, so that a rebuild brings back the same random variations.
    Random random(7);
    for (int cloud = 0; cloud < air.clouds; ++cloud) {
        // The golden angle spreads them evenly; the low ones are far away, so small and hazy.
        const float heading = 137.5f * static_cast<float>(cloud) + random.Range(-8.f, 8.f);
        // Rises with the index, so far clouds are painted first, and the power crowds them towards
        // the horizon: 4 clouds get about 0.04, 0.21, 0.47 and 0.81.
        const float nearness = std::pow((static_cast<float>(cloud) + 0.5f) / static_cast<float>(air.clouds), 1.6f);
        const float halfWidth = Lerp(0.09f, 0.22f, nearness) * random.Range(0.8f, 1.2f);
        AddSkyCard(mesh, heading, Lerp(6, 30, nearness), {halfWidth, halfWidth * random.Range(0.38f, 0.48f)},
                   air.cloudColor.WithAlpha(Lerp(0.7f, 1, nearness * 4)), CloudAtlas::Cloud(cloud));
    }
    return mesh;
}

}  // namespace

const DrawList& Sky::Around(const View& view, const Atmosphere& atmosphere, double time) {
    if (builtFor != atmosphere) Build(atmosphere);
    list.eye = view.eye;
    // Half the far distance keeps the shell within the far plane. Its size does not show, as it is
    // centred on the eye.
    const float radius = view.farClip / 2;
    for (DrawItem& item : list.items) {
        const bool drifts = item.material == cloudMaterial;
        // A full turn takes 360 / 0.12 = 3000 seconds. The remainder is taken in double, before
        // the narrowing, so that the drift stays smooth after a long time.
        const Quat turn = AngleAxis(drifts ? static_cast<float>(std::fmod(time * cloudDrift, 360)) : 0, upAxis);
        item.matrix = Pose{view.eye.position, turn, Vec3(radius)}.Matrix();
        item.bounds = {view.eye.position - radius, view.eye.position + radius};
    }
    return list;
}

void Sky::Build(const Atmosphere& atmosphere) {
    builtFor = atmosphere;
    list.Clear();
    const auto add = [&](Mesh mesh, const Asset<Material>& material) {
        // An atmosphere with no clouds gives an empty mesh, which is left out.
        if (!mesh.indices.empty()) list.items.push_back({std::make_shared<Mesh>(std::move(mesh)), material});
    };
    const auto flat = std::make_shared<Material>();
    flat->unlit = true;
    add(Dome(atmosphere), flat);
    if (!atmosphere.outdoors) return;

    // Kept through rebuilds, so the atlas is painted only once.
    if (!cloudMaterial) {
        cloudMaterial = std::make_shared<Material>(*flat);
        cloudMaterial->blend = Blend::transparent;
        cloudMaterial->texture = CloudAtlas::Paint();
    }
    // The sun needs a copy: Around knows the clouds by their material's address, and a shared one
    // would make the sun drift along.
    add(Sun(atmosphere), std::make_shared<Material>(*cloudMaterial));
    add(Clouds(atmosphere), cloudMaterial);
    if (atmosphere.mountainHeight > 0) add(Mountains(atmosphere), flat);
}

}  // namespace brakvel
