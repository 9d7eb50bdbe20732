/*
 * Links nested coroutines into a chain and turns each kind of wait into a request stored on the
 * running routine's state. Awaiting a child makes it current, and its end hands control back to
 * the parent; the outermost routine's end marks the state done.
 */
#include "engine/core/Routine.h"

#include <stdexcept>

#include "engine/core/AsyncOperation.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    if (p.state) p.state->current = p.continuation;
    return p.continuation;
  }
  if (p.state) p.state->done = true;
  // With no parent to resume, control returns to whoever resumed the routine.
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(std::coroutine_handle<> parent) noexcept {
  auto* s = detail::CurrentRoutine();
  child.promise().continuation = parent;
  child.promise().state = s;
  if (s) s->current = child;
  return child;
}

void Routine::NestedAwaiter::await_resume() {
  // An exception that ended the child surfaces in the parent, at its co_await.
  if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

bool RoutineHandle::running() const {
  auto s = s_.lock();
  return s && !s->done && !s->stopped;
}

namespace detail {

void SuspendCurrent(WaitRequest req) {
  auto* s = CurrentRoutine();
  if (!s) throw std::logic_error("a routine wait was awaited outside a started routine");
  s->wait = std::move(req);
  s->suspendFrame = Time::frameCount();
}

}  // namespace detail

WaitAwaiter Wait(float seconds) {
  // The target is an absolute time: Wait(2) called at 10 stores 12.
  return {{WaitKind::Seconds, Time::timeAsDouble() + seconds, {}}};
}
WaitAwaiter WaitRealtime(float seconds) {
  return {{WaitKind::Realtime, Time::unscaledTimeAsDouble() + seconds, {}}};
}
WaitAwaiter WaitUntil(std::function<bool()> pred) { return {{WaitKind::Until, 0, std::move(pred)}}; }
WaitAwaiter WaitWhile(std::function<bool()> pred) { return {{WaitKind::While, 0, std::move(pred)}}; }
WaitAwaiter NextFrame() { return {{WaitKind::NextFrame, 0, {}}}; }
WaitAwaiter WaitFixed() { return {{WaitKind::Fixed, 0, {}}}; }
WaitAwaiter EndOfFrame() { return {{WaitKind::EndOfFrame, 0, {}}}; }

WaitAwaiter WaitFor(const RoutineHandle& h) {
  // Holds the state weakly, so waiting doesn't keep it alive; an expired state counts as ended.
  auto weak = h.state();
  return WaitUntil([weak] { return !RoutineHandle(weak).running(); });
}

WaitAwaiter WaitFor(const std::shared_ptr<AsyncOperation>& op) {
  // The captured pointer keeps the operation alive while waiting; a null one counts as done.
  return WaitUntil([op] { return !op || op->isDone(); });
}

}  // namespace engine
