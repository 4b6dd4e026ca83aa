/*
 * Turns an expanded template into a tree of objects in two passes. `Fill` creates the objects,
 * sets their attributes and attaches components, while queueing the component fields in `unread`.
 * `ReadFields` runs once the whole tree stands, so fields are read when every object and component
 * of the template exists.
 */
#include "engine/scene/TemplateBuilder.h"

#include "engine/core/Format.h"

namespace brakvel {
namespace {

// A suffix lets one record hold several entries of the same name: "Door#2" gives "Door".
std::string_view WithoutSuffix(std::string_view key) { return key.substr(0, key.find('#')); }

}  // namespace

std::unique_ptr<Object> TemplateBuilder::Build(World& world, const Template& source, int inheritedLayer) {
    const Json* name = source.Data().Find("name");
    std::unique_ptr<Object> root(new Object(world, name ? name->AsString() : "Object"));
    root->layer = inheritedLayer;
    TemplateBuilder builder(world);
    builder.Fill(*root, source.Data());
    builder.ReadFields();
    return root;
}

void TemplateBuilder::Fill(Object& object, const Json& description) {
    // All members are read before any child is made, so the children take over the object's final
    // layer wherever "layer" stands in the record. A child's own "layer" then replaces it.
    for (const auto& [key, value] : description.Members())
        if (!ReadAttribute(object, key, value)) AddComponent(object, key, value);

    const Json* children = description.Find("children");
    if (!children) return;
    for (const auto& [key, childDescription] : children->Members()) {
        Object* child = new Object(world, std::string(WithoutSuffix(key)));
        child->Link(&object);
        child->layer = object.layer;
        Fill(*child, childDescription);
    }
}

// False means that the key names a component. "name" and "children" are accepted without effect
// here: `Build` reads the root's name, a child is named by its key, and `Fill` handles the
// children.
bool TemplateBuilder::ReadAttribute(Object& object, std::string_view key, const Json& value) {
    Resources& resources = world.resources;
    if (key == "active")
        object.selfActive = value.AsBool();
    else if (key == "tag")
        object.tag = resources.GetLayers().ReadTag(value);
    else if (key == "layer")
        object.layer = resources.GetLayers().ReadLayer(value);
    else if (key == "position")
        object.local.position = ReadAs<Vec3>(value, resources);
    else if (key == "rotation")
        object.local.rotation = ReadAs<Quat>(value, resources);
    else if (key == "scale")
        object.local.scale = ReadAs<Vec3>(value, resources);
    else
        return key == "name" || key == "children";
    return true;
}

void TemplateBuilder::AddComponent(Object& object, std::string_view key, Json fields) {
    const ComponentType* type = ComponentType::Named(WithoutSuffix(key));
    if (!type) fields.Fail(Format("unknown component \"{}\"", key));
    Component& component = object.Attach(*type);
    fields = world.resources.Extended(fields);
    if (const Json* enabled = fields.Find("enabled")) {
        // A null counts as enabled. The member is then removed, so it is not among the fields
        // queued for reading.
        component.enabled = enabled->IsNull() || enabled->AsBool();
        fields.Remove("enabled");
    }
    unread.push_back({&component, std::move(fields)});
}

void TemplateBuilder::ReadFields() {
    for (const auto& [component, fields] : unread) {
        Loader loader{&world.resources, &component->GetObject()};
        Read(*component, fields, loader);
    }
    // A separate loop, so that each `Validate` runs after the fields of all components have been
    // read.
    for (const auto& [component, fields] : unread) component->Validate(fields);
}

}  // namespace brakvel
