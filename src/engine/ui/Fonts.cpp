/*
 * Turns characters into advance widths and coverage bitmaps through FreeType. Both public calls
 * first ask Library for the face of the weight, which is read from disk once and then kept.
 * Advances are cached by weight and character, while bitmaps are rendered anew on each call. All
 * calls share one stroker and the same faces, without any locking.
 */
#include "engine/ui/Fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <unordered_map>

#include "engine/core/RegularFile.h"
#include "engine/scene/World.h"

namespace brakvel {
namespace {

// Indexed by the value of FontWeight, so the order must match the enumerators. Each name is also
// part of a font's file name.
constexpr std::array weightNames{"Regular", "SemiBold", "Bold", "ExtraBold", "BlackItalic"};

// FreeType counts these lengths in 64ths of a pixel: 1.5 becomes 96.
FT_F26Dot6 ToFixed(float pixels) { return std::lround(pixels * 64); }

Coverage CoverageOf(const FT_BitmapGlyphRec& glyph) {
    const glm::ivec2 size{glyph.bitmap.width, glyph.bitmap.rows};
    // FreeType gives the height of the top row, but Coverage starts at the bottom: a top of 10
    // with 12 rows gives -2.
    Coverage coverage{{glyph.left, glyph.top - size.y}, size, {}};
    // The bitmap's first row is the top one, so rows are copied from the last to the first. The
    // pitch can exceed the width.
    for (int row = size.y; row-- > 0;)
        std::copy_n(glyph.bitmap.buffer + row * glyph.bitmap.pitch, size.x, std::back_inserter(coverage.pixels));
    return coverage;
}

}  // namespace

struct Fonts::Library {
    explicit Library(std::string folder) : folder(std::move(folder)) {
        if (FT_Init_FreeType(&freeType) || FT_Stroker_New(freeType, &stroker))
            throw std::runtime_error("the font library could not be started");
    }
    ~Library() {
        FT_Stroker_Done(stroker);
        // Closes the faces too, while their file contents still exist: members are destroyed after
        // this body.
        FT_Done_FreeType(freeType);
    }

    FT_Face Face(FontWeight weight) {
        const auto index = static_cast<size_t>(weight);
        if (faces[index]) return faces[index];
        const std::string path = folder + "/Inter-" + weightNames[index] + ".otf";
        try {
            files[index] = ReadRegularFile(path);
        } catch (const FileError& error) {
            throw ContentError(error.kind ? error.what() : path + ": cannot be read as a font");
        }
        const auto* bytes = reinterpret_cast<const FT_Byte*>(files[index].data());
        if (FT_New_Memory_Face(freeType, bytes, static_cast<FT_Long>(files[index].size()), 0, &faces[index]))
            throw ContentError(path + ": cannot be read as a font");
        return faces[index];
    }

    std::string folder;
    FT_Library freeType = nullptr;
    FT_Stroker stroker = nullptr;
    std::array<std::string, weightNames.size()> files;  ///< that the faces read from, for as long as they live
    std::array<FT_Face, weightNames.size()> faces{};
    std::array<std::unordered_map<char32_t, float>, weightNames.size()> advances;
};

Fonts::Fonts(World& world) : library(std::make_unique<Library>(world.settings.contentFolder + "/../fonts")) {}

Fonts::~Fonts() = default;

float Fonts::Advance(FontWeight weight, char32_t character) {
    const FT_Face face = library->Face(weight);
    const auto [entry, isNew] = library->advances[static_cast<size_t>(weight)].try_emplace(character);
    if (isNew) {
        FT_Fixed advance = 0;
        // Without scaling the advance comes in font units, so 1024 of 2048 per em is 0.5. A
        // character the face lacks gets the width of glyph 0.
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
        entry->second = static_cast<float>(advance) / face->units_per_EM;
    }
    return entry->second;
}

Coverage Fonts::Rasterize(FontWeight weight, char32_t character, float pixelsPerEm, float outline) {
    const FT_Face face = library->Face(weight);
    FT_Glyph glyph = nullptr;
    // At 72 dots per inch a point is a pixel.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelsPerEm), 72, 72) || FT_Load_Char(face, character, FT_LOAD_NO_HINTING) ||
        FT_Get_Glyph(face->glyph, &glyph))
        return {};
    if (outline > 0) {
        FT_Stroker_Set(library->stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border replaces the glyph and is filled below, which gives the grown shape.
        FT_Glyph_StrokeBorder(&glyph, library->stroker, false, true);
    }
    const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
    Coverage coverage = failed ? Coverage{} : CoverageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    // Frees the bitmap, or the unconverted glyph if the conversion failed.
    FT_Done_Glyph(glyph);
    return coverage;
}

}  // namespace brakvel
