#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

// A tab of the no-ads screen: its image shows whether it is the open one.
class PanelButton : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> buttonImage;
  std::shared_ptr<engine::Sprite> usedSprite, unusedSprite;
  engine::Ref<engine::Text> tabText;
  std::string chineseString;

  void SetUsed();
  void SetUnused();
};
