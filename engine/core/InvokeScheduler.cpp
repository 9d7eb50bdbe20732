/*
 * Holds delayed calls in one list shared by the whole program. Add appends, Run fires what is due
 * and Cancel only marks entries, so a callback may cancel during a pass without shifting the
 * indices Run is using. Marked entries and those whose owner is gone are erased at the end of Run.
 */
#include "engine/core/InvokeScheduler.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// owner tells whether the object still exists; key is its plain address, used only for comparison.
struct Entry {
  Ref<Behaviour> owner;
  const Behaviour* key;
  std::string name;
  double due;
  float interval;  // < 0: once
  std::function<void()> fn;
  bool cancelled = false;
};
std::vector<Entry> entries;
}  // namespace

void InvokeScheduler::Add(Behaviour* owner, const std::string& name, float delay, float interval,
                          std::function<void()> fn) {
  entries.push_back({Ref<Behaviour>(owner), owner, name, Time::timeAsDouble() + delay, interval, std::move(fn)});
}

void InvokeScheduler::Cancel(const Behaviour* owner, const std::string* name) {
  for (auto& e : entries)
    if (e.key == owner && (!name || e.name == *name)) e.cancelled = true;
}

bool InvokeScheduler::IsInvoking(const Behaviour* owner, const std::string* name) {
  for (auto& e : entries)
    if (!e.cancelled && e.key == owner && e.owner && (!name || e.name == *name)) return true;
  return false;
}

void InvokeScheduler::Run() {
  const size_t n = entries.size();
  const double now = Time::timeAsDouble();
  for (size_t i = 0; i < n; ++i) {
    if (entries[i].cancelled || !entries[i].owner || entries[i].due > now) continue;
    // Copy out: the call may schedule more and grow the list.
    auto fn = entries[i].fn;
    Behaviour* owner = entries[i].owner.get();
    // The entry is updated before the call, so inside its own callback a one-shot no longer counts
    // as pending.
    if (entries[i].interval < 0) {
      entries[i].cancelled = true;
    } else {
      // A repeat interval of 0 fires once per frame.
      entries[i].due = entries[i].interval > 0 ? entries[i].due + entries[i].interval : now;
      // Missed repeats are dropped: due 1.0, interval 0.5 and now 2.2 gives 1.5, which is past, so
      // the next is 2.7.
      if (entries[i].due < now) entries[i].due = now + entries[i].interval;
    }
    SafeCall(owner, "Invoke", fn);
  }
  std::erase_if(entries, [](const Entry& e) { return e.cancelled || !e.owner; });
}

void InvokeScheduler::Clear() { entries.clear(); }

}  // namespace engine
