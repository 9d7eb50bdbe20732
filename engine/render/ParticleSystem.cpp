/*
 * Runs particle effects as a small state machine over playing_, emitting_ and paused_, with one
 * age stored per living particle. Play, Stop, Pause and Clear change the flags on one system or on
 * its children's too. Advance then ages particles, emits new ones and ends the effect once it has
 * stopped emitting and no particle is left.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& fn) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  for (auto* p : GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    // Resuming returns before the resets below, so cycle time, remaining delay and carried
    // emission go on where they stopped.
    if (p.paused_) {
      p.paused_ = false;
      return;
    }
    // Calling Play on an emitting system does not restart it. One that has stopped but still has
    // living particles starts a new cycle and keeps them.
    if (p.playing_ && p.emitting_) return;
    p.playing_ = true;
    p.emitting_ = true;
    p.time_ = 0.f;
    p.emitCarry_ = 0.f;
    p.delayLeft_ = p.main.startDelay;
    p.lastPosition_ = p.transform()->position();
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& p) {
    p.emitting_ = false;
    p.paused_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.ages_.clear();
    // With particles left, playing_ stays true so that Advance can age them out and clear it
    // later.
    if (p.ages_.empty()) p.playing_ = false;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    if (p.playing_) p.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    p.ages_.clear();
    if (!p.emitting_) p.playing_ = false;
  });
}

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Spawn(int count) {
  const int room = std::max(0, main.maxParticles - particleCount());
  // With 990 alive and a maximum of 1000, a count of 25 adds 10. A negative count adds none.
  ages_.insert(ages_.end(), static_cast<size_t>(std::clamp(count, 0, room)), 0.f);
}

Color ParticleSystem::ParticleColor(float age) const {
  Color c = main.startColor;
  // The lifetime check prevents a division by zero. At age 2.5 of 5 the gradient is read at 0.5.
  if (colorOverLifetime.enabled && main.startLifetime > 0)
    c = c * colorOverLifetime.color.Evaluate(age / main.startLifetime);
  return c;
}

void ParticleSystem::Advance(float dt, float unscaledDt) {
  if (!playing_ || paused_) return;
  dt = (main.useUnscaledTime ? unscaledDt : dt) * main.simulationSpeed;
  if (dt <= 0) return;

  // Ageing comes before spawning, so new particles start at age 0 and expired ones have already
  // made room under maxParticles.
  for (float& a : ages_) a += dt;
  std::erase_if(ages_, [this](float a) { return a >= main.startLifetime; });

  const glm::vec3 here = transform()->position();
  const float moved = glm::distance(here, lastPosition_);
  // Updated during the start delay too, so distance covered in earlier delay frames is not emitted
  // later.
  lastPosition_ = here;

  if (emitting_) {
    float step = dt;
    if (delayLeft_ > 0) {
      // A delay that ends within a frame uses only its share: 0.01 left of a 0.03 step leaves 0.02
      // for emission.
      const float used = std::min(delayLeft_, step);
      delayLeft_ -= used;
      step -= used;
    }
    if (step > 0) {
      const float before = time_;
      time_ += step;
      if (emission.enabled) {
        emitCarry_ += emission.rateOverTime * step + emission.rateOverDistance * moved;
        // The interval includes its start and excludes its end, so a burst on the border of two
        // steps fires only in the second.
        for (auto& b : emission.bursts)
          if (b.time >= before && b.time < time_) emitCarry_ += static_cast<float>(b.count);
      }
      // The fraction is carried over: at 10 per second and steps of 0.016, each adds 0.16, so the
      // seventh reaches 1.12, spawns one and keeps 0.12.
      const int whole = static_cast<int>(std::floor(emitCarry_));
      emitCarry_ -= static_cast<float>(whole);
      Spawn(whole);
      // Looping keeps the overshoot: 5.02 of 5 becomes 0.02. A duration of 0 ends emission after
      // one step, even with loop set.
      if (time_ >= main.duration) {
        if (main.loop && main.duration > 0)
          time_ = std::fmod(time_, main.duration);
        else
          emitting_ = false;
      }
    }
  }
  if (!emitting_ && ages_.empty()) playing_ = false;
}

void ParticleSystem::OnActivate() {
  RenderSystem::Add(this);
  // Children are left out because each system handles its own activation and playOnAwake.
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDeactivate() {
  RenderSystem::Remove(this);
  // An effect switched off with its object ends; it plays again on awake.
  ages_.clear();
  playing_ = emitting_ = paused_ = false;
}

}  // namespace engine
