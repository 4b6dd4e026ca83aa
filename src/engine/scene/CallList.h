#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brakvel {

/// The live components that take one kind of call, by their order and then their age.
class CallList {
public:
    CallList(void (Component::*call)(), unsigned bit) : call(call), bit(bit) {}

    /// The component has become live, or has ceased to be. One that joins during a run waits for the next.
    void NoteChange(Component& component);
    void Run();
    /// Takes the changes in; it must be done before a listed component is freed.
    void Tidy();

    static bool ComesBefore(const Component* a, const Component* b);

private:
    void (Component::*call)();
    unsigned bit;
    std::vector<Component*> members, joining;
    bool changed = false;
};

}  // namespace brakvel
