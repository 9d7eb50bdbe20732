/*
 * Keeps one array of entries per tick pass and calls the matching hook on each started behaviour.
 * Add gives a behaviour a slot in every pass its hook mask names, and Remove blanks those slots so
 * that a running pass keeps its indices. QueueStart and RunStarts handle the Start hook, and an
 * entry is skipped by the passes until MarkStarted has flagged it.
 */
#include "engine/core/TickList.h"

#include "engine/core/Behaviour.h"

namespace engine {
namespace {
// Indexed by Pass, so the order must match that enum.
constexpr hooks::Mask kPassHook[] = {hooks::kFixedUpdate, hooks::kUpdate, hooks::kLateUpdate};
std::vector<Ref<Behaviour>> pendingStart;
size_t count = 0;
// Clear starts a new generation; behaviours of an older one are off the list.
unsigned generation = 1;
int passDepth = 0;
}  // namespace

TickList::List TickList::lists_[TickList::kPasses];

void TickList::Add(Behaviour* b) {
  if (b->ticking_ && b->tickGeneration_ == generation) return;
  b->ticking_ = true;
  b->tickGeneration_ = generation;
  for (int& slot : b->tickSlot_) slot = -1;
  ++count;
  const hooks::Mask mask = b->hookMask();
  for (int p = 0; p < kPasses; ++p) {
    if (!(mask & kPassHook[p])) continue;
    auto& entries = lists_[p].entries;
    // The slot lets Remove find the entry without a search; -1 means the behaviour is not in that
    // pass.
    b->tickSlot_[p] = static_cast<int>(entries.size());
    entries.push_back({b, b->started_});
  }
}

void TickList::Remove(Behaviour* b) {
  // After Clear the stored slots refer to entries that are gone, so only the flag is dropped.
  if (!b->ticking_ || b->tickGeneration_ != generation) {
    b->ticking_ = false;
    return;
  }
  b->ticking_ = false;
  --count;
  for (int p = 0; p < kPasses; ++p) {
    int& slot = b->tickSlot_[p];
    if (slot < 0) continue;
    lists_[p].entries[static_cast<size_t>(slot)].behaviour = nullptr;
    ++lists_[p].holes;
    slot = -1;
  }
}

void TickList::QueueStart(Behaviour* b) {
  if (b->started_ || b->startQueued_) return;
  b->startQueued_ = true;
  pendingStart.emplace_back(b);
}

void TickList::MarkStarted(Behaviour* b) {
  b->started_ = true;
  if (!b->ticking_ || b->tickGeneration_ != generation) return;
  for (int p = 0; p < kPasses; ++p)
    if (b->tickSlot_[p] >= 0) lists_[p].entries[static_cast<size_t>(b->tickSlot_[p])].started = true;
}

void TickList::RunStarts() {
  // Start hooks may activate more behaviours; those start in this same call.
  while (!pendingStart.empty()) {
    // The batch is moved out first because a Start hook may queue more behaviours, which would
    // otherwise grow the vector during the loop.
    auto batch = std::move(pendingStart);
    pendingStart.clear();
    for (auto& ref : batch) {
      Behaviour* b = ref.get();
      if (!b) continue;
      b->startQueued_ = false;
      // A behaviour that is inactive by now leaves the queue without starting; with startQueued_
      // cleared it can be queued again later.
      if (b->started_ || !b->isActiveAndEnabled()) continue;
      // Marked before the hook runs, so a QueueStart from inside Start is ignored.
      MarkStarted(b);
      SafeCall(b, "Start", [b] { b->Start(); });
    }
  }
}

template <TickList::Pass P>
void TickList::RunPass() {
  List& list = lists_[P];
  // Only the outermost pass may compact: moving entries under a pass that is still walking would
  // make it skip or repeat some.
  if (passDepth == 0 && list.holes) Compact(list, P);
  ++passDepth;
  // Entries added during the pass wait for the next one; the vector may grow,
  // so it is read by index.
  const size_t n = list.entries.size();
  for (size_t i = 0; i < n; ++i) {
    // Copied rather than referenced, as a hook that adds behaviours can reallocate the vector.
    const Entry e = list.entries[i];
    if (!e.behaviour || !e.started) continue;
    Behaviour* b = e.behaviour;
    if constexpr (P == kFixed)
      SafeCall(b, "FixedUpdate", [b] { b->FixedUpdate(); });
    else if constexpr (P == kUpdate)
      SafeCall(b, "Update", [b] { b->Update(); });
    else
      SafeCall(b, "LateUpdate", [b] { b->LateUpdate(); });
  }
  --passDepth;
}

void TickList::RunFixedUpdate() { RunPass<kFixed>(); }
void TickList::RunUpdate() { RunPass<kUpdate>(); }
void TickList::RunLateUpdate() { RunPass<kLate>(); }

void TickList::Compact(List& list, Pass pass) {
  size_t w = 0;
  for (size_t r = 0; r < list.entries.size(); ++r) {
    const Entry e = list.entries[r];
    if (!e.behaviour) continue;
    // Closes holes in place, keeps the order and updates each moved slot: A, hole, C becomes A, C,
    // and C's slot goes from 2 to 1.
    e.behaviour->tickSlot_[pass] = static_cast<int>(w);
    list.entries[w++] = e;
  }
  list.entries.resize(w);
  list.holes = 0;
}

size_t TickList::Count() { return count; }

void TickList::Clear() {
  for (auto& list : lists_) {
    list.entries.clear();
    list.holes = 0;
  }
  // Retires every behaviour at once without visiting it: one added in generation 1 no longer
  // matches generation 2, so Add accepts it again even though its ticking_ flag is still set.
  ++generation;
  count = 0;
  pendingStart.clear();
}

}  // namespace engine
