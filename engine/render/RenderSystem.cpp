/*
 * Keeps one list of particle systems and one of trails, and advances them once per frame,
 * particles first. Adding a component also registers the per-frame system and the shutdown cleanup
 * if needed. The lists hold plain pointers and own nothing, so a component has to be removed
 * before it is destroyed.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {
struct Lists {
  std::vector<ParticleSystem*> particles;
  std::vector<TrailRenderer*> trails;
};
Lists& L() {
  static Lists l;
  return l;
}

void EnsureRegistered() {
  if (Application::HasSystem("engine.render")) return;
  Application::AddSystem(FramePhase::AfterUpdate, "engine.render",
                         [] { RenderSystem::Advance(Time::deltaTime(), Time::unscaledDeltaTime()); });
  Application::OnShutdown("engine.render", [] { L() = Lists{}; });
}

template <class T>
void AddTo(std::vector<T*>& v, T* x) {
  EnsureRegistered();
  // A component listed twice would be advanced twice per frame, so a repeated Add changes nothing.
  if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
}
}  // namespace

void RenderSystem::Add(ParticleSystem* p) { AddTo(L().particles, p); }
void RenderSystem::Remove(ParticleSystem* p) { std::erase(L().particles, p); }
void RenderSystem::Add(TrailRenderer* t) { AddTo(L().trails, t); }
void RenderSystem::Remove(TrailRenderer* t) { std::erase(L().trails, t); }

void RenderSystem::Advance(float dt, float unscaledDt) {
  // Walk snapshots: nothing here adds or removes, but stay safe if a front
  // end hooks in later.
  std::vector<Ref<ParticleSystem>> ps(L().particles.begin(), L().particles.end());
  for (auto& p : ps)
    if (p) p->Advance(dt, unscaledDt);
  // Taken after the particle pass, so it includes changes that pass made to the trail list.
  std::vector<Ref<TrailRenderer>> ts(L().trails.begin(), L().trails.end());
  for (auto& t : ts)
    if (t) t->Advance(dt);
}

}  // namespace engine
