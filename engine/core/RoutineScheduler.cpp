/*
 * Keeps the started coroutines in one list and resumes those whose wait has ended each time Resume
 * is called for a phase. Start resumes a new routine at once, and later steps pass through Ready
 * and then Run. Run hands a finished routine to Finish, which logs its exception and destroys the
 * frame. Stop only flags the entry and frees a suspended frame; the sweep at the end of Resume
 * drops it from the list.
 */
#include "engine/core/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
std::vector<std::shared_ptr<detail::RoutineState>> routines;
detail::RoutineState* current = nullptr;

bool Ready(const detail::RoutineState& s, RoutinePhase phase) {
  const auto& w = s.wait;
  if (phase == RoutinePhase::Fixed) return w.kind == WaitKind::Fixed;
  if (phase == RoutinePhase::EndOfFrame)
    return w.kind == WaitKind::EndOfFrame && !(s.suspendFrame == Time::frameCount() && s.running);
  if (w.kind == WaitKind::Fixed || w.kind == WaitKind::EndOfFrame) return false;
  // Every other wait lasts at least until the next frame.
  if (Time::frameCount() <= s.suspendFrame) return false;
  switch (w.kind) {
    case WaitKind::None:
    case WaitKind::NextFrame: return true;
    // The target is a point on the clock, not a length: with a target of 12.5 the routine stays
    // suspended at 12.4 and resumes at the first check at 12.5 or later.
    case WaitKind::Seconds: return Time::timeAsDouble() >= w.target;
    case WaitKind::Realtime: return Time::unscaledTimeAsDouble() >= w.target;
    // An empty predicate counts as over for both Until and While, so it cannot hold a routine
    // forever.
    case WaitKind::Until: return !w.pred || w.pred();
    case WaitKind::While: return !w.pred || !w.pred();
    default: return false;
  }
}
}  // namespace

namespace detail {
RoutineState* CurrentRoutine() { return current; }
RoutineState::~RoutineState() {
  if (top) top.destroy();
}
}  // namespace detail

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine r) {
  if (!r.valid()) return {};
  auto s = std::make_shared<detail::RoutineState>();
  s->owner = owner;
  // The raw address stays after the owner reference has gone null, so StopAll can still match the
  // routine by it.
  s->ownerKey = owner;
  s->top = r.release();
  s->current = s->top;
  s->top.promise().state = s.get();
  routines.push_back(s);
  Run(s);
  return RoutineHandle(s);
}

void RoutineScheduler::Run(const std::shared_ptr<detail::RoutineState>& s) {
  if (s->stopped || s->done) return;
  // A routine may start another from its own body, so the outer one is put back afterwards: A
  // starting B makes current go A, B, A.
  auto* prev = current;
  current = s.get();
  s->running = true;
  s->wait = {};
  s->current.resume();
  s->running = false;
  current = prev;
  if (s->done) Finish(*s);
  if (s->stopped && s->top) {
    s->top.destroy();
    s->top = {};
  }
}

void RoutineScheduler::Finish(detail::RoutineState& s) {
  if (s.top && s.top.promise().exception) {
    std::string who = s.owner ? s.owner->name() : std::string("<destroyed>");
    try {
      std::rethrow_exception(s.top.promise().exception);
    } catch (const std::exception& e) {
      Log::Error("Exception in routine of " + who + ": " + e.what());
    } catch (...) {
      Log::Error("Exception in routine of " + who);
    }
  }
  if (s.top) {
    s.top.destroy();
    s.top = {};
  }
}

void RoutineScheduler::Stop(const RoutineHandle& h) {
  auto s = h.state().lock();
  if (!s || s->done || s->stopped) return;
  s->stopped = true;
  // A routine that stops itself ends at its next wait, when Run returns.
  if (!s->running && s->top) {
    s->top.destroy();
    s->top = {};
  }
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
  for (size_t i = 0; i < routines.size(); ++i) {
    auto s = routines[i];
    if (s->ownerKey == owner) Stop(RoutineHandle(s));
  }
}

void RoutineScheduler::Resume(RoutinePhase phase) {
  const size_t n = routines.size();
  for (size_t i = 0; i < n && i < routines.size(); ++i) {
    // This copy keeps the state alive during Run, even if the routine starts others and the vector
    // reallocates, or calls Clear.
    auto s = routines[i];
    if (s->done || s->stopped) continue;
    if (!s->owner) {
      s->stopped = true;
      continue;
    }
    if (Ready(*s, phase)) Run(s);
  }
  std::erase_if(routines, [](const std::shared_ptr<detail::RoutineState>& s) {
    if (!(s->done || s->stopped) || s->running) return false;
    if (s->top) {
      s->top.destroy();
      s->top = {};
    }
    return true;
  });
}

size_t RoutineScheduler::Count() {
  size_t n = 0;
  for (auto& s : routines)
    if (!s->done && !s->stopped) ++n;
  return n;
}

void RoutineScheduler::Clear() {
  for (auto& s : routines) s->stopped = true;
  // The list is emptied before any frame is destroyed, so destructors of coroutine locals that
  // call the scheduler do not change the vector being walked.
  auto old = std::move(routines);
  routines.clear();
  for (auto& s : old)
    if (s->top && !s->running) {
      s->top.destroy();
      s->top = {};
    }
}

}  // namespace engine
