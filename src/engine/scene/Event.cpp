/*
 * Turns binding texts from content into calls on components. ReadBinding splits and checks a text
 * while content loads, so wrong names fail there with their place in the data, and it picks the
 * object to call. Invoke later has each Binding find its receiver and run the named operation. A
 * Binding keeps its own copies of the names, because the parts from Split are only views.
 */
#include "engine/scene/Event.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"

namespace brakvel {
namespace {

/// "target:type.operation(argument)"
struct BindingText {
    // These look into the string of the Json that was split, so they must not outlive it. `action`
    // is the text without its target.
    std::string_view target, type, operation, action;
    Json argument;
};

BindingText Split(const Json& text) {
    BindingText parts;
    parts.action = text.AsString();
    // Only a colon before the first bracket marks a target, so one inside the argument is left
    // alone. "Door:Lift.Move(2)" gives target Door, type Lift, operation Move and argument 2.
    if (const size_t colon = parts.action.find(':'); colon < parts.action.find('(')) {
        parts.target = parts.action.substr(0, colon);
        parts.action.remove_prefix(colon + 1);
    }
    const std::string_view call = parts.action.substr(0, parts.action.find('('));
    const std::string_view brackets = parts.action.substr(call.size());
    const size_t dot = call.find('.');
    if (dot == call.npos || (!brackets.empty() && !brackets.ends_with(')')))
        text.Fail("expected a binding such as \"Type.Operation\" or \"Name:Type.Operation(1)\"");
    parts.type = call.substr(0, dot);
    parts.operation = call.substr(dot + 1);
    // Empty brackets leave the argument null, just as no brackets do, and the call then passes on
    // what Invoke was given.
    if (brackets.size() > 2) parts.argument = Json::Parse(brackets.substr(1, brackets.size() - 2), text.Where());
    return parts;
}

Component* ComponentOn(const Object& object, const ComponentType& type) {
    for (const auto& component : object.Components())
        if (type.matches(*component)) return component.get();
    return nullptr;
}

// Searches the origin's own tree first, then that of each ancestor in turn, so the closest scope
// with a match wins. The walk goes on after a match, hence the test of `found`.
Object* NearestWith(Object& origin, const ComponentType& type) {
    for (Object* scope = &origin; scope; scope = scope->Parent()) {
        Object* found = nullptr;
        scope->ForEachInTree([&](Object& object) {
            if (!found && ComponentOn(object, type)) found = &object;
        });
        if (found) return found;
    }
    return nullptr;
}

Component* FirstInWorld(const World& world, const ComponentType& type) {
    // Inactive objects are considered only when no active one has the type.
    for (const bool includeInactive : {false, true})
        if (const auto all = world.FindAll(type, includeInactive); !all.empty()) return all.front();
    return nullptr;
}

Object& NamedTarget(std::string_view name, const Json& text, const Loader& loader) {
    try {
        return loader.FindObject(name);
    } catch (const ContentError&) {
        // The error is raised again on the binding's own text, so that it points to the binding.
        // Fail must not return, since there is no object to give back.
        text.Fail(Format("there is no object \"{}\"", name));
    }
}

}  // namespace

Event::Binding Event::ReadBinding(const Json& text, Loader& loader) {
    if (!loader.origin) text.Fail("an event can only be bound on an object");
    const BindingText parts = Split(text);
    Binding binding{.object = parts.target.empty() ? *loader.origin : NamedTarget(parts.target, text, loader),
                    .operation = std::string(parts.operation),
                    .argument = parts.argument,
                    .action = std::string(parts.action)};
    // This operation belongs to the object itself, so `type` stays empty, and Call takes that as
    // its sign to use SetActive.
    if (parts.type == "Object" && parts.operation == "SetActive") return binding;

    binding.type = ComponentType::Named(parts.type);
    if (!binding.type) text.Fail(Format("unknown component \"{}\"", parts.type));
    // Operations are looked up on an instance, so a temporary component is made just to ask it.
    const auto operation = Fields::FindOperation(*binding.type->create(), parts.operation);
    if (!operation) text.Fail(Format("{} has no operation \"{}\"", parts.type, parts.operation));
    if (!operation->takesArgument && !parts.argument.IsNull())
        text.Fail(Format("{} takes no argument", parts.operation));

    if (!parts.target.empty()) {
        if (!ComponentOn(*binding.object, *binding.type))
            text.Fail(Format("\"{}\" has no {}", parts.target, parts.type));
    } else if (Object* nearest = NearestWith(*loader.origin, *binding.type)) {
        binding.object = nearest;
    } else {
        // Nothing in reach has the type while loading, so each call searches the world anew and
        // can find a component that was added later.
        binding.searchWorld = true;
    }
    return binding;
}

void Event::Binding::Call(const Json& fallback) const {
    if (!object) return;
    // An argument written in the binding takes precedence over the one given to Invoke.
    const Json& value = argument.IsNull() ? fallback : argument;
    if (!type) return object->SetActive(value.AsBool());
    const Handle<Component> receiver =
        searchWorld ? FirstInWorld(object->GetWorld(), *type) : ComponentOn(*object, *type);
    if (!receiver) return Log::Error("{}: nothing receives {}", object->Path(), action);  // or its creation failed
    Guarded(receiver.Get(), [&] { Fields::FindOperation(*receiver, operation).value().call(value); });
}

void Event::Invoke(const Json& argument) const {
    for (const Binding& binding : bindings) binding.Call(argument);
    Raise();
}

std::vector<std::string> Event::Actions() const {
    std::vector<std::string> actions;
    for (const Binding& binding : bindings) actions.push_back(binding.action);
    return actions;
}

void ReadValue(Event& event, const Json& data, Loader& loader) {
    // Reading again replaces the earlier bindings. A single text counts as a list of one, and null
    // leaves the event without bindings.
    event.bindings.clear();
    for (const Json& text : data.IsList() ? data.Items() : std::vector{data})
        if (!text.IsNull()) event.bindings.push_back(Event::ReadBinding(text, loader));
}

Json WriteValue(const Event& event) { return Write(event.Actions()); }

}  // namespace brakvel
