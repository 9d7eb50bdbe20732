/*
 * Keeps the lists of active animators and animations and advances them in the AfterUpdate phase.
 * Components add themselves on activation and must remove themselves on deactivation, since the
 * lists hold raw pointers that Advance turns into references.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct Lists {
  std::vector<Animator*> animators;
  std::vector<Animation*> animations;
};
Lists& L() {
  static Lists l;
  return l;
}

// Runs on each add; the lookup by name keeps the system from being registered twice.
void EnsureRegistered() {
  if (Application::HasSystem("engine.animation")) return;
  Application::AddSystem(FramePhase::AfterUpdate, "engine.animation", [] { AnimationSystem::Advance(); });
  Application::OnShutdown("engine.animation", [] { L() = Lists{}; });
}

template <class T>
void AddTo(std::vector<T*>& v, T* x) {
  EnsureRegistered();
  // A duplicate entry would advance its component twice per frame.
  if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
}
}  // namespace

void AnimationSystem::Add(Animator* a) { AddTo(L().animators, a); }
void AnimationSystem::Remove(Animator* a) { std::erase(L().animators, a); }
void AnimationSystem::Add(Animation* a) { AddTo(L().animations, a); }
void AnimationSystem::Remove(Animation* a) { std::erase(L().animations, a); }

void AnimationSystem::Advance() {
  // Event handlers may create, disable or destroy animated objects: walk a
  // snapshot of references; ones added during the walk start next frame.
  std::vector<Ref<Animator>> animators(L().animators.begin(), L().animators.end());
  for (auto& a : animators) {
    if (!a || !a->isActiveAndEnabled()) continue;
    a->Update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  }
  // Taken after the animators have run, so an Animation that one of their handlers activates
  // already advances in this frame.
  std::vector<Ref<Animation>> animations(L().animations.begin(), L().animations.end());
  for (auto& a : animations)
    if (a && a->isActiveAndEnabled()) a->Advance(Time::deltaTime());
}

}  // namespace engine
