/*
 * Runs the tween verbs for UI elements, materials and single text characters in a world with 0.25
 * s frames, checking values part way through. It also checks which object counts as a tween's
 * target, since that decides what a kill by target stops and what ends when a material is freed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/testing/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Tween;

namespace {
engine::testing::WorldOptions QuarterSecondFrames() {
  engine::testing::WorldOptions o;
  o.dt = 0.25f;
  return o;
}
}  // namespace

TEST(UiTweenTest, UiVerbsMoveTheirElementsAndKillByRectTransformStopsTransformTweens) {
  engine::testing::World world{QuarterSecondFrames()};
  GameObject* panel = GameObject::Create("panel");
  auto* rt = engine::RectTransform::Of(panel);
  auto* image = panel->AddComponent<engine::Image>();
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  // Starts empty so that half of the fill tween reads 0.5.
  image->SetFillAmount(0);

  Tween::Fade(image, 0.f, 1).SetEase(Ease::Linear);
  Tween::Fade(group, 0.5f, 1).SetEase(Ease::Linear);
  Tween::FillAmount(image, 1, 1).SetEase(Ease::Linear);
  Tween::SizeDelta(rt, {200, 50}, 1).SetEase(Ease::Linear);
  Tween::AnchorPosX(rt, 40, 1).SetEase(Ease::Linear);
  Tween::Scale(panel->transform(), 2.f, 1);
  // Two frames are half of each tween. The size reaches (150, 75), which is midway between a
  // starting size of (100, 100) and (200, 50).
  world.Step(2);
  EXPECT_FLOAT_EQ(image->color.a, 0.5f);
  EXPECT_FLOAT_EQ(group->alpha, 0.75f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
  EXPECT_EQ(rt->sizeDelta, glm::vec2(150, 75));
  EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 20.f);

  // Anchored position, size and the transform verbs share the transform as target.
  EXPECT_EQ(Tween::Kill(rt), 3);
  EXPECT_FALSE(Tween::IsTweening(panel->transform()));
  // The fade and the fill have the image component as their target, so killing by the rect
  // transform leaves them running to their end.
  EXPECT_TRUE(Tween::IsTweening(image));
  world.Step(2);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 20.f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.f);
}

TEST(UiTweenTest, MaterialAndCharacterTweens) {
  engine::testing::World world{QuarterSecondFrames()};
  auto material = engine::Material::Create("Halo");
  material->SetColor(engine::Material::kEmissionColor, Color::black());
  // Two loops of one second keep this tween alive for 2 s, so it is still running when the
  // material is released after three frames.
  Tween::ColorTo(material, engine::Material::kEmissionColor, Color::white(), 1).SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Yoyo);
  auto* label = GameObject::Create("label")->AddComponent<engine::Text>();
  label->SetText("WIN");
  // Per-glyph pulse: forever, back and forth, each glyph started at its own time position.
  for (int i = 0; i < 3; ++i)
    Tween::CharacterScale(label, i, 2.f, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).Goto(0.25f * i, true);
  // Goto applies the value immediately: glyph 2 is placed at 0.5 s, half way from 1 to 2. Passing
  // true as the second argument lets the tween go on playing from there.
  EXPECT_FLOAT_EQ(label->CharacterScale(2), 1.5f);
  world.Step(2);
  EXPECT_FLOAT_EQ(material->GetColor(engine::Material::kEmissionColor).r, 0.5f);
  // Half a second later the glyphs stand at 0.5, 0.75 and 1 s of their first loop.
  EXPECT_FLOAT_EQ(label->CharacterScale(0), 1.5f);
  EXPECT_FLOAT_EQ(label->CharacterScale(1), 1.75f);
  EXPECT_FLOAT_EQ(label->CharacterScale(2), 2.f);  // at the turn
  world.Step();
  EXPECT_FLOAT_EQ(label->CharacterScale(2), 1.75f);  // on its way back
  EXPECT_TRUE(Tween::IsTweening(label));

  // A material freed mid-tween stops its tween without being touched.
  material.reset();
  world.Step(2);
  // The three glyph tweens are left. They share the label as target, so a single kill removes them
  // all.
  EXPECT_EQ(Tween::ActiveCount(), 3);
  Tween::Kill(label);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}
