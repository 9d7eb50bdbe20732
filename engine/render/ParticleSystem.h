#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Gradient.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// An effect as state: whether it plays, what it emits and how many particles
// are alive. Particles only have an age here; a front end draws them with
// the start values, the colour over lifetime and the ParticleSystemRenderer's
// material. Simulated once per frame in game time (or unscaled time).
class ParticleSystem : public Component {
 public:
  struct Burst {
    float time = 0.f;
    int count = 10;
  };
  struct MainModule {
    float duration = 5.f;
    bool loop = true;
    float startDelay = 0.f;
    float startLifetime = 5.f;
    float startSpeed = 5.f;
    float startSize = 1.f;
    Color startColor = Color::white();
    float simulationSpeed = 1.f;
    bool playOnAwake = true;
    int maxParticles = 1000;
    bool useUnscaledTime = false;
  } main;
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.f;
    float rateOverDistance = 0.f;  // per world unit the object moves
    std::vector<Burst> bursts;
  } emission;
  struct ColorOverLifetimeModule {
    bool enabled = false;
    Gradient color;
  } colorOverLifetime;

  // Starts (or resumes) playing; children's systems too unless told not to.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  // Removes the living particles.
  void Clear(bool withChildren = true);
  // Adds particles now (up to maxParticles), playing or not.
  void Emit(int count);

  // Playing until stopped and its particles have died.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  int particleCount() const { return static_cast<int>(ages_.size()); }
  // Ages of the living particles, in seconds (what a front end draws them by).
  const std::vector<float>& particleAges() const { return ages_; }
  // Seconds into the current cycle.
  float time() const { return time_; }
  // The colour a particle of this age has, start colour × colour over lifetime.
  Color ParticleColor(float age) const;

  // One frame of simulation.
  void Advance(float dt, float unscaledDt);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  template <class F>
  void ForEach(bool withChildren, F&& fn);
  void Spawn(int count);

  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  float time_ = 0.f;
  float delayLeft_ = 0.f;
  float emitCarry_ = 0.f;
  glm::vec3 lastPosition_{0.f};
  std::vector<float> ages_;
};

}  // namespace engine
