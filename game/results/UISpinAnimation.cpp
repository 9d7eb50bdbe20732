/*
 * Plays a scale tween and a z rotation tween side by side whenever the text is enabled, then
 * levels the text.
 */
#include "game/results/UISpinAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void UISpinAnimation::Awake() {
  text = GetComponent<engine::Text>();
  rectTransform = GetComponent<engine::RectTransform>();
}

void UISpinAnimation::OnEnable() {
  engine::Transform* t = transform();
  const glm::vec3 euler = t->localEulerAngles();
  t->SetLocalEulerAngles({euler.x, euler.y, spinAngle});
  // Two yoyo loops go up and back, so a scale of 1 reaches 1.5 and returns to 1.
  auto scale = engine::Tween::Scale(t, t->localScale() * punchScaleFactor, punchScaleDuration)
                   .SetLoops(2, engine::LoopType::Yoyo);
  // One swing lasts 1 / spinSpeed: a speed of 10 gives 0.1 s, and ten swings take 1 s, as long as
  // the two scale loops. A speed of 0 must not divide.
  const float swing = spinSpeed > 0.f ? 1.f / spinSpeed : 0.f;
  auto spin = engine::Tween::LocalRotate(t, glm::vec3(euler.x, euler.y, -spinAngle), swing)
                  .SetLoops(fullSpinAmount, engine::LoopType::Yoyo);
  engine::Ref<engine::Transform> self(t);
  engine::Sequence::Create().Append(scale).Join(spin).SetLink(gameObject()).OnComplete([self] {
    if (auto* tr = self.get()) {
      const glm::vec3 e = tr->localEulerAngles();
      tr->SetLocalEulerAngles({e.x, e.y, 0.f});
    }
  });
}
