#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace Kvh::Entity::Ads {

class ChestUnlocker;

// Places the level's key: on the middle level of each theme, not on a
// replayed level, not again on a level whose key was taken, and only while
// fewer than three keys are held. The key goes ahead of the player's start
// when the race begins, 2.2 units up.
class KeyHandler : public engine::Behaviour {
 public:
  static constexpr float kKeyHeight = 2.2f;
  // How far ahead of the player's start the key floats.
  float distanceAhead = 8.f;
  engine::Template keyTemplate;

  // Whether this level offers a key (read afresh).
  static bool KeyDue();
  // The placed key, if any.
  ChestUnlocker* key() const { return key_.get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Place();
  void KeyTook();

  engine::Ref<ChestUnlocker> key_;
  bool placed_ = false;
};

}  // namespace Kvh::Entity::Ads
