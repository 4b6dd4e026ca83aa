#pragma once

#include <vector>

#include "engine/scene/Fields.h"

namespace brakvel {

class Random;
class SceneryBuilder;

enum class Roof { flat, gable, frontGable, hip };
constexpr auto EnumNames(Roof) { return std::array{"flat", "gable", "frontGable", "hip"}; }

/// A family of buildings. Each house draws from its lists and from its ranges, which are in metres.
struct HouseStyle {
    void Describe(Fields& fields);

    Vec2 width{8, 12}, depth{9, 11};
    Vec2 gap{0};      ///< to the next house
    Vec2 setback{0};  ///< from the pavement
    Vec2 floors{2, 3};
    std::vector<Roof> roofs{Roof::gable};
    std::vector<Color> walls, tiles;
    std::vector<Color> accents;  ///< doors, shutters and awnings
    std::vector<Color> glass;
    Color trim;
    bool tower = false;                            ///< bands of glass in place of windows, and a narrower crown
    float shops = 0, shutters = 0, balconies = 0;  ///< the share of houses that have them
};

/// A house's place: the middle of its front is the builder's origin, and the street lies towards +z.
struct Lot {
    float width, depth;
    int floors;
    float footing;                                 ///< how far its walls go below the door
    float lights;                                  ///< the share of its windows that are lit
    int floorsLeft = 0, floorsRight = 0;           ///< of the neighbours that touch it, seen from the street
    bool cornerLeft = false, cornerRight = false;  ///< that side faces a street too
};

void BuildHouse(SceneryBuilder& builder, const HouseStyle& style, const Lot& lot, Random& random);

}  // namespace brakvel
