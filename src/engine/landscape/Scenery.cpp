/*
 * Builds all the scenery in one pass on creation: the layouts get the same builder and the same
 * seeded random source, so their order matters, and the merged result is installed at the end.
 */
#include "engine/landscape/Scenery.h"

#include "engine/landscape/Landscape.h"

namespace brakvel {

BRAKVEL_COMPONENT(Scenery);

void Scenery::Describe(Fields& fields) {
    FIELD(seed);
    FIELD_IN(lights, 0, 1);
    FIELD(props);
    FIELD(houses);
    FIELD(rows);
    FIELD(scatters);
}

void Scenery::OnCreate() {
    SceneryBuilder builder(GetWorld().resources);
    Random random(seed);
    Site site{Landscape::Of(*this), builder, random, lights};
    for (const Placing& placing : props) placing.Build(site);
    for (const Houses& street : houses) street.Build(site);
    for (const Row& row : rows) row.Build(site);
    for (const Scatter& scatter : scatters) scatter.Build(site);
    builder.Install(GetObject());
}

}  // namespace brakvel
