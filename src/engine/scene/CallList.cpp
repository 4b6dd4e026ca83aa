/*
 * Keeps components sorted and makes one member call on each. NoteChange only queues newcomers, so
 * a component may switch others on or off during a run without disturbing the list being walked.
 */
#include "engine/scene/CallList.h"

#include "engine/scene/Guard.h"

namespace brakvel {

bool CallList::ComesBefore(const Component* a, const Component* b) {
    return std::pair(a->type->callOrder, a->serial) < std::pair(b->type->callOrder, b->serial);
}

void CallList::NoteChange(Component& component) {
    changed = true;
    if (!component.live || (component.listedIn & bit)) return;
    component.listedIn |= bit;
    joining.push_back(&component);
}

void CallList::Tidy() {
    if (!std::exchange(changed, false)) return;
    std::ranges::sort(joining, ComesBefore);
    const auto joined = members.insert(members.end(), joining.begin(), joining.end());
    std::inplace_merge(members.begin(), joined, members.end(), ComesBefore);
    joining.clear();
    // Clearing the bit lets a component join again later. One that went off and on again before
    // this point keeps its bit and its place.
    std::erase_if(members, [&](Component* component) {
        if (!component->live) component->listedIn &= ~bit;
        return !component->live;
    });
}

void CallList::Run() {
    Tidy();
    for (Component* component : members)
        if (component->live && component->started) Guarded(component, [&] { (component->*call)(); });
}

}  // namespace brakvel
