#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace brakvel {

class Image;

/// Fills an image with a picture of a template, such as a rider, when it is first shown.
class Portrait : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    Handle<Image> image;
    Asset<Template> subject;
    PictureSettings view;
};

}  // namespace brakvel
