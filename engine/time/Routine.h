#pragma once
// Routines: C++20 coroutines owned by a component and driven by the Engine once per frame.
//
//   Routine Blink() { for (;;) { co_await WaitForSeconds(0.5f); Toggle(); } }
//   StartCoroutine(Blink());
//
// A routine runs at once until its first wait. Waits end in a later frame, never the frame
// they began in; a timed wait ends on the first frame where the elapsed time reaches its
// length. Scaled waits use game time (stopped at time scale 0); real-time waits use
// unscaled time. Awaiting another Routine runs it as a child and resumes when it ends.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace eng {

class Component;
struct RoutineEntry;

// Handle to a started routine, for StopCoroutine.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

struct RoutineWait {
    enum class Kind : uint8_t { None, NextFrame, Scaled, Realtime, EndOfFrame, Until, While, Child };
    Kind kind = Kind::None;
    bool beganInEndPhase = false;
    int64_t frame = 0;     // frame in which the wait began
    double until = 0.0;    // end time for timed waits
    const std::function<bool()>* predicate = nullptr;
};

class Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
        // Routine frames come from free lists by size and go back to them, so starting a
        // routine allocates nothing once one of its size has ended (the engine's thread only).
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Waits `seconds` of scaled game time. One object may be awaited by many routines at once;
// each counts from the moment it began waiting.
class WaitForSeconds {
public:
    explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
    float seconds() const { return seconds_; }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

private:
    float seconds_;
};

// Waits `seconds` of unscaled time; goes on at time scale 0.
class WaitForSecondsRealtime {
public:
    explicit WaitForSecondsRealtime(float seconds) : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

private:
    float seconds_;
};

// Resumes in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes at the end of the frame, after LateUpdate and tweens, before deferred destruction.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Checked once per frame from the next frame on; resumes when the predicate holds.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> pred) : pred_(std::move(pred)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

private:
    std::function<bool()> pred_;
};

// Checked once per frame from the next frame on; resumes when the predicate stops holding.
class WaitWhile {
public:
    explicit WaitWhile(std::function<bool()> pred) : pred_(std::move(pred)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

private:
    std::function<bool()> pred_;
};

}  // namespace eng
