#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brakvel {

class CheckPoint;

/// A chain of checkpoints: the next one is shown, and the one passed last is remembered between runs.
class CheckPointManager : public Component {
public:
    inline static Handle<CheckPointManager> instance;

    void Describe(Fields& fields) override;
    void Validate(const Json& data) override;
    void OnStart() override;

    void SetCurrentCheckPoint(int index);
    /// Hides the checkpoints before the current one.
    void CheckCheckPoint();
    /// The first checkpoint becomes the current one, and is shown again.
    void RestartCourse();

    std::vector<Handle<CheckPoint>> checkPointList;
    Handle<CheckPoint> currentCheckPoint;
    int checkPointIndex = 0;

private:
    void MakeCurrent(int index);
    void ShowNext();
};

}  // namespace brakvel
