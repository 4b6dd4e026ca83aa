#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Environment.h"
#include "engine/render/Gl.h"
#include "engine/render/View.h"

namespace brakvel {

/// How to find a point of the world in the two layers of the shadow map.
struct ShadowLookup {
    Mat4 worldToWide{1};  ///< into -0.5..0.5 on each axis
    Vec3 wideToCloseScale{1}, wideToCloseShift{0};
    float texel = 0;  ///< as a share of the map
    float reach = 0;  ///< metres from the eye, beyond which it is not worth a look
};

/// What all items of one pass share.
struct Pass {
    const View& view;
    const Atmosphere& atmosphere;
    const ShadowLookup* shadows = nullptr;
    bool fog = true;
    double time = 0;
};

/// One variant of the shader that draws every mesh. Light is worked out at the vertices wherever that will do,
/// because a software rasteriser pays dearly for each step per pixel.
class SurfaceProgram {
public:
    enum Feature : unsigned {
        shadowed = 1,
        softShadowed = 2,
        glossy = 4,
        textured = 8,
        skinned = 16,
        depthOnly = 32,
    };
    static constexpr GLint textureUnit = 0, shadowUnit = 1;

    explicit SurfaceProgram(unsigned features);

    void Begin(const Pass& pass) const;
    /// Also sets which faces are front ones.
    void Place(const DrawItem& item, const DrawList& list) const;
    void Dress(const DrawItem& item, const Pass& pass) const;

private:
    gl::Program program;
    GLint model, bones, color, emission, finish, mapping;
};

}  // namespace brakvel
