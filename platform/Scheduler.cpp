#include "platform/Scheduler.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Time.h"
#include "platform/Support.h"

namespace platform {
namespace {
struct Entry {
  uint64_t seq;
  int dueFrame;
  double dueRealtime;  // < 0: frames only
  std::function<void()> fn;
};

struct SchedulerState {
  std::vector<Entry> entries;
  uint64_t nextSeq = 1;
};

SchedulerState& State() {
  static SchedulerState s;
  return s;
}

// Real time is summed frame deltas; allow for the rounding of that sum.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void Scheduler::AfterFrames(int frames, std::function<void()> fn) {
  detail::EnsureHooked();
  auto& s = State();
  s.entries.push_back({s.nextSeq++, engine::Time::frameCount() + std::max(0, frames), -1.0, std::move(fn)});
}

void Scheduler::AfterRealtime(double seconds, std::function<void()> fn) {
  detail::EnsureHooked();
  auto& s = State();
  s.entries.push_back({s.nextSeq++, engine::Time::frameCount() + 1,
                       engine::Time::unscaledTimeAsDouble() + std::max(0.0, seconds), std::move(fn)});
}

void Scheduler::Run() {
  auto& s = State();
  const int frame = engine::Time::frameCount();
  const double now = engine::Time::unscaledTimeAsDouble();
  const uint64_t lastSeq = s.nextSeq;  // added during this pass: next frame
  std::vector<Entry> due;
  std::erase_if(s.entries, [&](Entry& e) {
    if (e.seq >= lastSeq || e.dueFrame > frame) return false;
    if (e.dueRealtime >= 0 && e.dueRealtime > now + kTimeSlack) return false;
    due.push_back(std::move(e));
    return true;
  });
  std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) { return a.seq < b.seq; });
  for (auto& e : due) {
    detail::CallSafely("platform callback", e.fn);
    // A callback may have reset the platform; what was due is then moot.
    if (State().nextSeq < lastSeq) break;
  }
}

void Scheduler::Clear() { State() = SchedulerState{}; }

std::size_t Scheduler::Pending() { return State().entries.size(); }

}  // namespace platform
