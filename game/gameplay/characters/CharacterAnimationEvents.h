#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Kvh::Controllers::Playables {
class ActionController;
}
namespace Kvh::Interactions {
class Interactable;
}

namespace Kvh::Animations {

// On a runner's skin model, beside its animator: receives the clips' events
// and passes them on to the runner (its actions, its hit trigger and its
// animation controller).
class CharacterAnimationEvents : public engine::Behaviour {
 public:
  // Delay between the stand-up reporting the run and the runner walking again.
  static constexpr float kFixDelay = 0.5f;

  engine::Ref<Controllers::Playables::ActionController> _actionController;
  engine::Ref<Interactions::Interactable> _interactable;

  // Clip events.
  void StartToRun();
  void Fix();
  void CancelAllActions();
  void AnimationEnd(const std::string& stateName);
  void AnimationStart(const std::string& stateName);

 protected:
  void Awake() override;
  void Start() override;

 private:
  // A model left without a parent (a replaced skin) removes itself.
  engine::Routine RemoveIfOrphaned();
};

}  // namespace Kvh::Animations
