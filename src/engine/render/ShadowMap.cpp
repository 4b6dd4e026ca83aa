/*
 * Draws the scene's depth as the sun sees it into two layers, and works out the numbers that lead
 * from a world position to a place in either. Update places and draws the close layer, then moves
 * the wide one only if it trails too far, and redraws that only if its fingerprint changed. Both
 * are boxes in the sun's axes. They share one list of casters, so a layer must be painted before
 * the next one gathers.
 */
#include "engine/render/ShadowMap.h"

#include <functional>

namespace brakvel {

namespace {

// Metres.
constexpr float closeWidth = 26, closeAhead = 9;
constexpr float wideWidth = 190, wideAhead = 55;
constexpr float wideSlack = 14;  ///< how far the wide layer may trail behind its place
constexpr float depthRange = 500;
constexpr float smallestWideCaster = 3.5f;  ///< across; bikes and riders stay out even while they stand

}  // namespace

ShadowMap::ShadowMap(int size) : size(size) {
    glActiveTexture(GL_TEXTURE0 + SurfaceProgram::shadowUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, depths);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_DEPTH_COMPONENT16, size, size, 2);
    gl::SetSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the outcome of a depth comparison instead of the depth itself.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0);
    for (int layer = 0; layer < 2; ++layer) {
        glBindFramebuffer(GL_FRAMEBUFFER, layers[layer]);
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, depths, 0, layer);
    }
    lookup.texel = 1.f / static_cast<float>(size);
    // 55 + 190 / 2 = 150 metres: the wide layer's lead plus half its width. Items farther off are
    // painted without shadows.
    lookup.reach = wideAhead + wideWidth / 2;
}

DrawStats ShadowMap::Update(ScenePainter& painter, const DrawList& list, const Atmosphere& atmosphere) {
    sunAxes = LookRotation(-atmosphere.TowardsSun());
    const auto ahead = [&](float metres) {
        // The inverse takes the world point into the sun's axes, in which both layers are placed
        // and snapped.
        return Inverse(sunAxes) * (list.eye.position + Horizontal(list.eye.rotation * forwardAxis) * metres);
    };

    const Coverage close{SnappedToTexels(ahead(closeAhead), closeWidth), {closeWidth, closeWidth, depthRange}};
    const View closeView = ViewOf(close);
    GatherCasters(list, closeView);
    DrawStats stats = PaintLayer(0, painter, list, {closeView, atmosphere});

    // The centre starts at infinity, so the first update is sure to place the layer. Later it
    // stays put until it is more than 14 m off.
    if (Distance(wide.centre, ahead(wideAhead)) > wideSlack)
        wide = {SnappedToTexels(ahead(wideAhead), wideWidth), {wideWidth, wideWidth, depthRange}};
    const View wideView = ViewOf(wide);
    GatherCasters(list, wideView);
    // A moving caster would change the fingerprint from frame to frame and force a redraw each
    // time. This must come before the fingerprint is taken.
    std::erase_if(
        casters, [](const DrawItem* item) { return item->moving || Length(item->bounds.Size()) < smallestWideCaster; });
    if (const size_t fingerprint = Fingerprint(); std::exchange(wideFingerprint, fingerprint) != fingerprint)
        stats += PaintLayer(1, painter, list, {wideView, atmosphere});

    // Halving the clip coordinates makes the layer span -0.5 to 0.5 about its centre. Across the
    // layers, a scale and a shift then lead from wide to close: the scale is 190 / 26, about 7.3,
    // and the shift is the gap between the centres in close widths.
    lookup.worldToWide = Pose{.scale = Vec3(0.5f)}.Matrix() * wideView.worldToClip;
    lookup.wideToCloseScale = wide.size / close.size;
    lookup.wideToCloseShift = (wide.centre - close.centre) / close.size;
    return stats;
}

/// A layer that moves by whole texels keeps the edges of its shadows still.
Vec3 ShadowMap::SnappedToTexels(const Vec3& centre, float width) const {
    // For 26 m over 2048 texels this is a step of about 1.3 cm.
    const float texel = width * lookup.texel;
    return glm::round(centre / texel) * texel;
}

View ShadowMap::ViewOf(const Coverage& coverage) const {
    return View::Parallel({sunAxes * coverage.centre, sunAxes}, coverage.size * 0.5f, static_cast<float>(size));
}

void ShadowMap::GatherCasters(const DrawList& list, const View& view) {
    casters.clear();
    for (const DrawItem& item : list.items)
        if (item.castsShadow && view.frustum.Touches(item.bounds)) casters.push_back(&item);
}

/// Changes with the wide layer's place, and when a caster comes or goes.
size_t ShadowMap::Fingerprint() const {
    const auto mixed = [](size_t hash, const Vec3& point) {
        for (int axis = 0; axis < 3; ++axis) hash = hash * 1000003 + std::hash<float>{}(point[axis]);
        return hash;
    };
    // Turned back into world axes, the centre also reflects a change of the sun's direction.
    // Casters are added up, so their order in the list does not matter. Each counts by its mesh's
    // address and its box's lowest corner, and a change to neither leaves the layer as drawn.
    size_t sum = mixed(1, sunAxes * wide.centre);
    for (const DrawItem* item : casters) sum += mixed(std::hash<const Mesh*>{}(item->mesh.get()), item->bounds.min);
    return sum;
}

DrawStats ShadowMap::PaintLayer(int layer, ScenePainter& painter, const DrawList& list, const Pass& pass) {
    glBindFramebuffer(GL_FRAMEBUFFER, layers[layer]);
    glViewport(0, 0, size, size);
    // Works only with the depth mask on, as the painter's passes leave it.
    glClear(GL_DEPTH_BUFFER_BIT);
    return painter.PaintCasters(list, casters, pass);
}

}  // namespace brakvel
