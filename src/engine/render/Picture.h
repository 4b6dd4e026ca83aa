#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/scene/Fields.h"

namespace brakvel {

class Template;

struct PictureSettings {
    void Describe(Fields& fields);

    int width = 384;
    int height = 256;
    float yaw = 60;      ///< degrees from straight in front of the subject towards its right side
    float pitch = 10;    ///< degrees above it
    float zoom = 1;      ///< 1 fits the whole subject
    float focus = 0.5f;  ///< the height that a zoom closes in on: 0 the subject's bottom, 1 its top
};

/// A picture that was taken and waits for the renderer.
struct Picture {
    DrawList list;
    View view;
    std::weak_ptr<Texture> texture;
};

/// A picture of the solid models on and below an object, as they stand now, on a clear ground. The object's own switch
/// does not count, so it may be inactive. The texture stays clear until the next frame is drawn.
Asset<Texture> TakePicture(Object& subject, const PictureSettings& settings = {});
/// Of an instance that is never activated, so none of its components runs.
Asset<Texture> TakePicture(World& world, const Template& subject, const PictureSettings& settings = {});

}  // namespace brakvel
