/*
 * After a short delay a routine takes the names in order, loading a template in one frame and
 * building it under this object in the next. A name without a resource is passed over, but still
 * takes its frames.
 */
#include "game/world/MapBuilding.h"

namespace brakvel {

namespace {
constexpr float startDelay = 0.5f;  // real seconds
}

BRAKVEL_COMPONENT(MapBuilding);

void MapBuilding::Describe(Fields& fields) { FIELD(objNames); }

void MapBuilding::Init() {
    AfterReal(startDelay, [this] { Start(Stream()); });
}

Routine MapBuilding::Stream() {
    Resources& resources = GetWorld().resources;
    for (const std::string& name : objNames) {
        const std::string path = "mapParts/" + name;
        const Asset<Template> part = resources.Exists(path) ? resources.Load<Template>(path) : nullptr;
        co_await NextFrame();  // reading and building get a frame each
        if (part) GetWorld().Instantiate(*part, {.parent = &GetObject()});
        co_await NextFrame();
    }
}

}  // namespace brakvel
