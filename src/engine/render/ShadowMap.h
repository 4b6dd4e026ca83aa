#pragma once

#include "engine/render/ScenePainter.h"

namespace brakvel {

/// The sun's shadows in two layers: a close one, sharp and drawn every frame, and a wide one of the large things that
/// stand still, which is drawn again only when it moves on or something in it changes.
class ShadowMap {
public:
    /// Texels along a side.
    explicit ShadowMap(int size);

    /// Leaves the map bound to its texture unit, and its own framebuffer bound.
    DrawStats Update(ScenePainter& painter, const DrawList& list, const Atmosphere& atmosphere);
    const ShadowLookup& Lookup() const { return lookup; }

private:
    /// A box in the sun's axes.
    struct Coverage {
        Vec3 centre{infinity};
        Vec3 size{1};
    };

    Vec3 SnappedToTexels(const Vec3& centre, float width) const;
    View ViewOf(const Coverage& coverage) const;
    void GatherCasters(const DrawList& list, const View& view);
    size_t Fingerprint() const;
    DrawStats PaintLayer(int layer, ScenePainter& painter, const DrawList& list, const Pass& pass);

    int size;
    gl::TextureName depths;
    std::array<gl::Framebuffer, 2> layers;
    Quat sunAxes = noRotation;
    Coverage wide;
    size_t wideFingerprint = 0;
    ShadowLookup lookup;
    std::vector<const DrawItem*> casters;
};

}  // namespace brakvel
