#pragma once

namespace engine {

class ParticleSystem;
class TrailRenderer;

// Advances the render state that moves on its own (particle systems, trail
// points) once per frame, after Update. Registered when the first such
// component becomes active; lists are cleared on shutdown.
class RenderSystem {
 public:
  static void Add(ParticleSystem* p);
  static void Remove(ParticleSystem* p);
  static void Add(TrailRenderer* t);
  static void Remove(TrailRenderer* t);
  // One frame of simulation with the given scaled and unscaled deltas.
  static void Advance(float dt, float unscaledDt);
};

}  // namespace engine
