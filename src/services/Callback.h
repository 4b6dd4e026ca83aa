#pragma once

#include <functional>
#include <utility>

#include "engine/core/Handle.h"

namespace brakvel {

/// A call to be made later, which dies with its owner: `{*this, [this] { ... }}`.
/// Services make theirs on the main thread and in a later frame, never inside the request.
template <class... Arguments>
class Callback {
public:
    Callback() = default;
    Callback(Tracked& owner, std::function<void(Arguments...)> call) : owner(owner), call(std::move(call)) {}

    explicit operator bool() const { return owner && call; }
    void operator()(Arguments... arguments) const {
        if (*this) call(std::move(arguments)...);
    }

private:
    Handle<Tracked> owner;
    std::function<void(Arguments...)> call;
};

}  // namespace brakvel
