#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace brakvel {

/// Something that handles can point at. It holds a slot whose generation moves on when it dies. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

protected:
    /// Ends its life before it is freed: every handle to it, made before or after, reads as empty, and all that
    /// names it as owner dies with it.
    void Retire();

private:
    template <class>
    friend class Handle;

    [[noreturn]] static void FailEmpty(const std::type_info& handleType);

    static constexpr uint32_t retired = UINT32_MAX;  ///< the slot of one whose life has ended
    static std::vector<uint32_t> generations;
    uint32_t slot;
};

/// A weak reference: it reads as empty once its target is gone. Following an empty one throws, which ends the
/// current component call with a logged error.
template <class T>
class Handle {
public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) {
        const Tracked* tracked = target;
        if (!tracked || tracked->slot == Tracked::retired) return;
        pointer = target;
        slot = tracked->slot;
        generation = Tracked::generations[slot];
    }

    T* Get() const { return pointer && Tracked::generations[slot] == generation ? pointer : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) Tracked::FailEmpty(typeid(Handle));
        return *target;
    }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* pointer = nullptr;
    uint32_t slot = 0;
    uint32_t generation = 0;
};

}  // namespace brakvel
