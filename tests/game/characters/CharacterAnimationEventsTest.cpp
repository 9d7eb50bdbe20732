/*
 * Spawns runner templates and drives their animators to check how clip events, the walking action
 * and the interaction status change together. Each test calls Make first; it fills the pointers
 * that Walking and State read through, so neither helper may be used before it or after the runner
 * is destroyed. Waiting times are worked out from the clip's own event through EventTime plus
 * kFixDelay, so the hit tests follow the content when the clip is retimed. Statuses are written by
 * hand and animations called directly, which keeps a second runner and a real collision out of the
 * hit tests.
 */
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/IAction.h"
#include "game/core/IActionHandler.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/gameplay/characters/AnimationController.h"
#include "game/gameplay/characters/CharacterAnimationEvents.h"
#include "game/gameplay/characters/CharacterControllerMovementBase.h"
#include "game/gameplay/characters/Interactable.h"
#include "tests/game/characters/RunnerFixture.h"

using Kvh::Animations::CharacterAnimationEvents;
using Kvh::Controllers::Playables::ActionController;
using Kvh::Controllers::Playables::AnimationController;
using Kvh::Interactions::Interactable;
using Kvh::Interactions::InteractionStatus;

namespace {

// The time of a clip event of a state in the animator's controller.
float EventTime(const engine::Animator& animator, const std::string& state, const std::string& function) {
  // Only the first layer is searched, and the first event with the function's name wins. An
  // unknown state and a missing event both give -1, so a caller has to check for a positive time
  // before relying on it.
  const auto& layer = animator.runtimeAnimatorController()->layers.front();
  const int i = layer.FindState(state);
  if (i < 0) return -1.f;
  for (const auto& e : layer.states[static_cast<size_t>(i)].clip.events)
    if (e.functionName == function) return e.time;
  return -1.f;
}

// The pointers belong to the runner of the latest Make. A test that loops over runners destroys
// the old one and calls Make again, which overwrites all three.
struct CharacterAnimationEventsTest : RunnerTest {
  engine::GameObject* runner = nullptr;
  AnimationController* animation = nullptr;
  engine::Animator* animator = nullptr;

  void Make(const char* path) {
    Floor();
    runner = Spawn(path, {0, 0, 0});
    animation = runner->GetComponent<AnimationController>();
    // The animator sits on the skin model below the runner's root, so it is looked up among the
    // children.
    animator = runner->GetComponentInChildren<engine::Animator>();
  }
  // All three conditions count: a runner with no current action, with one of another type, or with
  // a free movement that was cancelled is not walking.
  bool Walking() const {
    auto* current = runner->GetComponent<Kvh::Core::IActionHandler>()->CurrentAction();
    return current && current->Type() == Kvh::Core::ActionType::FreeMovement && current->Activated();
  }
  std::string State() const { return animation->CurrentStateInfo().name; }
};

// Both runner kinds carry their skin model under "Skin", and the animation
// controller drives its animator: every name of its table is a parameter of
// that kind, and the states whose end the path rides wait for report it.
TEST_F(CharacterAnimationEventsTest, RunnerTemplatesCarryTheirAnimatedModel) {
  for (const char* path : {content::templates::kPlayerRunner, content::templates::kAIRunner}) {
    SCOPED_TRACE(path);
    Make(path);
    ASSERT_TRUE(animator);
    ASSERT_TRUE(animator->runtimeAnimatorController()) << "the controller comes from the content";
    engine::Transform* skin = animator->transform()->parent();
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->name(), "Skin");
    EXPECT_EQ(skin->parent(), runner->transform());
    EXPECT_TRUE(animator->GetComponent<CharacterAnimationEvents>());
    EXPECT_EQ(animation->animator.get(), animator);
    EXPECT_EQ(animation->baseLayerIndex, animator->GetLayerIndex("Base Layer"));
    // The comparison above would also hold if both indices were the same negative number, so the
    // index itself is checked too.
    EXPECT_GE(animation->baseLayerIndex, 0);

    using Kind = AnimationController::ParameterType;
    using T = engine::AnimatorControllerParameterType;
    const auto& controller = *animator->runtimeAnimatorController();
    for (const auto& holder : animation->animationInfoHolders) {
      SCOPED_TRACE(holder.parameter);
      const int p = controller.FindParameter(holder.parameter);
      // Has to end the test on failure, because the next line uses the result as an array index.
      ASSERT_GE(p, 0);
      const T type = controller.parameters[static_cast<size_t>(p)].type;
      // Bool is the fallback: a holder of a kind other than the three named here is expected to
      // drive a Bool parameter.
      const T expected = holder.parameterType == Kind::Trigger   ? T::Trigger
                         : holder.parameterType == Kind::Integer ? T::Int
                         : holder.parameterType == Kind::Float   ? T::Float
                                                                 : T::Bool;
      EXPECT_EQ(type, expected);
    }
    EXPECT_GE(controller.FindParameter("Speed"), 0);
    for (const char* state : {"ClimbEdge", "ClimbZipLine"}) {
      const auto& layer = controller.layers.front();
      const int i = layer.FindState(state);
      ASSERT_GE(i, 0) << state;
      const auto& clip = layer.states[static_cast<size_t>(i)].clip;
      ASSERT_FALSE(clip.isLooping());
      bool endReported = false;
      // The clip may carry other events, so the flag gathers over all of them. The time is
      // compared exactly: an event placed slightly before the clip's end does not count.
      for (const auto& e : clip.events)
        endReported = endReported || (e.functionName == "AnimationEnd" && e.stringParameter == state &&
                                      e.time == clip.length);
      EXPECT_TRUE(endReported) << state << " reports its end at the clip's end";
    }
    engine::DestroyImmediate(runner);
  }
}

