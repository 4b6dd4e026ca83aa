#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace brakvel {

class Component;
class World;
struct ComponentType;

template <class T>
const ComponentType& TypeOf();  // in Component.h

/// A node of the scene: a name, a placement, children and components. The world creates and owns it.
class Object : public Tracked {
public:
    ~Object() override;

    World& GetWorld() const { return world; }
    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    int Layer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }

    /// Switches the object and all below it; components are created, enabled or disabled within the call.
    void SetActive(bool on);
    /// Its own switch.
    bool IsSelfActive() const { return selfActive; }
    /// It and all its ancestors are switched on.
    bool IsActive() const { return active; }
    /// At the end of the frame, with all below it.
    void Destroy();
    /// Makes it a root that outlives scene changes.
    void MakePersistent();

    Object* Parent() const { return parent; }
    Object& Root();
    const std::vector<Object*>& Children() const { return children; }
    /// None makes it a root.
    void SetParent(Object* newParent, bool keepWorldPose = true);
    void SetSiblingIndex(size_t index);
    /// Also true for the object itself.
    bool IsWithin(const Object& ancestor) const;
    /// By a path of child names, "Rig/Hand".
    Object* FindChild(std::string_view path) const;
    /// The shallowest object of that name, itself included.
    Object* FindBelow(std::string_view wanted);
    /// Visits it and all below it, parents first.
    template <class Visit>
    void ForEachInTree(Visit&& visit) {
        visit(*this);
        for (size_t index = 0; index < children.size(); ++index) children[index]->ForEachInTree(visit);
    }

    const Pose& LocalPose() const { return local; }
    const Vec3& LocalPosition() const { return local.position; }
    const Quat& LocalRotation() const { return local.rotation; }
    const Vec3& LocalScale() const { return local.scale; }
    Vec3 LocalEulerAngles() const { return brakvel::EulerAngles(local.rotation); }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);

    const Pose& WorldPose() const {
        if (poseStale) RefreshPose();
        return pose;
    }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 EulerAngles() const { return brakvel::EulerAngles(Rotation()); }
    Vec3 Right() const { return Rotation() * rightAxis; }
    Vec3 Up() const { return Rotation() * upAxis; }
    Vec3 Forward() const { return Rotation() * forwardAxis; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void Place(const Vec3& position, const Quat& rotation);
    void LookAt(const Vec3& point, const Vec3& up = upAxis);

    Vec3 PointToWorld(const Vec3& point) const { return WorldPose().Apply(point); }
    Vec3 PointToLocal(const Vec3& point) const { return WorldPose().Unapply(point); }
    Vec3 DirectionToWorld(const Vec3& direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(const Vec3& direction) const { return Inverse(Rotation()) * direction; }

    /// Says that the running physics step moved the object from there to where it is now, so that it is drawn on its
    /// way. Any other move is drawn at once, so a teleport does not smear.
    void NoteStepMotion(const Vec3& fromPosition, const Quat& fromRotation);
    /// Where the object is seen in this frame: between the last two physics steps, or riding on a parent that is.
    Pose DrawnPose() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// Adds a component; `configure` sets its fields before its creation call.
    template <class T, class Configure>
    T& Add(Configure&& configure) {
        auto& component = static_cast<T&>(Attach(TypeOf<T>()));
        configure(component);
        Wake(component);
        return component;
    }
    template <class T>
    T& Add() {
        return Add<T>([](T&) {});
    }
    /// The first component that is a T, which may be any base or interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    /// On the object or its nearest ancestor.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// On the object or below it, depth first.
    template <class T>
    T* GetInTree(bool includeInactive = false) const {
        if (T* found = Get<T>()) return found;
        for (const Object* child : children)
            if (includeInactive || child->selfActive)
                if (T* found = child->GetInTree<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInTree(bool includeInactive = false) const {
        std::vector<T*> all;
        Collect(all, includeInactive);
        return all;
    }

private:
    friend class World;
    friend class TemplateBuilder;

    Object(World& world, std::string name);
    Component& Attach(const ComponentType& type);
    void Wake(Component& component);
    void Link(Object* newParent);
    void Unlink();
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& affected);
    void RefreshPose() const;
    void MarkPoseStale();
    bool HasStepMotion() const;

    template <class T>
    void Collect(std::vector<T*>& all, bool includeInactive) const {
        for (const auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        for (const Object* child : children)
            if (includeInactive || child->selfActive) child->Collect(all, includeInactive);
    }

    World& world;
    Object* parent = nullptr;
    std::vector<Object*> children;  ///< owned
    Pose local;
    mutable Pose pose;
    mutable bool poseStale = true;
    bool selfActive = true;
    bool active = false;
    bool persistent = false;
    bool dying = false;
    int layer = 0;
    struct {
        Vec3 offset{0};  ///< back to where the step began
        Quat turn = noRotation;
        int64_t step = -1;
    } motion;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag;
};

}  // namespace brakvel
