#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Event.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

/// Makes a component known to content by its name. Stands once in its source file, inside its namespace.
#define BRAKVEL_COMPONENT(Type) \
    [[maybe_unused]] static const bool registered##Type = ::brakvel::RegisterType(#Type, ::brakvel::TypeOf<Type>())

namespace brakvel {

/// Behaviour on an object. Its constructor only sets defaults: the fields are read after it and before `OnCreate`.
class Component : public Tracked {
public:
    /// Creation, frame and physics calls go by rising order, then by age. A class may declare its own.
    static constexpr int callOrder = 0;

    virtual void Describe(Fields&) {}
    /// After all fields of its template are read. Check here what the fields must satisfy together, by `data.Fail`.
    virtual void Validate(const Json& /*data*/) {}

    /// Once, when its object first becomes active, even if the component is disabled. One that throws here stays
    /// off for good: none of the calls below reach it, what it began has ended, and handles to it read as empty.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first frame or physics step.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate` that came to its end. Everything that dies with it is still there.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}

    Object& GetObject() const { return *object; }
    const std::string& Name() const { return object->Name(); }
    const ComponentType& Type() const { return *type; }
    World& GetWorld() const { return object->GetWorld(); }
    template <class T>
    T& Use() const {
        return GetWorld().Use<T>();
    }
    Time& GetTime() const { return GetWorld().time; }
    Random& GetRandom() const { return GetWorld().random; }
    /// Game seconds of this frame, or of this physics step.
    float DeltaTime() const { return GetWorld().time.delta; }

    /// Its own switch; "enabled" in content.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Enabled, on an active object.
    bool IsLive() const { return live; }

    /// The routine ends when the object is deactivated; on an inactive object it does not begin.
    Task Start(Routine routine);
    void StopRoutines();
    /// Delayed calls and tweens go on while the object is inactive, and end when the component is destroyed.
    Task After(float gameSeconds, std::function<void()> call);
    Task AfterReal(float realSeconds, std::function<void()> call);
    Task Tween(float seconds, std::function<void(float)> apply, TweenStyle style = {});

private:
    friend class CallList;
    friend class Object;
    friend class TemplateBuilder;
    friend class World;

    /// Makes the creation, enable and disable calls that its switches call for.
    void Refresh();

    Object* object = nullptr;
    const ComponentType* type = nullptr;
    uint64_t serial = 0;
    unsigned listedIn = 0;  ///< a bit for each call list that holds it
    bool enabled = true;
    bool created = false;
    bool broken = false;  ///< its creation failed
    bool live = false;
    bool started = false;
    bool hasRoutines = false;
};

struct ComponentType {
    std::unique_ptr<Component> (*create)();
    bool (*matches)(const Component&);  ///< also true for classes derived from it
    int callOrder;
    bool hasPhysicsStep, hasFrame, hasLateFrame;
    mutable std::string_view name = "Component";

    static const ComponentType* Named(std::string_view name);
    static std::vector<const ComponentType*> All();
};

bool RegisterType(std::string_view name, const ComponentType& type);

template <class T>
const ComponentType& TypeOf() {
    // A call that the class leaves to Component is never made, so idle components cost nothing per frame.
    using Inherited = void (Component::*)();
    static const ComponentType type{
        []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }, T::callOrder,
        !requires {requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>;
}
, !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; }
, !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; }
,
};  // namespace brakvel
return type;
}

}  // namespace brakvel
