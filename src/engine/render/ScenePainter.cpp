/*
 * Turns draw items into ordered jobs and draws them. Each painting pass refills the one shared job
 * list, sorts it where the order matters and hands it to Work, which switches programs and state
 * along the way and resets the state at the end. A job's feature bits choose its program, which is
 * made when first needed and then kept. Jobs point into the caller's list, so that must not change
 * until the pass is done.
 */
#include "engine/render/ScenePainter.h"

#include <tuple>

namespace brakvel {

namespace {

constexpr std::array distanceBands{10.f, 45.f, 110.f};  ///< metres
/// A software rasteriser starts on the pixels only at a flush. Flushing as we go lets its threads fill the near, large
/// triangles while this one still transforms the far, small ones.
constexpr int trianglesPerFlush = 6000;

}  // namespace

void ScenePainter::Prepare(const DrawList& list) {
    meshes.Sweep();
    textures.Sweep();
    for (const DrawItem& item : list.items)
        if (!item.fleeting) meshes.Prepare(item);
}

DrawStats ScenePainter::PaintSolids(const DrawList& list, const Pass& pass, LayerMask mask) {
    Gather(list, pass, mask, true);
    // From near to far in bands. In each the ground, which has a texture, comes last, when much of it is hidden.
    const auto order = [](const Job& job) {
        const auto band = std::ranges::upper_bound(distanceBands, job.distance);
        // The bound makes a band of the distance: 30 m falls between 10 and 45, the second band.
        // Within a band, jobs with equal features end up side by side, which keeps program changes
        // few, and the nearer of them lead.
        return std::tuple(band, job.features & SurfaceProgram::textured, ~job.features, job.distance);
    };
    std::ranges::stable_sort(jobs, {}, order);
    return Work(list, pass);
}

DrawStats ScenePainter::PaintVeils(const DrawList& list, const Pass& pass, LayerMask mask) {
    Gather(list, pass, mask, false);
    // False sorts before true, so decals go before all other veils. The negated distance then puts
    // far before near: 40 m counts as -40 and precedes 5 m at -5.
    const auto order = [](const Job& job) { return std::tuple(!job.item->material->decal, -job.distance); };
    std::ranges::stable_sort(jobs, {}, order);
    return Work(list, pass);
}

DrawStats ScenePainter::PaintBackdrop(const DrawList& list, const Pass& pass) {
    jobs.clear();
    for (const DrawItem& item : list.items) jobs.push_back({&item, FeaturesOf(item, pass, 0), 0});
    // Every pixel gets the depth 1, the far end. Under the less-or-equal test it passes only where
    // the depth is still as cleared, and a later item covers an earlier one, which is why this
    // list is not sorted.
    glDepthRangef(1, 1);
    const DrawStats stats = Work(list, pass);
    glDepthRangef(0, 1);
    return stats;
}

DrawStats ScenePainter::PaintCasters(const DrawList& list, std::span<const DrawItem* const> casters, const Pass& pass) {
    jobs.clear();
    for (const DrawItem* item : casters)
        jobs.push_back({item, SurfaceProgram::depthOnly | (item->boneCount ? SurfaceProgram::skinned : 0u), 0});
    // Casters differ only in whether they are skinned, so once sorted they need at most two
    // programs, one after the other.
    std::ranges::stable_sort(jobs, {}, &Job::features);
    return Work(list, pass);
}

unsigned ScenePainter::FeaturesOf(const DrawItem& item, const Pass& pass, float distance) const {
    const Material& material = *item.material;
    unsigned features = 0;
    // Items beyond the shadows' reach use a program without the lookup, as do all items when the
    // pass has no shadows.
    if (pass.shadows && distance < pass.shadows->reach && item.receivesShadow && !material.unlit)
        features |= SurfaceProgram::shadowed | (realGpu ? SurfaceProgram::softShadowed : 0u);
    if (material.gloss > 0 || material.metal > 0) features |= SurfaceProgram::glossy;
    if (material.texture) features |= SurfaceProgram::textured;
    if (item.boneCount > 0) features |= SurfaceProgram::skinned;
    return features;
}

void ScenePainter::Gather(const DrawList& list, const Pass& pass, LayerMask mask, bool solids) {
    jobs.clear();
    for (const DrawItem& item : list.items) {
        if (item.IsSolid() != solids || item.tint.a <= 0 || !mask.Holds(item.layer)) continue;
        const float distance = Distance(item.bounds, pass.view.eye.position);
        // Drops what is less than two pixels across: where a pixel spans 0.05 m, anything with a
        // diagonal under 0.1 m.
        const bool isSpeck = Length(item.bounds.Size()) < 2 * pass.view.PixelSize(distance);
        if (distance > item.drawDistance || isSpeck || !pass.view.Shows(item.bounds)) continue;
        jobs.push_back({&item, FeaturesOf(item, pass, distance), distance});
    }
}

DrawStats ScenePainter::Work(const DrawList& list, const Pass& pass) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawStats stats;
    int flushed = 0;
    const SurfaceProgram* inUse = nullptr;
    for (const auto& [item, features, distance] : jobs) {
        const SurfaceProgram& program = programs.try_emplace(features, features).first->second;
        // The exchange yields the program used before, so Begin runs only on a change. Addresses
        // can be compared because a map does not move its entries as it grows.
        if (std::exchange(inUse, &program) != &program) program.Begin(pass);
        program.Place(*item, list);
        gl::Switch(GL_CULL_FACE, !item->material->doubleSided);
        if (features & SurfaceProgram::depthOnly) {
            // Double-sided casters are drawn without culling, so their lit faces get in too. The
            // positive offset pushes those away from the light, so that they do not shade
            // themselves.
            glCullFace(GL_FRONT);
            gl::Switch(GL_POLYGON_OFFSET_FILL, item->material->doubleSided);
            glPolygonOffset(2, 4);
        } else {
            program.Dress(*item, pass);
            SetState(*item);
        }
        stats += meshes.Paint(*item, pass.view, list.eye.position);
        // Counts from the last flush: totals of 2500, 5200 and 7100 flush after the third, and the
        // next flush comes above 13100.
        if (!realGpu && stats.triangles > flushed + trianglesPerFlush) {
            glFlush();
            flushed = stats.triangles;
        }
    }
    // Veils turn depth writing off. Left so, the next clear would keep the old depth.
    glDepthMask(GL_TRUE);
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_POLYGON_OFFSET_FILL})
        glDisable(capability);
    return stats;
}

void ScenePainter::SetState(const DrawItem& item) {
    const Material& material = *item.material;
    const bool solid = item.IsSolid();
    glCullFace(GL_BACK);
    // Veils are tested against the depth but do not write it, so one veil cannot cut out another.
    glDepthMask(solid);
    gl::Switch(GL_BLEND, !solid);
    // The last two factors keep the framebuffer's alpha as it was, whatever is blended over it.
    glBlendFuncSeparate(GL_SRC_ALPHA, material.blend == Blend::additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO,
                        GL_ONE);
    gl::Switch(GL_POLYGON_OFFSET_FILL, material.decal);
    // Negative, to pull a decal towards the eye so that it wins over the surface it lies on.
    glPolygonOffset(-1, -4);
    if (material.texture) textures.Bind(material.texture);
}

}  // namespace brakvel
