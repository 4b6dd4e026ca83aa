#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/ui/Atlas.h"
#include "engine/ui/Element.h"

namespace brakvel {

class Texture;

/// The triangles of all canvases for one frame. They are cut to their clip rectangles here, so a new batch begins
/// only at a change of texture, and around a large solid area.
class CanvasMesh {
public:
    struct Vertex {
        Vec2 position;  ///< pixels
        Vec2 uv;
        std::array<uint8_t, 4> color;
    };
    struct Batch {
        std::shared_ptr<Texture> texture;  ///< none: the atlas
        bool solid;                        ///< needs no texture at all
        int first, count;                  ///< vertices
    };
    /// Keeps the points of local space where `dot(normal, point) <= limit`.
    struct Cut {
        Vec2 normal;
        float limit;
    };

    void Build(const std::vector<Element>& elements, const Vec2& screenSize);
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }
    Atlas& GetAtlas() { return atlas; }

    /// The canvas's scale: shapes go into the atlas at it, whatever an animation does to them.
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// In the local space of the element being drawn, and tinted as it is.
    void AddQuad(const Rect& rect, const Rect& uv, const Color& top, const Color& bottom,
                 const std::shared_ptr<Texture>& texture = nullptr);
    void AddSolid(const Rect& rect, const Color& top, const Color& bottom);
    /// A shape from the atlas, with its origin at a local point.
    void AddRegion(const Atlas::Region& region, const Vec2& origin, const Color& color);

    std::vector<Cut> cuts;  ///< apply to what is added, until the next component draws

private:
    struct Corner {
        Vec2 position, uv;
        Color color;
    };

    void AddAll(const std::vector<Element>& elements);
    void ShapePolygon(const Rect& rect, const Rect& uv, const Color& top, const Color& bottom);
    void CutPolygon(const Cut& cut);
    void EmitPolygon(const std::shared_ptr<Texture>& texture, bool solid);

    Atlas atlas{1024};
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::vector<Corner> polygon, remainder;
    const Element* element = nullptr;
    float pixelsPerUnit = 0;
};

}  // namespace brakvel
