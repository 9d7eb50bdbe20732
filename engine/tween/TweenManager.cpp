/*
 * Keeps the root tweens in a list and advances them once per frame from a system registered on the
 * first Add. Tweens added while Update walks that list wait in a second one and join it
 * afterwards. Lookups by target scan both lists and pass over tweens that are killed or nested in
 * a sequence, which stay listed until Update erases them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
constexpr const char* kSystem = "engine.tween";

struct ManagerState {
  std::vector<std::shared_ptr<detail::TweenCore>> active;
  std::vector<std::shared_ptr<detail::TweenCore>> added;  // made during Update
  bool updating = false;
  uint32_t seeds = 0;
};

ManagerState& S() {
  static ManagerState s;
  return s;
}
}  // namespace

void TweenManager::EnsureSystem() {
  if (Application::HasSystem(kSystem)) return;
  Application::AddSystem(FramePhase::AfterUpdate, kSystem, [] { Update(); });
  Application::OnShutdown(kSystem, [] { Reset(); });
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
  EnsureSystem();
  auto& s = S();
  (s.updating ? s.added : s.active).push_back(std::move(tween));
}

void TweenManager::Update() {
  auto& s = S();
  s.updating = true;
  const float scaled = Time::deltaTime();
  const float real = Time::unscaledDeltaTime();
  for (size_t i = 0; i < s.active.size(); ++i) {
    // The shared copy keeps the tween alive through Advance even if a callback empties the list
    // through Reset.
    auto tween = s.active[i];
    tween->Advance(tween->unscaled ? real : scaled);
  }
  s.updating = false;
  // Erasing waits until the walk is over, so indexes stay valid. A finished tween with auto-kill
  // off is not killed and therefore stays listed.
  std::erase_if(s.active, [](const auto& t) { return t->killed() || t->sequenced(); });
  for (auto& t : s.added) s.active.push_back(std::move(t));
  s.added.clear();
}

template <class Fn>
int TweenManager::ForTarget(const void* target, Fn fn) {
  // Tweens without a target have a null key, so a null argument would otherwise match all of them.
  if (!target) return 0;
  // A snapshot: a callback run by `fn` may add or kill tweens.
  std::vector<std::shared_ptr<detail::TweenCore>> hits;
  for (auto* list : {&S().active, &S().added})
    for (auto& t : *list)
      if (!t->killed() && !t->sequenced() && t->targetKey() == target && t->TargetAlive()) hits.push_back(t);
  int n = 0;
  // Killed is tested again because an earlier hit's callback may have killed this one. Only hits
  // for which fn returns true are counted.
  for (auto& t : hits)
    if (!t->killed() && fn(*t)) ++n;
  return n;
}

int TweenManager::Kill(const void* target, bool complete) {
  return ForTarget(target, [complete](detail::TweenCore& t) {
    t.Kill(complete);
    return true;
  });
}

int TweenManager::Complete(const void* target) {
  return ForTarget(target, [](detail::TweenCore& t) {
    if (t.complete()) return false;
    t.CompleteNow();
    if (t.autoKill) t.Kill(false);
    return true;
  });
}

int TweenManager::Pause(const void* target) {
  return ForTarget(target, [](detail::TweenCore& t) {
    if (!t.playing()) return false;
    t.SetPlaying(false);
    return true;
  });
}

int TweenManager::Play(const void* target) {
  return ForTarget(target, [](detail::TweenCore& t) {
    if (t.playing()) return false;
    t.SetPlaying(true);
    return true;
  });
}

// The lambda returns false throughout, since the answer travels in found and the count is ignored.
bool TweenManager::IsTweening(const void* target, bool alsoPaused) {
  bool found = false;
  ForTarget(target, [&](detail::TweenCore& t) {
    if (!t.complete() && (alsoPaused || t.playing())) found = true;
    return false;
  });
  return found;
}

int TweenManager::KillAll(bool complete) {
  std::vector<std::shared_ptr<detail::TweenCore>> all = S().active;
  all.insert(all.end(), S().added.begin(), S().added.end());
  int n = 0;
  for (auto& t : all) {
    if (t->killed() || t->sequenced()) continue;
    t->Kill(complete);
    ++n;
  }
  return n;
}

int TweenManager::ActiveCount() {
  int n = 0;
  for (auto* list : {&S().active, &S().added})
    for (auto& t : *list)
      if (!t->killed() && !t->sequenced() && !t->complete()) ++n;
  return n;
}

// Multiplying by an odd constant modulo 2^32 gives a different seed for each counter value until
// the counter wraps.
uint32_t TweenManager::NextSeed() { return 0x9E3779B9u * ++S().seeds; }

void TweenManager::Reset() {
  auto& s = S();
  auto all = std::move(s.active);
  all.insert(all.end(), s.added.begin(), s.added.end());
  // State is replaced before the kills, so code reached while captured callbacks are released
  // finds empty lists. This also puts the seed counter back to 0.
  s = ManagerState{};
  for (auto& t : all) t->KillSilently();
}

}  // namespace engine
