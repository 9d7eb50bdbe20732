/*
 * Starts two endless tweens per character, one for scale and one for colour, and offsets their
 * start times to form a wave. The tweens live from OnEnable to OnDisable.
 */
#include "game/results/UITextColorAnimation.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

float UITextColorAnimation::TimePosition(int i, int n) {
  // One character has no wave to travel along.
  if (n <= 1) return 0.f;
  // Dividing by n - 1 puts the first character at 0 and the last at 1: the third of five starts at
  // 0.5.
  return std::clamp(static_cast<float>(i) / static_cast<float>(n - 1), 0.f, 1.f);
}

void UITextColorAnimation::Awake() { tmpText = GetComponent<engine::Text>(); }

void UITextColorAnimation::OnEnable() {
  auto* text = tmpText.get();
  if (!text) return;
  const int n = text->characterCount();
  for (int i = 0; i < n; ++i) {
    const float at = TimePosition(i, n);
    engine::Tween::CharacterScale(text, i, charScale, oscilationDuration)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetLink(gameObject())
        .Goto(at, true);
    engine::Tween::CharacterColor(text, i, tweenColor, colorOscilationDuration)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetLink(gameObject())
        .Goto(at, true);
  }
}

void UITextColorAnimation::OnDisable() {
  // The loops never end by themselves, and OnEnable starts a new set each time, so the old set has
  // to go here.
  if (auto* text = tmpText.get()) engine::Tween::Kill(text);
}
