#pragma once

#include "services/Callback.h"

namespace brakvel {

/// The social network, which is told that the app was opened.
class FB {
public:
    virtual ~FB() = default;
    virtual bool IsInitialized() const = 0;
    /// `gameShown` is told whenever one of the network's own screens hides the game or shows it again.
    virtual void Init(Callback<> done, Callback<bool> gameShown) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace brakvel
