#pragma once
// Waiting sequences: C++20 coroutines returning Sequence. Inside one,
//   co_await wait(seconds);   resumes once that much game time has passed
//   co_await nextFrame();     resumes in the next frame
// A Sequence does nothing until a component starts it (Component::startSequence), which hands
// it to the engine's scheduler.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace nd {

using SequenceId = std::uint64_t;

class Sequence {
public:
    struct promise_type {
        enum class Wake { Now, Time, NextFrame };
        Wake wake = Wake::Now;
        double wakeAt = 0;          // game time, for Wake::Time
        std::uint64_t wakeFrame = 0;  // frame number, for Wake::NextFrame
        std::exception_ptr error;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Sequence() {
        if (handle_) handle_.destroy();
    }
    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return bool(handle_); }

private:
    Handle handle_;
};

// The clock the awaiters read; the engine keeps it current.
struct SequenceClock {
    static double gameTime();
    static std::uint64_t frame();
};

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().wake = Sequence::promise_type::Wake::Time;
        h.promise().wakeAt = SequenceClock::gameTime() + seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().wake = Sequence::promise_type::Wake::NextFrame;
        h.promise().wakeFrame = SequenceClock::frame() + 1;
    }
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(double seconds) { return {seconds}; }
inline WaitNextFrame nextFrame() { return {}; }

}  // namespace nd
