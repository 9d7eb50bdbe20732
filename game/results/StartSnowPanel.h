#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The start screen's way to the theme choice, only in the rolling variant 3.
class StartSnowPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> button;
  engine::Ref<engine::GameObject> panel;

  void OpenPanel();
  void ClosePanel();

 protected:
  void Start() override;

 private:
  void Show(bool on);
};
