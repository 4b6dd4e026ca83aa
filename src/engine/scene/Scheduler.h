#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Handle.h"
#include "engine/scene/Routine.h"

namespace brakvel {

class Job;
struct Time;

/// A weak reference to a routine, tween or delayed call.
class Task {
public:
    Task() = default;
    bool IsRunning() const;
    /// Ends it without its `Then`; harmless when it has ended.
    void Stop();
    /// Called when it has run to its end.
    Task Then(std::function<void()> done);

private:
    friend class Scheduler;
    Handle<Job> job;
};

struct TweenStyle {
    Ease ease = Ease::outQuad;
    bool realTime = false;  ///< goes on while the time scale is 0
};

/// Runs routines, tweens and delayed calls once a frame, in the order they began. Each dies with its owner.
class Scheduler {
public:
    explicit Scheduler(const Time& time);
    ~Scheduler();

    Task Start(Tracked& owner, Routine routine);
    Task After(Tracked& owner, float gameSeconds, std::function<void()> call);
    Task AfterReal(Tracked& owner, float realSeconds, std::function<void()> call);
    /// Calls `apply` each frame with the eased progress, last with 1.
    Task Tween(Tracked& owner, float seconds, std::function<void(float)> apply, TweenStyle style = {});

    void StopRoutines(const Tracked& owner);
    void StopAll(const Tracked& owner);
    void Run();

private:
    Task Add(Tracked& owner, std::unique_ptr<Job> job);

    const Time& time;
    std::vector<std::unique_ptr<Job>> jobs;
};

}  // namespace brakvel
