#pragma once

#include <memory>

#include "engine/ui/Coverage.h"
#include "engine/ui/FontWeight.h"

namespace brakvel {

class World;

/// The typeface in its weights, from the folder "fonts" beside the content. Each is opened on first use.
class Fonts {
public:
    static constexpr float capitalHeight = 0.727f;  ///< ems

    explicit Fonts(World& world);
    ~Fonts();

    /// In ems.
    float Advance(FontWeight weight, char32_t character);
    /// Measured from the pen on the baseline, and grown on all sides by `outline` pixels.
    Coverage Rasterize(FontWeight weight, char32_t character, float pixelsPerEm, float outline);

private:
    struct Library;
    std::unique_ptr<Library> library;
};

}  // namespace brakvel
