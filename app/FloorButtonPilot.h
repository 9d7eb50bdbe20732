#pragma once
#include <set>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class PushableButton;

namespace app {

// Walks the autoplay's player onto the floor buttons it passes, as a player
// who wants the boost would: a button close by on the player's floor becomes
// the brain's next target, once per button. The setting
// "autoplay.floorButtons" picks: "press" (the default) or "ignore".
class FloorButtonPilot : public engine::Behaviour {
 public:
  // How near (on the floor plane) a button must be to be walked to.
  static constexpr float kReach = 14.f;
  // Height difference within which a button counts as on the same floor.
  static constexpr float kSameFloor = 1.5f;
  static constexpr float kLookInterval = 0.5f;

  static bool Enabled();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::GameObject> target_;
  std::set<const PushableButton*> visited_;
  float nextLook_ = 0.f;
};

}  // namespace app
