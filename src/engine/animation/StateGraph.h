#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/Resources.h"

namespace brakvel {

/// What an Animator can play and when it moves on; docs/riders.md gives the format. Its parts refer to each other
/// by index.
struct StateGraph {
    struct Parameter {
        std::string name;
        float initial;  ///< a bool is 0 or 1
    };
    /// Holds while the parameter lies between the two, both left out.
    struct Condition {
        size_t parameter;
        float above = -infinity, below = infinity;
    };
    struct Transition {
        size_t to;
        float fade;  ///< seconds
        bool atEnd;  ///< waits until the clip has played once
        std::vector<Condition> conditions;
    };
    struct State {
        std::string name;
        size_t clip;
        bool backwards;
        std::vector<Transition> transitions;  ///< the first that holds is taken
    };
    struct NamedClip : Clip {
        std::string name;
    };

    static Asset<StateGraph> Load(const Json& data, Resources& resources);

    /// Both throw ContentError for an unknown name.
    size_t ParameterNamed(std::string_view name) const;
    size_t StateNamed(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<NamedClip> clips;
    std::vector<State> states;  ///< it starts in the first
};

}  // namespace brakvel
