/*
 * Keeps the tree of objects, with the activity and placement that pass down it. A change of
 * activity first updates the flags of a whole branch, then hands the affected components to the
 * world to refresh. A change of placement only marks the branch stale, and world poses are worked
 * out when next asked for. Changes of parent go through `Unlink` and `Link`, so that the parent
 * pointer and the list of children or roots agree.
 */
#include "engine/scene/Object.h"

#include <stdexcept>

#include "engine/scene/Component.h"

namespace brakvel {

Object::Object(World& world, std::string name) : world(world), name(std::move(name)) {}

Object::~Object() {
    // A child does not take itself out of this list when deleted, so the loop is not disturbed.
    for (Object* child : children) delete child;
}

std::string Object::Path() const { return parent ? parent->Path() + "/" + name : name; }

void Object::SetActive(bool on) {
    if (selfActive == on) return;
    selfActive = on;
    RefreshActivity();
}

void Object::RefreshActivity() {
    std::vector<Component*> affected;
    MarkActivity(affected);
    World::RefreshInOrder(affected);
}

void Object::MarkActivity(std::vector<Component*>& affected) {
    const bool shouldBeActive = selfActive && !dying && (!parent || parent->active);
    // Activity below depends on this object only through `active`, so an unchanged flag ends the
    // walk. A child with its own switch off stays inactive when its parent is switched on.
    if (active == shouldBeActive) return;
    active = shouldBeActive;
    for (const auto& component : components) affected.push_back(component.get());
    for (Object* child : children) child->MarkActivity(affected);
}

void Object::Destroy() { world.doomed.emplace_back(this); }

void Object::MakePersistent() {
    SetParent(nullptr);
    persistent = true;
}

Object& Object::Root() { return parent ? parent->Root() : *this; }

void Object::Link(Object* newParent) {
    parent = newParent;
    (parent ? parent->children : world.roots).push_back(this);
    MarkPoseStale();
}

void Object::Unlink() {
    std::erase(parent ? parent->children : world.roots, this);
    parent = nullptr;
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    if (newParent == parent) return;
    // A loop in the tree would make `Path`, `Root` and the other walks recurse without end.
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put below itself");
    // Taken before relinking, after which the world pose would follow the new parent.
    const Pose before = WorldPose();
    Unlink();
    Link(newParent);
    if (keepWorldPose) {
        // A world scale of 6 below a parent of scale 2 gives a local 3. The pose is marked stale
        // by `Place` on the next line.
        local.scale = parent ? Pose{.scale = parent->WorldPose().scale}.Unapply(before.scale) : before.scale;
        Place(before.position, before.rotation);
    }
    // The new parent may differ in activity from the old one.
    RefreshActivity();
}

void Object::SetSiblingIndex(size_t index) {
    auto& siblings = parent ? parent->children : world.roots;
    std::erase(siblings, this);
    // The index counts the siblings without this object: moving A to 1 in A, B, C gives B, A, C.
    // Larger indices put it last.
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Object* Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : children)
        if (child->name == path.substr(0, slash))
            return slash == path.npos ? child : child->FindChild(path.substr(slash + 1));
    return nullptr;
}

Object* Object::FindBelow(std::string_view wanted) {
    std::vector<Object*> queue{this};
    // The queue grows while it is read, which visits the tree level by level. It is walked by
    // index because the insertion may move its storage.
    for (size_t next = 0; next < queue.size(); ++next) {
        Object* candidate = queue[next];
        if (candidate->name == wanted) return candidate;
        queue.insert(queue.end(), candidate->children.begin(), candidate->children.end());
    }
    return nullptr;
}

void Object::MarkPoseStale() {
    if (poseStale) return;  // then so is everything below
    poseStale = true;
    for (Object* child : children) child->MarkPoseStale();
}

void Object::RefreshPose() const {
    // Asking the parent refreshes it first, so a fresh pose never sits below a stale one.
    // `MarkPoseStale` relies on this when it stops early.
    pose = parent ? parent->WorldPose() * local : local;
    poseStale = false;
}

void Object::SetLocalPose(const Pose& newPose) {
    local = newPose;
    MarkPoseStale();
}

void Object::SetLocalPosition(const Vec3& position) {
    local.position = position;
    MarkPoseStale();
}

void Object::SetLocalRotation(const Quat& rotation) {
    local.rotation = rotation;
    MarkPoseStale();
}

void Object::SetLocalScale(const Vec3& scale) {
    local.scale = scale;
    MarkPoseStale();
}

void Object::SetPosition(const Vec3& position) { SetLocalPosition(parent ? parent->PointToLocal(position) : position); }

void Object::SetRotation(const Quat& rotation) {
    // Normalizing keeps rounding errors from building up over repeated turns.
    SetLocalRotation(glm::normalize(parent ? Inverse(parent->Rotation()) * rotation : rotation));
}

void Object::Place(const Vec3& position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Object::LookAt(const Vec3& point, const Vec3& up) { SetRotation(LookRotation(point - Position(), up)); }

void Object::NoteStepMotion(const Vec3& fromPosition, const Quat& fromRotation) {
    // Call this after the move, since it measures back from the present pose. The step number
    // makes the note lapse by itself once another step runs.
    motion = {fromPosition - Position(), fromRotation * Inverse(Rotation()), world.time.step};
}

bool Object::HasStepMotion() const { return motion.step == world.time.step; }

Pose Object::DrawnPose() const {
    const Object* mover = this;
    while (mover && !mover->HasStepMotion()) mover = mover->parent;
    Pose drawn = WorldPose();
    if (!mover) return drawn;

    // With a move from x = 0 to 4 and a step fraction of 0.25, the lag is 0.75 and the offset -4,
    // so the object is drawn at 4 - 3 = 1. Something riding on the mover is also swung around the
    // mover's position by the same part of the turn.
    const float lag = 1 - world.time.stepFraction;
    const Quat turn = Lerp(noRotation, mover->motion.turn, lag);
    const Vec3 pivot = mover->Position();
    drawn.position = pivot + mover->motion.offset * lag + turn * (drawn.position - pivot);
    drawn.rotation = turn * drawn.rotation;
    return drawn;
}

// The component is not woken here, so that `Add` can configure it before calling `Wake`.
Component& Object::Attach(const ComponentType& type) {
    Component& component = *components.emplace_back(type.create());
    component.object = this;
    component.type = &type;
    component.serial = world.nextSerial++;
    return component;
}

void Object::Wake(Component& component) { component.Refresh(); }

}  // namespace brakvel
