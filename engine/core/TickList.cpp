#include "engine/core/TickList.h"

#include "engine/core/Behaviour.h"

namespace engine {
namespace {
std::vector<Behaviour*> ticking;
std::vector<Ref<Behaviour>> pendingStart;
int passDepth = 0;
bool holes = false;
}  // namespace

void TickList::Add(Behaviour* b) {
  if (b->tickSlot_ >= 0) return;
  b->tickSlot_ = static_cast<int>(ticking.size());
  ticking.push_back(b);
}

void TickList::Remove(Behaviour* b) {
  if (b->tickSlot_ < 0) return;
  ticking[b->tickSlot_] = nullptr;
  b->tickSlot_ = -1;
  holes = true;
  if (passDepth == 0) Compact();
}

void TickList::QueueStart(Behaviour* b) {
  if (b->started_ || b->startQueued_) return;
  b->startQueued_ = true;
  pendingStart.emplace_back(b);
}

void TickList::RunStarts() {
  // Start hooks may activate more behaviours; those start in this same call.
  while (!pendingStart.empty()) {
    auto batch = std::move(pendingStart);
    pendingStart.clear();
    for (auto& ref : batch) {
      Behaviour* b = ref.get();
      if (!b) continue;
      b->startQueued_ = false;
      if (b->started_ || !b->isActiveAndEnabled()) continue;
      b->started_ = true;
      SafeCall(b, "Start", [b] { b->Start(); });
    }
  }
}

void TickList::RunPass(Pass pass) {
  ++passDepth;
  const size_t n = ticking.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = ticking[i];
    if (!b || !b->started_) continue;
    switch (pass) {
      case Pass::Fixed: SafeCall(b, "FixedUpdate", [b] { b->FixedUpdate(); }); break;
      case Pass::Update: SafeCall(b, "Update", [b] { b->Update(); }); break;
      case Pass::Late: SafeCall(b, "LateUpdate", [b] { b->LateUpdate(); }); break;
    }
  }
  if (--passDepth == 0 && holes) Compact();
}

void TickList::RunFixedUpdate() { RunPass(Pass::Fixed); }
void TickList::RunUpdate() { RunPass(Pass::Update); }
void TickList::RunLateUpdate() { RunPass(Pass::Late); }

void TickList::Compact() {
  size_t w = 0;
  for (size_t r = 0; r < ticking.size(); ++r) {
    if (!ticking[r]) continue;
    ticking[w] = ticking[r];
    ticking[w]->tickSlot_ = static_cast<int>(w);
    ++w;
  }
  ticking.resize(w);
  holes = false;
}

size_t TickList::Count() {
  size_t n = 0;
  for (auto* b : ticking)
    if (b) ++n;
  return n;
}

void TickList::Clear() {
  for (auto* b : ticking)
    if (b) b->tickSlot_ = -1;
  ticking.clear();
  pendingStart.clear();
  holes = false;
}

}  // namespace engine
