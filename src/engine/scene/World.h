#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Template.h"

namespace brakvel {

/// Seconds. Game time runs at `scale` times real time; inside a physics step both deltas are the fixed step.
struct Time {
    static constexpr float fixedStep = 0.02f;

    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    int64_t frame = 0;
    int64_t step = 0;        ///< physics steps begun so far
    float stepFraction = 0;  ///< how far the frame is on the way to the next physics step, 0..1
    int frameRateCap = 0;    ///< frames a second; 0 leaves it to the display
};

/// The points of a frame at which systems run, in order.
enum class Phase {
    events,     ///< what came from outside: input, the answers of services
    pointers,   ///< the canvas turns input into presses
    physics,    ///< in each physics step, after the components' calls
    animation,  ///< after the frame calls and the scheduler, before the late calls
    camera,     ///< after the late calls
    present,    ///< after destruction and any scene change: layout, sound
    commit,     ///< last: saving
};

/// An engine module that works every frame. A world makes each on first use.
class System : public Tracked {
public:
    virtual void Run(Phase) {}
};

struct WorldSettings {
    std::string contentFolder;
    std::string dataFolder = {};  ///< where saves and logs go; empty for a world that keeps nothing
    uint64_t seed = 1;
};

/// Where a new object goes: in its parent's space, or in the world's without one. What is not given is the template's.
struct Placement {
    Object* parent = nullptr;
    std::optional<Vec3> position = {};
    std::optional<Quat> rotation = {};
    std::optional<Vec3> scale = {};
    std::optional<bool> active = {};
};

/// All objects, the systems that serve them, and the frame loop. It needs no window, GL context or sound device.
class World {
public:
    explicit World(WorldSettings settings);
    World(const World&) = delete;
    ~World();

    /// Runs one frame that took so many real seconds.
    void Frame(float realSeconds);
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    bool IsFocused() const { return focused; }
    bool IsPaused() const { return paused; }

    Object& CreateObject(std::string name, Object* parent = nullptr);
    /// Builds the objects, reads all fields, then makes the creation and enable calls. Throws ContentError.
    Object& Instantiate(const Template& source, const Placement& placement = {});
    Object& Instantiate(std::string_view path, const Placement& placement = {});

    const std::vector<Object*>& Roots() const { return roots; }
    /// These search the active objects, depth first; too slow for every frame.
    Object* FindNamed(std::string_view name) const;
    Object* FindTagged(std::string_view tag) const;
    std::vector<Component*> FindAll(const ComponentType& type, bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> all;
        for (const Object* root : roots)
            if (includeInactive || root->IsActive()) root->Collect(all, includeInactive);
        return all;
    }
    template <class T>
    T* FindFirst() const {
        for (const Object* root : roots)
            if (T* found = root->IsActive() ? root->GetInTree<T>() : nullptr) return found;
        return nullptr;
    }

    /// The world's one T: what was provided, or else a new `T(world)`. It outlives all objects.
    template <class T>
    T& Use() {
        if (T* present = Provided<T>()) return *present;
        if constexpr (std::constructible_from<T, World&>) return Provide<T>(std::make_shared<T>(*this));
        FailMissing(typeid(T));
    }
    template <class T>
    T* Provided() const {
        return KeyOf<T>() < facilityByKey.size() ? static_cast<T*>(facilityByKey[KeyOf<T>()]) : nullptr;
    }
    /// Hands in the world's T, such as the provider of an interface. One that is a System runs every frame.
    template <class T>
    T& Provide(std::shared_ptr<T> facility) {
        System* system = nullptr;
        if constexpr (std::is_polymorphic_v<T>) system = dynamic_cast<System*>(facility.get());
        Keep(KeyOf<T>(), facility, system);
        return *facility;
    }

    const WorldSettings settings;
    Time time;
    Random random;
    Vec2 screenSize{1280, 720};  ///< pixels; screen points count from the bottom left
    Resources resources;
    Scheduler scheduler;
    Scenes scenes;

private:
    friend class Component;
    friend class Object;
    friend class Scenes;
    friend class TemplateBuilder;
    struct Calls;

    static size_t NewKey();
    template <class T>
    static size_t KeyOf() {
        static const size_t key = NewKey();
        return key;
    }
    [[noreturn]] static void FailMissing(const std::type_info& type);
    void Keep(size_t key, std::shared_ptr<void> facility, System* system);

    static void RefreshInOrder(std::vector<Component*>& components);
    void RunPhysicsSteps();
    void RunSystems(Phase phase);
    void RunStarts();
    void Enlist(Component& component);
    void Broadcast(void (Component::*call)(bool), bool value);
    void ReplaceScene(const Template& scene, const std::function<void()>& beforeActivation);
    void DestroyDoomed();

    std::vector<Object*> roots;  ///< owned
    std::vector<Handle<Object>> doomed;
    std::unique_ptr<Calls> calls;
    std::vector<std::shared_ptr<void>> facilities;  ///< by age
    std::vector<void*> facilityByKey;
    std::vector<System*> systems;
    uint64_t nextSerial = 0;
    double unsteppedTime = 0;
    bool focused = true;
    bool paused = false;
};

}  // namespace brakvel
