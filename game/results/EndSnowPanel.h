#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The offer of the next rolling theme, one step per five saved levels; its
// claim starts a snow race in that theme.
class EndSnowPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> spriteRenderer;
  engine::Ref<engine::Text> tmp;
  // One name per rolling theme.
  std::vector<std::string> messages;
  int index = 0;

  // The theme offered at a saved level; -1 when there are no themes.
  static int ThemeAt(int level, int themeCount);

  void ButtonClick();
  void AfterRv();
  void UpdateValues();

 protected:
  void Start() override;
  void Update() override;

 private:
  bool claimed_ = false;
};
