#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "game/gameplay/characters/AICharacterDestroyer.h"
#include "game/gameplay/characters/AnimationController.h"
#include "game/gameplay/characters/IEffect.h"
#include "tests/game/characters/Fakes.h"
#include "tests/game/characters/RunnerFixture.h"

using Kvh::Controllers::Playables::AnimationController;
using ParameterType = AnimationController::ParameterType;

namespace {

struct FakeEffect : engine::Behaviour, Kvh::Entity::Effects::IEffect {
  bool playing = false;
  void Play() override { playing = true; }
  void Stop() override { playing = false; }
};

struct AnimationControllerTest : RunnerTest {
  engine::GameObject* runner = nullptr;
  AnimationController* animation = nullptr;
  engine::Animator* animator = nullptr;
  engine::GameObject* danceProp = nullptr;
  FakeEffect* danceEffect = nullptr;
  engine::GameObject* hitProp = nullptr;

  void SetUp() override {
    RunnerTest::SetUp();
    runner = engine::GameObject::Create("runner");
    animation = runner->AddComponent<AnimationController>();
    danceProp = engine::GameObject::Create("confetti", runner->transform());
    danceProp->SetActive(false);
    danceEffect = engine::GameObject::Create("sparkles", runner->transform())->AddComponent<FakeEffect>();
    hitProp = engine::GameObject::Create("stars", runner->transform());
    hitProp->SetActive(false);
    animation->animationInfoHolders = {
        {ParameterType::Integer, "Dance", {danceProp}, {danceEffect->gameObject()}},
        {ParameterType::Trigger, "GetHit", {hitProp}, {}},
        {ParameterType::Bool, "Climb", {}, {}},
    };
    animator = AddSkinAnimator(runner);
  }
};

TEST_F(AnimationControllerTest, CallSetsTheTableKindAndSwitchesThePreviousHolderOff) {
  animation->SetAnimator(animator);
  EXPECT_TRUE(animation->hasAnimator());
  EXPECT_EQ(animation->baseLayerIndex, 0);

  animation->CallAnimation("Dance", 2);
  EXPECT_EQ(animator->GetInteger("Dance"), 2);
  EXPECT_TRUE(danceProp->activeSelf());
  EXPECT_TRUE(danceEffect->playing);

  // A name the table lacks sets nothing, but still ends the previous call's extras.
  animation->CallAnimation("Wave", 1);
  EXPECT_FALSE(danceProp->activeSelf());
  EXPECT_FALSE(danceEffect->playing);

  animation->CallAnimation("GetHit");
  EXPECT_TRUE(hitProp->activeSelf());
  animation->CallAnimation("Climb", true);
  EXPECT_TRUE(animator->GetBool("Climb"));
  EXPECT_FALSE(hitProp->activeSelf());

  // "Speed" is set directly, without the table.
  animation->UpdateParamater("Speed", 100.f);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 100.f);
}

TEST_F(AnimationControllerTest, ValueMissingForAValueKindIsReported) {
  animation->SetAnimator(animator);
  animation->CallAnimation("Dance");
  EXPECT_TRUE(engine::Log::Contains("value of Dance is null"));
  EXPECT_FALSE(danceProp->activeSelf()) << "not switched on";
  animation->CallAnimation("Climb", 3);
  EXPECT_FALSE(animator->GetBool("Climb"));
  EXPECT_TRUE(engine::Log::Contains("value of Climb is not a bool"));

  animation->ChangeParameterOnAnimator("Dance", ParameterType::Integer, 4);
  EXPECT_EQ(animator->GetInteger("Dance"), 4);
  animation->ChangeParameterOnAnimator("GetHit", ParameterType::Trigger, 1);
  EXPECT_TRUE(engine::Log::Contains("out of range"));
}

TEST_F(AnimationControllerTest, WithoutAnAnimatorNothingHappens) {
  // A runner whose skin is still loading.
  animation->CallAnimation("Dance", 1);
  animation->UpdateParamater("Speed", 100.f);
  EXPECT_FALSE(danceProp->activeSelf());
  EXPECT_FALSE(animation->IsInTransition());
  EXPECT_FALSE(animation->CurrentStateInfo().valid());
  EXPECT_EQ(animator->GetInteger("Dance"), 0);
}

TEST_F(AnimationControllerTest, PodiumDanceStopsTheRunAndDances) {
  auto* ai = Spawn(content::templates::kAIRunner);
  auto* destroyer = ai->GetComponent<Kvh::Entity::Destroyers::AICharacterDestroyer>();
  auto* controller = ai->GetComponent<AnimationController>();
  auto* skin = controller->animator.get();
  ASSERT_TRUE(skin) << "the template's skin model";
  skin->SetFloat("Speed", 100.f);
  controller->SetAnimator(nullptr);  // a skin still loading
  destroyer->Animate(3);
  EXPECT_FLOAT_EQ(skin->GetFloat("Speed"), 100.f) << "no animator: nothing to do";
  EXPECT_NE(skin->GetInteger("Dance"), 3);
  controller->SetAnimator(skin);
  destroyer->Animate(3);
  EXPECT_FLOAT_EQ(skin->GetFloat("Speed"), 0.f);
  EXPECT_EQ(skin->GetInteger("Dance"), 3) << "the runner template lists the dance";
}

}  // namespace
