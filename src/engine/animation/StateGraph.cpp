/*
 * Reads a state graph from content and replaces the names in it by indices. Parameters and clips
 * are read first, then the states that name them, and last the transitions, which name both states
 * and parameters. An unknown name ends the loading with an error at the place that used it. The
 * indices hold only as long as the three lists keep their order.
 */
#include "engine/animation/StateGraph.h"

#include "engine/scene/Fields.h"

namespace brakvel {
namespace {

/// `asker` is the place in the content to blame, if there is one.
template <class Named>
size_t IndexOf(const std::vector<Named>& all, std::string_view name, const char* kind, const Json* asker = nullptr) {
    // Searches from the front, so the first of several equal names is found.
    for (size_t index = 0; index < all.size(); ++index)
        if (all[index].name == name) return index;
    const std::string problem = std::string("unknown ") + kind + " \"" + std::string(name) + "\"";
    if (asker) asker->Fail(problem);
    throw ContentError(problem);
}

// A missing flag counts as false.
bool IsSet(const Json& record, std::string_view key) {
    const Json* flag = record.Find(key);
    return flag && flag->AsBool();
}

// Turns a test into a range. As a bool parameter is 0 or 1, true becomes "above 0.5" and false
// "below 0.5". In a record, a bound that is left out stays infinite, so {"above": 2} holds for 3
// but not for 2.
StateGraph::Condition ReadCondition(size_t parameter, const Json& test) {
    StateGraph::Condition condition{parameter};
    if (test.IsBool()) {
        (test.AsBool() ? condition.above : condition.below) = 0.5f;
        return condition;
    }
    test.AllowOnly({"above", "below"});
    if (const Json* above = test.Find("above")) condition.above = above->AsFloat();
    if (const Json* below = test.Find("below")) condition.below = below->AsFloat();
    return condition;
}

// Needs the graph's states and parameters to be complete, because it looks both up by name.
StateGraph::Transition ReadTransition(const Json& data, const StateGraph& graph) {
    constexpr float defaultFade = 0.25f;
    data.AllowOnly({"to", "fade", "atEnd", "when"});
    const Json* fade = data.Find("fade");
    StateGraph::Transition transition{IndexOf(graph.states, data["to"].AsString(), "state", &data),
                                      fade ? fade->AsFloat() : defaultFade,
                                      IsSet(data, "atEnd"),
                                      {}};
    if (const Json* when = data.Find("when"))
        for (const auto& [name, test] : when->Members())
            transition.conditions.push_back(ReadCondition(IndexOf(graph.parameters, name, "parameter", &test), test));
    return transition;
}

void ReadStates(const Json& states, StateGraph& graph) {
    // The first state is where playing starts, so an empty list cannot be used.
    if (states.Members().empty()) states.Fail("there must be a state");
    for (const auto& [name, state] : states.Members()) {
        state.AllowOnly({"clip", "backwards", "transitions"});
        const Json* clip = state.Find("clip");
        // A state that names no clip plays the one that shares its name.
        const size_t clipIndex = IndexOf(graph.clips, clip ? clip->AsString() : name, "clip", &state);
        graph.states.push_back({name, clipIndex, IsSet(state, "backwards"), {}});
    }
    // A second round, once the states are all listed, so that a transition may lead to a later
    // state or back to its own. The list no longer grows here, which keeps the references into it
    // good.
    for (StateGraph::State& state : graph.states)
        if (const Json* transitions = states[state.name].Find("transitions"))
            for (const Json& transition : transitions->Items())
                state.transitions.push_back(ReadTransition(transition, graph));
}

}  // namespace

Asset<StateGraph> StateGraph::Load(const Json& data, Resources& resources) {
    data.AllowOnly({"parameters", "clips", "states"});
    auto graph = std::make_shared<StateGraph>();
    // A bool is stored as 0 or 1, which the conditions' threshold of 0.5 relies on.
    if (const Json* parameters = data.Find("parameters"))
        for (const auto& [name, value] : parameters->Members())
            graph->parameters.push_back({name, value.IsBool() ? static_cast<float>(value.AsBool()) : value.AsFloat()});
    for (const auto& [name, clip] : data["clips"].Members())
        graph->clips.push_back({ReadAs<Clip>(resources.Extended(clip), resources), name});
    // Comes after the clips and parameters, which the states look up.
    ReadStates(data["states"], *graph);
    return graph;
}

size_t StateGraph::ParameterNamed(std::string_view name) const { return IndexOf(parameters, name, "parameter"); }

size_t StateGraph::StateNamed(std::string_view name) const { return IndexOf(states, name, "state"); }

}  // namespace brakvel
