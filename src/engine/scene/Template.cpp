/*
 * Works a template's data into one plain tree, with `extends` followed, "$name" parameters
 * replaced and null members removed. `Load` starts `Expanded` at the root without parameters, and
 * each object hands its own set down to its children.
 */
#include "engine/scene/Template.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Format.h"

namespace brakvel {
namespace {

constexpr int deepestNesting = 64;

bool IsParameter(const Json& value) {
    if (!value.IsString()) return false;
    const std::string& text = value.AsString();
    // A letter must follow the '$': "$width" is a parameter, "$5" is plain text.
    return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
}

bool HasParameter(const Json& value) {
    if (value.IsList()) return std::ranges::any_of(value.Items(), HasParameter);
    if (value.IsRecord()) return std::ranges::any_of(value.Members(), HasParameter, &Json::Member::second);
    return IsParameter(value);
}

Json Substituted(const Json& value, const Json& parameters) {
    if (!HasParameter(value)) return value;
    if (value.IsString()) {
        const Json* given = parameters.Find(value.AsString().substr(1));
        if (!given) value.Fail(Format("unknown parameter \"{}\"", value.AsString()));
        // The whole value takes the string's place, so a parameter can stand for a number, list or
        // record. A '$' further inside a text is not replaced.
        return *given;
    }
    Json result = value;
    if (value.IsList())
        for (size_t index = 0; index < value.Items().size(); ++index)
            result.SetItem(index, Substituted(value[index], parameters));
    else
        for (const auto& [key, member] : value.Members()) result.Set(key, Substituted(member, parameters));
    return result;
}

Json Expanded(Json description, const Json& inherited, Resources& resources, int depth) {
    // `Resources` catches only chains of `extends`. A template that has itself as a child finishes
    // each read before going deeper, so depth is what stops it.
    if (depth > deepestNesting) description.Fail("the template contains itself");
    // Only inherited parameters can be used here, since the object's own `params` may themselves
    // come from the bases.
    if (const Json* bases = description.Find("extends")) description.Set("extends", Substituted(*bases, inherited));
    description = resources.Extended(description);

    Json parameters = inherited;
    if (const Json* own = description.Find("params")) {
        // Values are worked out from the inherited set, so entries of one `params` cannot refer to
        // each other, but "size": "$size" passes on the parent's value.
        for (const auto& [name, value] : own->Members()) parameters.Set(name, Substituted(value, inherited));
        description.Remove("params");
    }

    Json result = description;
    for (const auto& [key, value] : description.Members()) {
        Json member = value;
        // Children are expanded rather than substituted, so that their own `params` count. A null
        // child removes one that came from a base.
        if (key != "children" || value.IsNull())
            member = Substituted(value, parameters);
        else
            for (const auto& [name, child] : value.Members())
                child.IsNull() ? member.Remove(name)
                               : member.Set(name, Expanded(child, parameters, resources, depth + 1));
        member.IsNull() ? result.Remove(key) : result.Set(key, member);
    }
    return result;
}

}  // namespace

Asset<Template> Template::Load(const Json& data, Resources& resources) {
    auto result = std::make_shared<Template>();
    result->data = Expanded(data, Json::Record(), resources, 0);
    return result;
}

}  // namespace brakvel
