#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Behaviour;
class AsyncOperation;

namespace detail {
struct RoutineState;
RoutineState* CurrentRoutine();
}  // namespace detail

// A resumable routine: a C++20 coroutine that waits on the awaitables below.
// Calling the routine function only creates it; Behaviour::StartRoutine runs
// it at once up to its first wait. `co_await OtherRoutine()` runs another
// routine as a nested step and resumes when it ends.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    std::coroutine_handle<> continuation;
    detail::RoutineState* state = nullptr;
    std::exception_ptr exception;
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(h_); }
  Handle release() { return std::exchange(h_, {}); }

  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
    void await_resume();
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter{h_}; }

 private:
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// Refers to a started routine; reads as not running once it ended or stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : s_(std::move(s)) {}
  bool running() const;
  explicit operator bool() const { return running(); }
  const std::weak_ptr<detail::RoutineState>& state() const { return s_; }

 private:
  std::weak_ptr<detail::RoutineState> s_;
};

enum class WaitKind { None, Seconds, Realtime, NextFrame, Until, While, Fixed, EndOfFrame };

namespace detail {
struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double target = 0;
  std::function<bool()> pred;
};
void SuspendCurrent(WaitRequest req);
}  // namespace detail

// Awaitable that records its wait on the running routine.
struct WaitAwaiter {
  detail::WaitRequest req;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) { detail::SuspendCurrent(std::move(req)); }
  void await_resume() const noexcept {}
};

// Game time (stops at time scale 0).
WaitAwaiter Wait(float seconds);
// Real time (runs at time scale 0).
WaitAwaiter WaitRealtime(float seconds);
WaitAwaiter WaitUntil(std::function<bool()> pred);
WaitAwaiter WaitWhile(std::function<bool()> pred);
WaitAwaiter NextFrame();
// After the next fixed step's FixedUpdate and physics.
WaitAwaiter WaitFixed();
// At the end of this frame, after LateUpdate and async completions.
WaitAwaiter EndOfFrame();
// Until a started routine has ended.
WaitAwaiter WaitFor(const RoutineHandle& h);
// Until an asynchronous operation is done.
WaitAwaiter WaitFor(const std::shared_ptr<AsyncOperation>& op);

}  // namespace engine