// A knock's hit clip stops the runner; 0.5 s after its stand-up reports the
// run, the runner walks again and its hit trigger is up.
TEST_F(CharacterAnimationEventsTest, AHitStopsTheRunnerUntilItStandsUp) {
  Make(content::templates::kAIRunner);
  // The runner's hit trigger, as the template places it.
  Interactable* hit = runner->GetComponentInChildren<Interactable>();
  ASSERT_NE(hit, nullptr);
  std::vector<bool> falls;
  // OnFall is shared by all runners, so the listener keeps only the reports about this runner's
  // own trigger.
  Interactable::OnFall.Add(runner, [&](Kvh::Interactions::IInteractable* who, bool fell) {
    if (who == hit) falls.push_back(fell);
  });
  world.Step();
  StartRace();
  world.Step();
  ASSERT_TRUE(Walking());

  const float standUp = EventTime(*animator, "GetHit", "StartToRun");
  // Also catches the -1 of a missing event, which would otherwise shorten the waits below.
  ASSERT_GT(standUp, 0.f);
  // Writing the field directly raises no fall report, which is why the list at the end holds a
  // single false, the one from standing up.
  hit->interactionStatus = InteractionStatus::FellDown;
  animation->CallAnimation("GetHit");  // what the knock calls
  world.StepSeconds(0.2f);
  EXPECT_EQ(State(), "GetHit");
  EXPECT_FALSE(Walking()) << "the clip cancels the runner's actions";
  // Together with the 0.2 s above, this stops 0.1 s before the fix. With a stand-up at 1.1 s and a
  // delay of 0.5 s, the clock is at 1.5 s here and at 1.7 s after the next wait, so the fix at 1.6
  // s falls between the two checks.
  world.StepSeconds(standUp - 0.2f + CharacterAnimationEvents::kFixDelay - 0.1f);
  EXPECT_FALSE(Walking()) << "still down just before the fix";
  EXPECT_EQ(hit->interactionStatus, InteractionStatus::FellDown);
  world.StepSeconds(0.2f);
  EXPECT_TRUE(Walking());
  EXPECT_EQ(hit->interactionStatus, InteractionStatus::Normal);
  EXPECT_EQ(falls, std::vector<bool>{false});
}

// The fix leaves a runner on a bridge as it is, and after an elimination
// shut the gate the runner stays down.
TEST_F(CharacterAnimationEventsTest, FixOnABridgeOrAfterTheGateShut) {
  // The gate holds back only the walking: in the second row the status still returns to Normal
  // although the runner does not move.
  struct Row {
    const char* name;
    InteractionStatus status;
    bool gateOpen;
    InteractionStatus after;
    bool walks;
  } rows[] = {
      {"on a bridge", InteractionStatus::InBridge, true, InteractionStatus::InBridge, true},
      {"gate shut", InteractionStatus::FellDown, false, InteractionStatus::Normal, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Make(content::templates::kAIRunner);
    Interactable* hit = runner->GetComponentInChildren<Interactable>();
    ASSERT_NE(hit, nullptr);
    world.Step();
    StartRace();
    world.Step();
    hit->interactionStatus = row.status;
    animation->CallAnimation("GetHit");
    world.StepSeconds(0.2f);
    // Both rows must start from a stopped runner, or the first row could pass without any restart.
    ASSERT_FALSE(Walking());
    ActionController::active = row.gateOpen;
    // The 0.2 s already spent is not subtracted, so the checks come 0.2 s after the fix is due.
    world.StepSeconds(EventTime(*animator, "GetHit", "StartToRun") + CharacterAnimationEvents::kFixDelay);
    EXPECT_EQ(hit->interactionStatus, row.after);
    EXPECT_EQ(Walking(), row.walks);
    // The gate is a static flag that outlives the runner, so it is opened again before anything
    // else runs.
    ActionController::active = true;
    engine::DestroyImmediate(runner);
  }
}

// A skin model left without a parent (a replaced skin) removes itself a
// frame after it first runs; one in place stays.
TEST_F(CharacterAnimationEventsTest, AModelWithoutAParentRemovesItself) {
  Make(content::templates::kPlayerRunner);
  auto* other = Spawn(content::templates::kAIRunner, {3, 0, 0});
  // A Ref turns false once its object is destroyed, which the checks below depend on; a raw
  // pointer could not show it.
  engine::Ref<engine::GameObject> kept(other->GetComponentInChildren<CharacterAnimationEvents>()->gameObject());
  engine::Ref<engine::GameObject> left(animator->gameObject());
  left->transform()->SetParent(nullptr);
  world.Step();
  EXPECT_TRUE(left) << "waits a frame";
  world.Step(2);
  EXPECT_FALSE(left);
  EXPECT_TRUE(kept);
}

// Walking and standing, and the podium dances, reach the animator's states.
TEST_F(CharacterAnimationEventsTest, RunIdleAndDanceStates) {
  Make(content::templates::kPlayerRunner);
  world.Step();
  EXPECT_EQ(State(), "Idle");
  // Speed is set directly as a parameter, so the states are tested without a race or real
  // movement.
  animation->UpdateParamater("Speed", 100.f);
  world.StepSeconds(0.3f);
  EXPECT_EQ(State(), "Run");
  animation->UpdateParamater("Speed", 0.f);
  world.StepSeconds(0.3f);
  EXPECT_EQ(State(), "Idle");
  // The number is both the parameter's value and the state's suffix: 2 leads to "Dance2". Dance 4
  // is requested while dance 2 is still the current state.
  for (int dance : {2, 4}) {
    animation->CallAnimation("Dance", dance);
    world.StepSeconds(0.5f);
    EXPECT_EQ(State(), "Dance" + std::to_string(dance));
  }
}

}  // namespace
