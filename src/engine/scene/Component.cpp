/*
 * Holds the registry of component types and drives each component through creation, enabling and
 * disabling. Refresh compares the switches with what has already been done and makes the calls
 * that are due, so it can be called repeatedly. Timed work is handed to the world's scheduler with
 * the component as its owner.
 */
#include "engine/scene/Component.h"

#include <map>
#include <stdexcept>

#include "engine/scene/Guard.h"

namespace brakvel {
namespace {

// The map is made on first use, because types register during static initialisation, whose order
// across source files is not fixed.
std::map<std::string_view, const ComponentType*>& Registry() {
    static std::map<std::string_view, const ComponentType*> types;
    return types;
}

}  // namespace

bool RegisterType(std::string_view name, const ComponentType& type) {
    if (!Registry().emplace(name, &type).second)
        throw std::logic_error("two components are named " + std::string(name));
    // The name is a view, as is the map's key, so its text must outlive the registry;
    // BRAKVEL_COMPONENT passes a literal.
    type.name = name;
    return true;
}

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

std::vector<const ComponentType*> ComponentType::All() {
    std::vector<const ComponentType*> types;
    for (const auto& [name, type] : Registry()) types.push_back(type);
    return types;
}

void Component::SetEnabled(bool on) {
    enabled = on;
    // Before creation the switch is only stored, and Refresh reads it once the component has been
    // created.
    if (created) Refresh();
}

void Component::Refresh() {
    if (!created && !broken && object->IsActive()) {
        broken = !Guarded(this, [&] { OnCreate(); });
        created = !broken;
        if (broken) Retire();  // what it began before it failed ends now, and nothing can reach it again
    }
    if (hasRoutines && !object->IsActive()) StopRoutines();
    if (broken) return;  // what it holds may be half made, so it gets no enable, frame, disable or destroy call

    const bool shouldBeLive = enabled && object->IsActive();
    if (live == shouldBeLive) return;
    // Set before the calls below, so that a nested Refresh from OnEnable or OnDisable sees the new
    // state and does not repeat the call.
    live = shouldBeLive;
    GetWorld().Enlist(*this);
    Guarded(this, [&] { shouldBeLive ? OnEnable() : OnDisable(); });
}

Task Component::Start(Routine routine) {
    if (!object->IsActive()) return {};
    hasRoutines = true;
    return GetWorld().scheduler.Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    hasRoutines = false;
    GetWorld().scheduler.StopRoutines(*this);
}

Task Component::After(float gameSeconds, std::function<void()> call) {
    return GetWorld().scheduler.After(*this, gameSeconds, std::move(call));
}

Task Component::AfterReal(float realSeconds, std::function<void()> call) {
    return GetWorld().scheduler.AfterReal(*this, realSeconds, std::move(call));
}

Task Component::Tween(float seconds, std::function<void(float)> apply, TweenStyle style) {
    return GetWorld().scheduler.Tween(*this, seconds, std::move(apply), style);
}

}  // namespace brakvel
