/*
 * Reads a prop from content and builds one copy of it, at a random size and in a random tint, with
 * the hull's pieces as what is hit, or the model's own when there is no hull.
 */
#include "engine/landscape/Prop.h"

#include "engine/core/Random.h"

namespace brakvel {

void Prop::Describe(Fields& fields) {
    REQUIRED(model);
    FIELD(reach);
    FIELD(hit);
    FIELD(hull);
    FIELD_IN(room, 0, 100);
    FIELD(sizes);
    FIELD(tints);
}

void Prop::Build(SceneryBuilder& builder, Pose pose, Random& random) const {
    pose.scale *= random.Range(sizes.x, sizes.y);
    builder.frame = pose;
    builder.Add(*model, reach, random.Pick(tints));
    for (const Model::Piece& piece : (hull ? hull : model)->pieces) builder.AddHit(*piece.mesh, hit);
}

}  // namespace brakvel
