#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"

namespace brakvel {

/// Calls its listeners in the order they joined. Each listener names its owner and dies with it.
template <class... Arguments>
class Signal {
public:
    void Listen(Tracked& owner, std::function<void(Arguments...)> call) {
        std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
        listeners.push_back({owner, std::move(call)});
    }

    void Forget(const Tracked& owner) {
        std::erase_if(listeners, [&](const Listener& listener) { return listener.owner.Get() == &owner; });
    }

    void Raise(Arguments... arguments) const {
        const auto present = listeners;  // a listener may change the list
        for (const Listener& listener : present)
            if (listener.owner) listener.call(arguments...);
    }

private:
    struct Listener {
        Handle<Tracked> owner;
        std::function<void(Arguments...)> call;
    };
    std::vector<Listener> listeners;
};

}  // namespace brakvel
