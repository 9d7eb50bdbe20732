#pragma once

namespace engine {

class Animation;
class Animator;

// Advances active animators and legacy animations once per frame, after
// Update. Registered when the first one becomes active.
class AnimationSystem {
 public:
  static void Add(Animator* a);
  static void Remove(Animator* a);
  static void Add(Animation* a);
  static void Remove(Animation* a);
  static void Advance();
};

}  // namespace engine
