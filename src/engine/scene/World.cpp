/*
 * Drives a world from frame to frame and governs how its objects come, go and are called. Frame
 * turns real seconds into game time, then runs the systems phase by phase around the components'
 * starts, physics steps, frame calls and late calls. New components wait in the unstarted list
 * until RunStarts reaches them, and doomed objects wait until DestroyDoomed, so neither happens in
 * the middle of a call list. Objects from templates are built apart from the world and linked in
 * before their components are refreshed.
 */
#include "engine/scene/World.h"

#include <stdexcept>

#include "engine/core/TypeName.h"
#include "engine/scene/CallList.h"
#include "engine/scene/Guard.h"
#include "engine/scene/TemplateBuilder.h"

namespace brakvel {
namespace {

/// Seconds. After a longer stall the game falls behind rather than spend the next frame catching up.
constexpr float longestFrame = 0.1f;

// Tests an object before its children and finishes one branch before the next. An inactive object
// hides its whole subtree, even if a child would match.
template <class Matches>
Object* FirstActive(const std::vector<Object*>& objects, const Matches& matches) {
    for (Object* object : objects) {
        if (!object->IsActive()) continue;
        if (matches(*object)) return object;
        if (Object* found = FirstActive(object->Children(), matches)) return found;
    }
    return nullptr;
}

}  // namespace

struct World::Calls {
    CallList physicsStep{&Component::OnPhysicsStep, 1};
    CallList frame{&Component::OnFrame, 2};
    CallList lateFrame{&Component::OnLateFrame, 4};
    // Handles, since a component may be gone before its start comes round.
    std::vector<Handle<Component>> unstarted;
};

// Members are initialised in the order of their declaration. The settings come first there, so
// random and resources must read the member: the parameter has been moved from by then.
World::World(WorldSettings worldSettings)
    : settings(std::move(worldSettings)),
      random(settings.seed),
      resources(settings.contentFolder),
      scheduler(time),
      scenes(*this),
      calls(std::make_unique<Calls>()) {}

World::~World() {
    // The scene goes first: its components may call on the persistent ones to the last.
    for (const bool withPersistent : {false, true}) {
        for (Object* root : roots)
            if (withPersistent || !root->persistent) root->Destroy();
        DestroyDoomed();
    }
    for (Object* leftOver : roots) delete leftOver;
    // Youngest first: a facility that calls Use in its constructor is kept after the one it asked
    // for, and so is released before it. Each is popped before it is released, so the list is
    // whole while its destructor runs.
    while (!facilities.empty()) {
        const std::shared_ptr<void> youngest = std::move(facilities.back());
        facilities.pop_back();
    }
}

// A stall of 0.5 s counts as 0.1 s, which at scale 1 and with nothing left over makes five physics
// steps. While paused, realNow still advances but both deltas are 0.
void World::Frame(float realSeconds) {
    const float elapsed = Clamp(realSeconds, 0, longestFrame);
    ++time.frame;
    time.realNow += elapsed;
    time.realDelta = paused ? 0 : elapsed;
    time.delta = time.realDelta * time.scale;
    RunSystems(Phase::events);
    RunSystems(Phase::pointers);

    // Read only after the pointer phase, so a press that pauses takes effect in this frame. After
    // one that resumes, realDelta is still 0, and time moves again from the next frame.
    if (!paused) {
        RunStarts();
        time.delta = time.realDelta * time.scale;  // a press may have paused or resumed the game
        time.now += time.delta;
        RunPhysicsSteps();
        // What the physics steps created gets its start before the frame calls; the later
        // RunStarts does the same for the frame calls and the scheduler.
        RunStarts();
        calls->frame.Run();
        scheduler.Run();
        RunStarts();
        RunSystems(Phase::animation);
        calls->lateFrame.Run();
        RunSystems(Phase::camera);
    }
    DestroyDoomed();
    if (!paused) scenes.Advance();
    RunSystems(Phase::present);
    RunSystems(Phase::commit);
}

// Spends game time in fixed steps and carries the rest over. With nothing left over, a delta of
// 0.05 gives two steps and leaves about 0.01, a stepFraction of about 0.5.
void World::RunPhysicsSteps() {
    const float delta = time.delta, realDelta = time.realDelta;
    unsteppedTime += delta;
    time.delta = time.realDelta = Time::fixedStep;
    // The scale is checked before each step, so a component that sets it to 0 stops the remaining
    // ones. More than a whole step may then be left over, hence the clamp below.
    while (unsteppedTime >= Time::fixedStep && time.scale > 0) {
        unsteppedTime -= Time::fixedStep;
        ++time.step;
        RunStarts();
        calls->physicsStep.Run();
        RunSystems(Phase::physics);
    }
    time.delta = delta;
    time.realDelta = realDelta;
    time.stepFraction = Clamp01(static_cast<float>(unsteppedTime / Time::fixedStep));
}

void World::RunSystems(Phase phase) {
    // An index survives the growth of the vector, where an iterator would not. A system added on
    // the way still gets this phase.
    for (size_t index = 0; index < systems.size(); ++index) {  // a system may bring in another
        System* system = systems[index];
        Guarded(system, [&] { system->Run(phase); });
    }
}

// Works in batches until no start is left, as an OnStart may enlist further components. One that
// is not live is dropped unstarted and needs another Enlist. The started flag is set before the
// call, so a component listed twice starts once.
void World::RunStarts() {
    while (!calls->unstarted.empty()) {
        std::vector<Component*> batch;
        for (const auto& component : std::exchange(calls->unstarted, {}))
            if (component) batch.push_back(component.Get());
        std::ranges::sort(batch, CallList::ComesBefore);
        for (Component* component : batch)
            if (component->live && !std::exchange(component->started, true))
                Guarded(component, [&] { component->OnStart(); });
    }
}

void World::Enlist(Component& component) {
    if (component.live && !component.started) calls->unstarted.emplace_back(component);
    if (component.type->hasPhysicsStep) calls->physicsStep.NoteChange(component);
    if (component.type->hasFrame) calls->frame.NoteChange(component);
    if (component.type->hasLateFrame) calls->lateFrame.NoteChange(component);
}

void World::RefreshInOrder(std::vector<Component*>& components) {
    // Stable, so components of equal callOrder keep the order in which they were gathered.
    std::ranges::stable_sort(components, {}, [](const Component* component) { return component->type->callOrder; });
    for (Component* component : components) component->Refresh();
}

void World::SetFocused(bool nowFocused) {
    if (std::exchange(focused, nowFocused) != nowFocused) Broadcast(&Component::OnFocus, nowFocused);
}

void World::SetPaused(bool nowPaused) {
    if (std::exchange(paused, nowPaused) != nowPaused) Broadcast(&Component::OnPause, nowPaused);
}

void World::Broadcast(void (Component::*call)(bool), bool value) {
    // The list is a copy made beforehand; live is checked again because an earlier call may have
    // switched a component off.
    for (Component* component : FindAll<Component>())
        if (component->live) Guarded(component, [&] { (component->*call)(value); });
}

Object& World::CreateObject(std::string name, Object* parent) {
    Object* object = new Object(*this, std::move(name));
    object->Link(parent);
    if (parent) object->layer = parent->layer;
    object->RefreshActivity();
    return *object;
}

// Pose, active flag and parent are all settled before RefreshActivity, so components never see the
// template's values where the placement overrides them.
Object& World::Instantiate(const Template& source, const Placement& placement) {
    Object* object = TemplateBuilder::Build(*this, source, placement.parent ? placement.parent->layer : 0).release();
    const Pose& own = object->local;
    object->SetLocalPose({placement.position.value_or(own.position), placement.rotation.value_or(own.rotation),
                          placement.scale.value_or(own.scale)});
    object->selfActive = placement.active.value_or(object->selfActive);
    object->Link(placement.parent);
    object->RefreshActivity();
    return *object;
}

Object& World::Instantiate(std::string_view path, const Placement& placement) {
    return Instantiate(*resources.Load<Template>(path), placement);
}

void World::ReplaceScene(const Template& scene, const std::function<void()>& beforeActivation) {
    // Built before anything is destroyed: if this or the check below throws, the present scene
    // stays as it was.
    const std::unique_ptr<Object> holder = TemplateBuilder::Build(*this, scene, 0);
    if (!holder->components.empty()) scene.Data().Fail("a scene's components belong on its children");

    for (Object* root : roots)
        if (!root->persistent) root->Destroy();
    DestroyDoomed();
    beforeActivation();

    std::vector<Component*> components;
    // All roots are linked and marked before the first component is refreshed, so each can find
    // objects of the whole new scene.
    for (Object* root : std::exchange(holder->children, {})) {
        root->Link(nullptr);
        root->MarkActivity(components);
    }
    RefreshInOrder(components);
    resources.DropUnused();
}

// Goes through a batch in stages, so every OnDestroy runs while all objects of the batch still
// exist. If a parent and its child are both doomed, clearing created keeps the child's components
// from a second OnDestroy.
void World::DestroyDoomed() {
    while (!doomed.empty()) {  // the last calls may doom more
        std::vector<Handle<Object>> batch = std::exchange(doomed, {});
        std::erase(batch, nullptr);
        for (const auto& object : batch) {
            object->dying = true;
            object->RefreshActivity();
        }
        for (const auto& object : batch)
            for (Component* component : object->GetAllInTree<Component>(true))
                if (std::exchange(component->created, false)) Guarded(component, [&] { component->OnDestroy(); });

        for (CallList* list : {&calls->physicsStep, &calls->frame, &calls->lateFrame}) list->Tidy();
        for (const auto& object : batch) {
            if (!object) continue;  // it went with an ancestor
            object->Unlink();
            delete object.Get();
        }
    }
}

Object* World::FindNamed(std::string_view name) const {
    return FirstActive(roots, [&](const Object& object) { return object.Name() == name; });
}

Object* World::FindTagged(std::string_view tag) const {
    return FirstActive(roots, [&](const Object& object) { return object.HasTag(tag); });
}

std::vector<Component*> World::FindAll(const ComponentType& type, bool includeInactive) const {
    std::vector<Component*> all = FindAll<Component>(includeInactive);
    std::erase_if(all, [&](const Component* component) { return !type.matches(*component); });
    return all;
}

size_t World::NewKey() {
    static size_t next = 0;
    return next++;
}

void World::FailMissing(const std::type_info& type) { throw std::logic_error("nothing provides " + TypeName(type)); }

// Gaps in the table are filled with null, which Provided reports as absent: key 5 in a table of
// three makes six entries. Providing a T again redirects the key, but the earlier one is kept
// until the world ends. A system handed in under two types still runs once a phase.
void World::Keep(size_t key, std::shared_ptr<void> facility, System* system) {
    if (key >= facilityByKey.size()) facilityByKey.resize(key + 1);
    facilityByKey[key] = facility.get();
    facilities.push_back(std::move(facility));
    if (system && std::ranges::find(systems, system) == systems.end()) systems.push_back(system);
}

}  // namespace brakvel
