#pragma once

#include <map>

#include "engine/render/MeshPainter.h"
#include "engine/render/SurfaceProgram.h"

namespace brakvel {

/// Draws lists of items into the bound framebuffer.
class ScenePainter {
public:
    explicit ScenePainter(bool realGpu) : realGpu(realGpu) {}

    /// Lets go of what died, and uploads what is new, so that nothing stalls when it first comes into view.
    void Prepare(const DrawList& list);
    /// The opaque items on the mask's layers.
    DrawStats PaintSolids(const DrawList& list, const Pass& pass, LayerMask mask = allLayers);
    /// The others, from the farthest to the nearest.
    DrawStats PaintVeils(const DrawList& list, const Pass& pass, LayerMask mask);
    /// All items in their order, behind whatever is already drawn.
    DrawStats PaintBackdrop(const DrawList& list, const Pass& pass);
    /// The depth of the faces that look away from the view. Lit faces are left out, so none can shade itself.
    DrawStats PaintCasters(const DrawList& list, std::span<const DrawItem* const> casters, const Pass& pass);

private:
    struct Job {
        const DrawItem* item;
        unsigned features;
        float distance;
    };

    unsigned FeaturesOf(const DrawItem& item, const Pass& pass, float distance) const;
    void Gather(const DrawList& list, const Pass& pass, LayerMask mask, bool solids);
    DrawStats Work(const DrawList& list, const Pass& pass);
    void SetState(const DrawItem& item);

    bool realGpu;
    MeshPainter meshes;
    gl::TextureCache textures;
    std::map<unsigned, SurfaceProgram> programs;
    std::vector<Job> jobs;
};

}  // namespace brakvel
