#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

// A scale-and-colour wave that travels along the characters of a text, for
// as long as the text is shown.
class UITextColorAnimation : public engine::Behaviour {
 public:
  float charScale = 1.25f;
  float oscilationDuration = 0.25f;
  float colorOscilationDuration = 0.25f;
  engine::Color tweenColor{1.f, 1.f, 1.f, 1.f};
  engine::Ref<engine::Text> tmpText;

  // Where character i of n starts in the wave, in seconds.
  static float TimePosition(int i, int n);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
