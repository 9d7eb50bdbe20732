#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The normal panel's win or loss look, set each time the panel is shown
// from the result the end canvas stored.
class NormalLevelEnd : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> themeMap;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> rewardLevelText;
  std::vector<engine::Ref<engine::GameObject>> winObjects;
  std::vector<engine::Ref<engine::GameObject>> lossObjects;
  engine::Ref<engine::Image> rotatingSun;
  engine::Color winColor = engine::Color::white();
  engine::Color failColor = engine::Color::white();

 protected:
  void OnEnable() override;
};
