#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class SkinProgressAdManager;

// The skin progress screen's action button: one more step first, then the
// claim once the target is full.
class UISkinProgressButton : public engine::Behaviour {
 public:
  bool isAdd20 = true;
  bool isClaim = false;
  engine::Ref<SkinProgressAdManager> skinProgressAdManager;
  engine::Ref<engine::Text> tmpText;
  engine::Ref<engine::Text> claimText;

  void OnButtonPressed();
  void SetClaim();
};
