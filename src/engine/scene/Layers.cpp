/*
 * Checks layers and tags in content against the names given in the settings, and fails on the
 * offending value.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Json.h"

namespace brakvel {

Layers::Layers(const Json& settings) : names(layerCount) {
    // `names` is indexed by layer number; numbers that the settings leave out keep an empty name.
    for (const auto& [name, number] : settings["layers"].Members()) names[ReadLayer(number)] = name;
    for (const Json& tag : settings["tags"].Items()) tags.push_back(tag.AsString());
}

int Layers::Named(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    // Without the check for an empty name, "" would match the first unnamed layer.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int Layers::ReadLayer(const Json& value) const {
    const int layer = value.IsString() ? Named(value.AsString()) : value.AsInt();
    if (layer < 0 || layer >= layerCount) value.Fail(Format("unknown layer {}", value.Dump()));
    return layer;
}

const std::string& Layers::ReadTag(const Json& value) const {
    const std::string& tag = value.AsString();
    // An empty tag passes without being listed.
    if (!tag.empty() && std::ranges::find(tags, tag) == tags.end()) value.Fail(Format("unknown tag \"{}\"", tag));
    return tag;
}

}  // namespace brakvel
