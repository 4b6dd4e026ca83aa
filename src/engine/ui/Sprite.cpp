/*
 * Reads a sprite's recipe, and gathers its flat list of shapes into coloured layers.
 */
#include "engine/ui/Sprite.h"

#include "engine/ui/IconLayer.h"

namespace brakvel {

void Sprite::Shadow::Describe(Fields& fields) {
    FIELD(color);
    FIELD(offset);
    FIELD_IN(blur, 0, 200);
}

void Sprite::Describe(Fields& fields) {
    FIELD(size);
    FIELD(shapes);
    FIELD(color);
    FIELD(bottomColor);
    FIELD_IN(radius, 0, 10000);
    FIELD_IN(border, 0, 200);
    FIELD(borderColor);
    FIELD_IN(lip, 0, 200);
    FIELD(lipColor);
    FIELD(shadow);
}

void ReadValue(Sprite::Shapes& shapes, const Json& data, Loader& loader) {
    shapes.layers.clear();
    std::shared_ptr<IconLayer> layer;
    for (const Json& shape : data.Items()) {
        const Json* color = shape.Find("color");
        // A shape with a colour starts a layer, and one without joins the layer before it: red,
        // none, blue make two layers, the first with two shapes. The very first shape opens a
        // layer even without a colour.
        if (color || !layer) {
            layer = std::make_shared<IconLayer>();
            if (color) ReadValue(layer->color, *color, loader);
            shapes.layers.push_back(layer);
        }
        layer->shapes.push_back(IconShape::Read(shape));
        // Multiplying before adding makes the order of the shapes count. The dumped text includes
        // any colour, so that counts as well.
        layer->identity = layer->identity * 31 + std::hash<std::string>{}(shape.Dump());
    }
}

// Only the number of layers is written, not their shapes.
Json WriteValue(const Sprite::Shapes& shapes) { return static_cast<int>(shapes.layers.size()); }

}  // namespace brakvel
