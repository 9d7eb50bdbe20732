#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// A punch-and-wobble entrance for a text, played each time it is shown: the
// text swells and shrinks once while it wobbles around z.
class UISpinAnimation : public engine::Behaviour {
 public:
  float spinAngle = 10.f;
  float spinSpeed = 10.f;
  int fullSpinAmount = 10;
  float punchScaleFactor = 1.5f;
  float punchScaleDuration = 0.5f;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::RectTransform> rectTransform;

 protected:
  void Awake() override;
  void OnEnable() override;
};
