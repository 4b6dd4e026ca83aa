#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace brakvel {

/// Turns a template into objects that are not in the world yet. No component hears of it, so a load that fails
/// leaves nothing behind.
class TemplateBuilder {
public:
    static std::unique_ptr<Object> Build(World& world, const Template& source, int inheritedLayer);

private:
    struct Unread {
        Component* component;
        Json fields;
    };

    explicit TemplateBuilder(World& world) : world(world) {}

    void Fill(Object& object, const Json& description);
    bool ReadAttribute(Object& object, std::string_view key, const Json& value);
    void AddComponent(Object& object, std::string_view key, Json fields);
    void ReadFields();

    World& world;
    std::vector<Unread> unread;  ///< fields refer to objects, so they wait until all are there
};

}  // namespace brakvel
