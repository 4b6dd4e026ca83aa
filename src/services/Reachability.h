#pragma once

namespace brakvel {

class Reachability {
public:
    virtual ~Reachability() = default;
    /// By carrier data or by a local network.
    virtual bool IsReachable() = 0;
};

}  // namespace brakvel
