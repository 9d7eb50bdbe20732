#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace Kvh::Actions::Movement {

// The swipe hint: hidden until the race starts, then shown with its
// animation; the animation's last event removes it.
class TutorialSwipe : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> anim;

  // Called by the event at the end of the hint's animation.
  void OnAnimEnd();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Show();
};

}  // namespace Kvh::Actions::Movement
