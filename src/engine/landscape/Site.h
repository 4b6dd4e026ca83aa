#pragma once

namespace brakvel {

class Landscape;
class Random;
class SceneryBuilder;

/// What the layouts of one piece of scenery share while it is built.
struct Site {
    Landscape& land;
    SceneryBuilder& builder;
    Random& random;
    float lights;  ///< the share of windows that are lit
};

}  // namespace brakvel
