/*
 * Keeps a list of jobs, each a routine or a timed call tied to an owner, and advances them once
 * per `Run`. A `Task` points weakly at its job; stopping only sets `ended`, and the job is erased
 * at the end of a `Run`. Because of that, callbacks may stop any job, even the one that is
 * running, or add new ones while the list is being walked.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace brakvel {

/// Seconds. Frame times that add up to a deadline must reach it despite rounding.
constexpr double timeTolerance = 1e-5;

class Job : public Tracked {
public:
    bool IsRunning() const { return !ended && owner; }

    /// Does this frame's work. One that throws has ended.
    void Run(const Time& time) {
        // `failed` is cleared only once `Advance` has returned, so an exception leaves it true and
        // ends the job without calling `done`.
        bool finished = false, failed = true;
        Guarded(owner.Get(), [&] {
            finished = Advance(time);
            failed = false;
        });
        // Taken before `ended` is updated, so a job stopped during its own `Advance` does not call
        // `done`. By the time `done` runs, the job already counts as ended.
        const bool completes = finished && !ended;
        ended |= finished || failed;
        if (completes && done) Guarded(owner.Get(), done);
    }

    Handle<Tracked> owner;
    std::function<void()> done;
    bool ended = false;

private:
    /// True when it has run to its end.
    virtual bool Advance(const Time& time) = 0;
};

/// A tween, or without `apply` a plain delay.
class TimedJob : public Job {
public:
    TimedJob(const Time& time, float seconds, std::function<void(float)> apply, TweenStyle style)
        : apply(std::move(apply)), style(style), start(Now(time)), seconds(seconds) {}

private:
    double Now(const Time& time) const { return style.realTime ? time.realNow : time.now; }

    bool Advance(const Time& time) override {
        const double elapsed = Now(time) - start;
        // With a duration of 0.5, an elapsed 0.499995 is already finished. A duration of 0
        // finishes on the first run, so the division below is not reached.
        const bool finished = elapsed + timeTolerance >= seconds;
        if (apply) apply(finished ? 1 : Eased(style.ease, static_cast<float>(elapsed / seconds)));
        return finished;
    }

    std::function<void(float)> apply;
    TweenStyle style;
    double start;
    float seconds;
};

class RoutineJob : public Job {
public:
    explicit RoutineJob(Routine routine) : routine(std::move(routine)) {}

private:
    /// The routine that is running now, and the one that awaits it.
    std::pair<Routine::Frame, Routine::Frame> Innermost() const {
        // Follows `inner` to the deepest routine. If A awaits B and B awaits C, the result is C
        // and B; with no nesting the second handle is null.
        Routine::Frame current = routine.frame, outer;
        while (current.promise().inner) outer = std::exchange(current, current.promise().inner);
        return {current, outer};
    }

    bool IsDue(const Time& time) const {
        // All limits must be met together. A plain next-frame wait has deadlines equal to the
        // present time, so only the frame number holds it back. The starting values let the first
        // run through at once, and the condition is called only when the rest has passed.
        return time.frame > waitFrame && time.now + timeTolerance >= gameDeadline &&
               time.realNow + timeTolerance >= realDeadline && (!condition || condition());
    }

    void BeginWait(Wait& wait, const Time& time) {
        waitFrame = time.frame;
        gameDeadline = time.now + wait.gameSeconds;
        realDeadline = time.realNow + wait.realSeconds;
        condition = std::move(wait.condition);
    }

    bool Advance(const Time& time) override {
        if (!IsDue(time)) return false;
        // Goes on within the same frame until a routine suspends on a `Wait`. A newly awaited
        // routine starts at once, and when it ends its awaiter resumes at once.
        while (!ended) {
            const auto [current, outer] = Innermost();
            current.resume();
            Routine::promise_type& state = current.promise();
            // A failure in a nested routine ends the whole job; it is not thrown into the routine
            // that awaits it.
            if (state.failure) std::rethrow_exception(state.failure);
            if (current.done()) {
                if (!outer) return true;
                // The handle is cleared before the frame is destroyed, so the outer promise's
                // destructor does not destroy it a second time.
                std::exchange(outer.promise().inner, {}).destroy();
            } else if (!state.inner) {
                BeginWait(state.wait, time);
                break;
            }
        }
        return false;
    }

    Routine routine;
    int64_t waitFrame = -1;
    double gameDeadline = 0, realDeadline = 0;
    std::function<bool()> condition;
};

bool Task::IsRunning() const { return job && job->IsRunning(); }

void Task::Stop() {
    if (job) job->ended = true;
}

Task Task::Then(std::function<void()> done) {
    if (!job) return *this;
    // Wraps the earlier callback instead of replacing it, so several calls to `Then` run in the
    // order they were made.
    job->done = [first = std::move(job->done), second = std::move(done)] {
        if (first) first();
        if (second) second();
    };
    return *this;
}

Scheduler::Scheduler(const Time& time) : time(time) {}

Scheduler::~Scheduler() = default;

Task Scheduler::Add(Tracked& owner, std::unique_ptr<Job> job) {
    job->owner = owner;
    Task task;
    task.job = *jobs.emplace_back(std::move(job));
    return task;
}

Task Scheduler::Start(Tracked& owner, Routine routine) {
    const Task task = Add(owner, std::make_unique<RoutineJob>(std::move(routine)));
    // Runs up to the first wait right here. When started from inside `Run`, the job lies beyond
    // that loop's count and is not advanced again in the same frame.
    if (task.IsRunning()) task.job->Run(time);  // not for an owner that has gone
    return task;
}

Task Scheduler::After(Tracked& owner, float gameSeconds, std::function<void()> call) {
    return Tween(owner, gameSeconds, nullptr).Then(std::move(call));
}

Task Scheduler::AfterReal(Tracked& owner, float realSeconds, std::function<void()> call) {
    return Tween(owner, realSeconds, nullptr, {.realTime = true}).Then(std::move(call));
}

Task Scheduler::Tween(Tracked& owner, float seconds, std::function<void(float)> apply, TweenStyle style) {
    return Add(owner, std::make_unique<TimedJob>(time, seconds, std::move(apply), style));
}

void Scheduler::StopRoutines(const Tracked& owner) {
    // Only marks routines; the owner's tweens and delayed calls go on.
    for (const auto& job : jobs)
        if (job->owner.Get() == &owner && dynamic_cast<RoutineJob*>(job.get())) job->ended = true;
}

void Scheduler::StopAll(const Tracked& owner) {
    for (const auto& job : jobs)
        if (job->owner.Get() == &owner) job->ended = true;
}

void Scheduler::Run() {
    const size_t count = jobs.size();  // what begins meanwhile waits for the next frame
    // Goes by index because a job may add others and make the vector reallocate. Erasing waits
    // until after the loop, which keeps the indices valid.
    for (size_t index = 0; index < count; ++index)
        if (jobs[index]->IsRunning()) jobs[index]->Run(time);
    std::erase_if(jobs, [](const auto& job) { return !job->IsRunning(); });
}

}  // namespace brakvel
