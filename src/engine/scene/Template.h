#pragma once

#include <string>

#include "engine/core/Json.h"
#include "engine/scene/Resources.h"

namespace brakvel {

/// The description of an object and all below it; docs/content.md gives the format.
class Template {
public:
    static Asset<Template> Load(const Json& data, Resources& resources);

    /// With every `extends` and parameter worked in.
    const Json& Data() const { return data; }

private:
    Json data;
};

}  // namespace brakvel
