#pragma once

namespace brakvel {

/// For components beside an Animator: called in each of its frames, to set the goals and hints of that frame.
class IkListener {
public:
    virtual ~IkListener() = default;
    virtual void OnIkPass() = 0;
};

}  // namespace brakvel
