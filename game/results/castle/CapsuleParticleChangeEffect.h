#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

// The effect of a newly chosen capsule: copies of its character particle
// glide in toward the holder's centre, then go.
class CapsuleParticleChangeEffect : public engine::Behaviour {
 public:
  int particleIndex = 0;
  float lerpSpeed = 0.1f;
  bool canPlay = false;
  engine::Template particle;
  engine::Ref<engine::Transform> ParticleHolder;
  std::vector<engine::Ref<engine::GameObject>> ParticlesHolder;
  std::vector<engine::Ref<engine::ParticleSystem>> Particles;
  glm::vec3 startPosition{0.f};

  void Spawn();
  void Play();
  void Stop();

 protected:
  void Start() override;
  void Update() override;

 private:
  void Clear();
};
