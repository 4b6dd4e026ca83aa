#pragma once

#include <string>
#include <vector>

#include "engine/scene/Resources.h"

namespace brakvel {

class Object;
class Texture;

/// A native ad that the game draws itself. Any of its parts may be empty.
class NativeAd {
public:
    enum class Part { headline, body, callToAction, adChoicesLogo, image };

    virtual ~NativeAd() = default;
    virtual std::string GetHeadlineText() const = 0;
    virtual std::string GetBodyText() const = 0;
    virtual std::string GetCallToActionText() const = 0;
    virtual Asset<Texture> GetAdChoicesLogoTexture() const = 0;
    virtual std::vector<Asset<Texture>> GetImageTextures() const = 0;
    /// Makes a tap on the object that shows this part count as a click on the ad.
    virtual void RegisterView(Part part, Object& view) = 0;
};

}  // namespace brakvel
