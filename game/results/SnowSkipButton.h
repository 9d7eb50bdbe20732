#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class LocalizeStringEvent;
class Text;
}  // namespace engine

// "PLAY AGAIN" after a snow race: the same snow race once more, for a video
// when the snow choices cost one. Inert outside a snow level.
class SnowSkipButton : public engine::Behaviour {
 public:
  static constexpr const char* kVideo = "Play_Again_Snow";

  engine::Ref<engine::Text> tmp;
  engine::Ref<engine::LocalizeStringEvent> local;
  engine::Ref<engine::GameObject> rvShower;
  bool rvActive = false;

  void LoadSnow();

 protected:
  void Start() override;

 private:
  void Again();
  bool pressed_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
