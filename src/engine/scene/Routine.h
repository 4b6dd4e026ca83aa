#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace brakvel {

/// What a routine waits for. It is looked at once a frame, from the next frame on.
struct Wait {
    float gameSeconds = 0;
    float realSeconds = 0;
    std::function<bool()> condition = {};
};

/// Work that goes on over several frames: a coroutine that `Component::Start` runs up to its first wait.
/// It may `co_await` the waits below, or another Routine, which then runs to its end. Take parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = std::move(next);
            return {};
        }
        std::suspend_always await_transform(Routine next) {
            inner = std::exchange(next.frame, {});
            return {};
        }
        ~promise_type() {
            if (inner) inner.destroy();
        }

        Wait wait;
        Frame inner;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class RoutineJob;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

inline Wait NextFrame() { return {}; }
/// Game time: it stands still while the time scale is 0.
inline Wait Seconds(float seconds) { return {.gameSeconds = seconds}; }
inline Wait RealSeconds(float seconds) { return {.realSeconds = seconds}; }
inline Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

}  // namespace brakvel
