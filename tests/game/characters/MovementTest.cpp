/*
 * Drives the movement classes in a real physics world and checks where the runner ends up, rather
 * than calling their internals one at a time. The first half uses a hand-built runner whose
 * direction and speed are plain fields; the second uses the player template steered by a joystick
 * and a speed slider. In both halves a test builds the scene, starts the race, steps frames, then
 * reads position, impact, gravity or animator values. The race start matters: before it a started
 * action neither walks nor falls.
 */
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/gameplay/characters/AnimationController.h"
#include "game/gameplay/characters/PlayerMovement.h"
#include "game/gameplay/characters/PlayerSliderSpeed.h"
#include "game/gameplay/characters/TutorialSwipe.h"
#include "game/monetization/framework/InterstitialVisibilityChangeEventChannel.h"
#include "game/results/PlayerLevelEndBehaviour.h"
#include "game/results/SnowBall.h"
#include "tests/game/characters/Fakes.h"
#include "tests/game/characters/RunnerFixture.h"

using Kvh::Actions::Movement::CharacterControllerMovementBase;
using Kvh::Actions::Movement::PlayerMovement;
using Kvh::Actions::Movement::PlayerSliderSpeed;
using Kvh::Controllers::Playables::AnimationController;

namespace {

// Free movement toward a fixed direction at a fixed speed.
struct StraightMover : CharacterControllerMovementBase {
  // Tests set this to zero to leave only gravity and knock-back acting on the runner. Zero also
  // means no call to Rotate.
  glm::vec3 direction{0, 0, 1};
  float speed = 0.1f;
  // Counts Rotate calls. The override swallows the rotation, so the transform never turns and the
  // count alone shows whether the base class asked for a turn.
  int turns = 0;
  void Update() override {
    // The speed is copied before the base update, so the base class works with this frame's value.
    maxSpeed = speed;
    CharacterControllerMovementBase::Update();
  }
  void CalculateMovement() override { MoveTo(direction); }
  void Rotate(glm::vec3) override { ++turns; }
};

// Builds a runner from separate components instead of a template, so a test controls the start
// position, the lerp coefficient and the direction without any UI.
struct MovementTest : RunnerTest {
  engine::GameObject* runner = nullptr;
  StraightMover* mover = nullptr;
  engine::CharacterController* controller = nullptr;
  engine::Animator* animator = nullptr;

  void Make(glm::vec3 at, float coefficient = 1.f) {
    engine::BuildScope([&] {
      runner = engine::GameObject::Create("runner");
      runner->transform()->SetPosition(at);
      controller = runner->AddComponent<engine::CharacterController>();
      runner->AddComponent<AnimationController>();
      mover = runner->AddComponent<StraightMover>();
      mover->transformInterpolater.vectorLerpCoefficient = coefficient;
    });
    // The animator is added after the runner is built and handed over explicitly. The tests keep
    // the same pointer to read the "Speed" parameter that the movement writes through
    // AnimationController.
    animator = AddSkinAnimator(runner);
    runner->GetComponent<AnimationController>()->SetAnimator(animator);
  }
  // Race started and the action running.
  void Go() {
    StartRace();
    mover->StartAction();
  }
  glm::vec3 pos() const { return runner->transform()->position(); }
  float gravity() const { return mover->_gravityHolder.gravityCoefficient; }
  static void Frames(int n, float dt) {
    // Steps the application directly with a chosen dt, which lets one test compare several frame
    // rates.
    for (int i = 0; i < n; ++i) engine::Application::Step(dt);
  }
};

TEST_F(MovementTest, NothingMovesBeforeTheRace) {
  Make({0, 3, 0});  // in the air, asked to walk and pushed
  mover->StartAction();
  // The push comes after StartAction but before StartRace, so the zero impact expected below shows
  // that an action alone is not enough to be knocked back.
  mover->AddImpact({1, 0, 0}, 16.5f, false);
  world.StepSeconds(1.f);
  EXPECT_EQ(pos(), glm::vec3(0, 3, 0));
  EXPECT_EQ(mover->impact, glm::vec3(0.f));
  EXPECT_EQ(gravity(), 0.f);
}

TEST_F(MovementTest, WalkingCoversTheSameGroundPerSecondAtAnyFrameRate) {
  Floor();
  struct Case {
    int fps;
    float multiplier;
    float coefficient;
  };
  for (const Case c : {Case{30, 1.f, 1.f}, Case{60, 1.f, 1.f}, Case{120, 1.f, 1.f}, Case{30, 1.5f, 1.f},
                       Case{60, 1.5f, 1.f}, Case{60, 1.f, 0.5f}, Case{60, 1.f, 3.f}}) {
    SCOPED_TRACE(::testing::Message() << c.fps << " fps, x" << c.multiplier << ", lerp " << c.coefficient);
    // Starting at z = -10 leaves room on the floor, which ends at z = 20: the longest case covers
    // 0.1 x 60 x 1.5 = 9 units after settling.
    Make({0, 0, -10}, c.coefficient);
    mover->SetSpeedMultiplier(c.multiplier);
    Go();
    // A tenth of a second in whole frames: 3 at 30 fps, 6 at 60 and 12 at 120. The measured second
    // then starts from a runner already standing and walking.
    Frames(c.fps / 10, 1.f / c.fps);  // settle on the floor
    const float z0 = pos().z;
    Frames(c.fps, 1.f / c.fps);
    // 0.1 per frame at 60 fps, times the multiplier and the clamped coefficient.
    const float expected = 0.1f * 60.f * c.multiplier * std::min(c.coefficient, 1.f);
    // The margin is 2 percent of the distance, for example 0.12 on 6 units. Coefficient 0.5 halves
    // the distance to 3, while 3 counts as 1 and still gives 6.
    EXPECT_NEAR(pos().z - z0, expected, expected * 0.02f);
    EXPECT_NEAR(pos().x, 0.f, 1e-3f);
    // The animator gets 100 in all the cases, also at multiplier 1.5, so the parameter does not
    // scale with the real speed.
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 100.f);
    EXPECT_GT(mover->turns, 0);
    // Removes the runner at once so that the next case can start from the same spot without two
    // controllers in the scene.
    engine::DestroyImmediate(runner);
  }
}

TEST_F(MovementTest, GravityAcceleratesOffTheGroundAndEasesOutOnIt) {
  Floor();
  Make({0, 8, 0});
  // Without a direction the runner drops straight down, and the same run can check the animator
  // and turn count for a standing runner.
  mover->direction = glm::vec3(0.f);
  Go();
  world.StepSeconds(0.5f);
  EXPECT_NEAR(gravity(), -12.5f, 0.05f) << "25 units per second, each second";
  // Constant acceleration from rest gives 0.5 x 25 x 0.25, about 3.1 units in half a second. The
  // bound of 2.5 leaves room for the error of stepping in frames.
  EXPECT_LT(pos().y, 8.f - 2.5f);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.f);
  EXPECT_EQ(mover->turns, 0) << "no direction, no turn";

  ASSERT_TRUE(world.StepUntil([&] { return controller->isGrounded(); }, 120));
  // One more frame passes after landing before the value is read. It must still be clearly
  // negative here and close to zero a second later, which separates easing out from a reset.
  world.Step();
  EXPECT_LT(gravity(), -0.5f) << "the fall speed decays on the ground, it does not reset";
  world.StepSeconds(1.f);
  EXPECT_NEAR(gravity(), 0.f, 0.01f);
  EXPECT_NEAR(pos().y, 0.f, 0.1f);
}

TEST_F(MovementTest, CancelledActionStandsButStillFalls) {
  Floor();
  Make({0, 4, 0});
  Go();
  // The direction is still {0, 0, 1}, so an unchanged z comes from the cancel and not from a
  // missing request. From height 4 the fall lasts longer than 0.3 seconds, which keeps the runner
  // airborne for the check.
  mover->CancelAction();
  world.StepSeconds(0.3f);
  EXPECT_NEAR(pos().x, 0.f, 1e-4f);
  EXPECT_NEAR(pos().z, 0.f, 1e-4f);
  EXPECT_LT(pos().y, 4.f);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.f);
  EXPECT_EQ(mover->turns, 0);
}

TEST_F(MovementTest, KnockBackFadesUntilWeakThenEnds) {
  Floor();
  Make({0, 0, 0});
  mover->direction = glm::vec3(0.f);
  Go();
  world.Step(5);
  // A downward push comes out upward, the same size.
  mover->AddImpact({1, -1, 0}, 16.5f, false);
  // The direction is normalized before it is scaled: {1, -1, 0} has length 1.41, yet the impact
  // has length 16.5, about 11.7 on each of the two axes.
  EXPECT_NEAR(glm::length(mover->impact), 16.5f, 1e-4f);
  EXPECT_GT(mover->impact.y, 0.f);

  // It fades by dt per frame and is dropped once its square falls below 12.
  const float dt = world.dt();
  // Repeats the fade by hand to find the frame on which the impact ends. With dt = 1/60 the factor
  // is 59/60 and the loop counts 93 frames.
  float m = 16.5f;
  int frames = 0;
  while (m * m >= 12.f) m *= 1.f - dt, ++frames;
  // Stops one frame short, where the length must still exceed 3.46, the root of 12. The next frame
  // has to give exactly zero, since the remainder is dropped and not faded further.
  world.Step(frames - 1);
  EXPECT_GT(glm::length(mover->impact), std::sqrt(12.f));
  world.Step();
  EXPECT_EQ(mover->impact, glm::vec3(0.f));
  EXPECT_GT(pos().x, 1.f) << "the push moved the runner";

  // ResetImpact fades five times faster.
  mover->AddImpact({0, 0, 1}, 16.5f, false);
  mover->ResetImpact();
  // At five times the rate a dt of 1/60 needs 18 frames, and 93 / 5 + 2 allows 20. The slowdown
  // must be back at 1 afterwards, or the next push would fade too fast.
  world.Step(frames / 5 + 2);
  EXPECT_EQ(mover->impact, glm::vec3(0.f));
  EXPECT_FLOAT_EQ(mover->impactSlowdownSpeed, 1.f);
}

TEST_F(MovementTest, ClampLimitsTheKnockBackAndStartActionClearsIt) {
  Floor();
  Make({0, 0, 0});
  Go();
  mover->AddImpact({1, 0, 0}, 16.5f, false);
  mover->AddImpact({1, 0, 0}, 16.5f, false);
  EXPECT_NEAR(glm::length(mover->impact), 33.f, 1e-3f) << "unclamped pushes add up";
  // The limit applies to the sum, not to the new push: 33 along x and 5 along z make about 33.4,
  // which is cut to 10.
  mover->AddImpact({0, 0, 1}, 5.f, true);
  EXPECT_NEAR(glm::length(mover->impact), 10.f, 1e-4f);

  // Puts gravity, the controller and the slowdown into states a fresh runner does not have, so the
  // checks after StartAction can only pass if it resets them.
  mover->_gravityHolder.gravityCoefficient = -7.f;
  controller->SetEnabled(false);
  mover->impactSlowdownSpeed = 5.f;
  mover->StartAction();
  EXPECT_EQ(mover->impact, glm::vec3(0.f));
  EXPECT_EQ(gravity(), 0.f);
  EXPECT_FLOAT_EQ(mover->impactSlowdownSpeed, 1.f);
  EXPECT_TRUE(controller->enabled());
}

// --- the player's joystick ---

struct PlayerMovementTest : RunnerTest {
  // Build fills these. Tests that spawn the player themselves set only the player and movement
  // pointers and leave the stick and slider null.
  engine::GameObject* player = nullptr;
  PlayerMovement* movement = nullptr;
  engine::Joystick* stick = nullptr;
  engine::Slider* slider = nullptr;

  void SetUp() override {
    // The base setup registers the content first, because Spawn looks up the player by its
    // template path.
    RunnerTest::SetUp();
    Floor();
  }
  // The screen switcher and the joystick side by side under one parent, the
  // player's speed slider, and the player.
  void Build(bool withSlider = true, float speed = 0.2f) {
    engine::BuildScope([&] {
      auto* ui = engine::GameObject::Create("UI");
      engine::GameObject::Create("UIManager", ui->transform())->AddComponent<UIManager>();
      stick = engine::GameObject::Create("Joystick", ui->transform())->AddComponent<engine::Joystick>();
      if (withSlider) {
        auto* s = engine::GameObject::Create("PlayerSpeed");
        slider = s->AddComponent<engine::Slider>();
        // The slider value is the distance per frame at 60 fps, so the default 0.2 means 12 units
        // per second.
        slider->SetValue(speed);
        s->AddComponent<PlayerSliderSpeed>()->slider = slider;
      }
    });
    player = Spawn(content::templates::kPlayerRunner, {0, 0, 0});
    movement = player->GetComponent<PlayerMovement>();
    // The player gets one frame before the race starts, with the UI already in the scene.
    world.Step();
    StartRace();
  }
  glm::vec3 pos() const { return player->transform()->position(); }
  glm::vec3 facing() const { return player->transform()->forward(); }
};

TEST_F(PlayerMovementTest, JoystickMovesAndTurnsThePlayer) {
  Build();
  ASSERT_EQ(movement->joystick.get(), stick) << "found beside the screen switcher";
  struct Case {
    glm::vec2 input;
    glm::vec3 way;
  };
  // The ways differ by 90 degrees and then by about 143, so each case starts with a real turn. The
  // walk ends near x = 5, z = -3 and never leaves the 40 x 40 floor.
  for (const Case c : {Case{{1, 0}, {1, 0, 0}}, Case{{0, -1}, {0, 0, -1}}, Case{{-0.6f, 0.8f}, {-0.6f, 0, 0.8f}}}) {
    SCOPED_TRACE(::testing::Message() << c.input.x << "," << c.input.y);
    stick->SetInput(c.input);
    world.Step(2);
    // A dot product of 0.999 is about 2.6 degrees. After two frames the player must still be
    // further off than that, and after a second it must be closer.
    EXPECT_LT(glm::dot(facing(), c.way), 0.999f) << "turns smoothly, not at once";
    const glm::vec3 from = pos();
    world.StepSeconds(1.f);
    const glm::vec3 moved = pos() - from;
    // 0.2 per frame at 60 fps whatever the stick's deflection.
    EXPECT_NEAR(glm::length(glm::vec2(moved.x, moved.z)), 12.f, 0.3f);
    EXPECT_GT(glm::dot(glm::normalize(moved), c.way), 0.999f);
    EXPECT_GT(glm::dot(facing(), c.way), 0.999f);
    EXPECT_NEAR(facing().y, 0.f, 1e-4f) << "turns about the vertical axis only";
  }
}

TEST_F(PlayerMovementTest, TimeScaleZeroResetsTheStick) {
  Build();
  stick->SetInput({1, 0});
  world.StepSeconds(0.2f);
  engine::Time::SetTimeScale(0.f);
  // One frame at scale zero is enough to clear the stick. No new input follows, so the player
  // could move again only if the old drag had survived.
  world.Step();
  EXPECT_EQ(stick->Direction(), glm::vec2(0.f));
  engine::Time::SetTimeScale(1.f);
  const glm::vec3 at = pos();
  world.StepSeconds(0.5f);
  EXPECT_NEAR(glm::distance(pos(), at), 0.f, 1e-3f) << "the drag ended with the stopped time";
}

TEST_F(PlayerMovementTest, FullScreenAdHidesTheStickAndShowsItCentred) {
  Build();
  using MorvestaFramework::Monetization::Ads::Interstitials::InterstitialVisibilityChangeEventChannel;
  stick->SetInput({0, 1});
  InterstitialVisibilityChangeEventChannel::InvokeEvent(true);
  EXPECT_FALSE(stick->gameObject()->activeSelf());
  // The stick is cleared while hidden and stays cleared when shown, so a drag held as the ad
  // opened does not carry on.
  EXPECT_EQ(stick->Direction(), glm::vec2(0.f));
  InterstitialVisibilityChangeEventChannel::InvokeEvent(false);
  EXPECT_TRUE(stick->gameObject()->activeSelf());
  EXPECT_EQ(stick->Direction(), glm::vec2(0.f));
}

TEST_F(PlayerMovementTest, InputSwitchAndSnowBallReport) {
  Build();
  auto* ball = player->GetComponentInChildren<SnowBall>(true);
  ASSERT_EQ(movement->snowball.get(), ball);

  movement->SetCanUseInputs(false);
  // Set by hand so that a write of false would show. With inputs off, the movement must leave the
  // flag alone as well as the position and rotation.
  ball->isMoving = true;
  stick->SetInput({1, 0});
  const glm::quat turned = player->transform()->rotation();
  world.StepSeconds(0.5f);
  EXPECT_NEAR(pos().x, 0.f, 1e-4f);
  EXPECT_EQ(player->transform()->rotation(), turned);
  EXPECT_TRUE(ball->isMoving) << "left as it was";

  // In the snow race only a sideways deflection counts as moving for the ball.
  movement->SetCanUseInputs(true);
  Kvh::Save::SaveSystem::SetSnowRace(1);
  stick->SetInput({0, 1});
  world.StepSeconds(0.5f);
  EXPECT_FALSE(ball->isMoving);
  // Half a second at 12 units per second is 6. A purely forward stick thus walks the runner while
  // the ball is told it is not moving.
  EXPECT_GT(pos().z, 5.f) << "the runner still walks";
  stick->SetInput({0.5f, 0.5f});
  world.Step();
  EXPECT_TRUE(ball->isMoving);
}

TEST_F(PlayerMovementTest, ReviveWhileTheFallIsFlaggedKeepsTheController) {
  Kvh::Entity::Environment::LevelEnd::PlayerLevelEndBehaviour* levelEnd = nullptr;
  engine::BuildScope([&] {
    player = Spawn(content::templates::kPlayerRunner, {0, 0, 0});
    levelEnd = player->GetComponent<Kvh::Entity::Environment::LevelEnd::PlayerLevelEndBehaviour>();
    if (!levelEnd) levelEnd = player->AddComponent<Kvh::Entity::Environment::LevelEnd::PlayerLevelEndBehaviour>();
  });
  movement = player->GetComponent<PlayerMovement>();
  auto* controller = player->GetComponent<engine::CharacterController>();
  world.Step();
  StartRace();
  // While this flag is set, StartAction clears the impact but leaves the controller, the gravity
  // and the slowdown untouched. The values set below are non-default so that a full reset would be
  // noticed.
  levelEnd->worked = true;
  controller->SetEnabled(false);
  movement->_gravityHolder.gravityCoefficient = -6.f;
  movement->impactSlowdownSpeed = 5.f;
  movement->impact = {3, 0, 0};
  movement->StartAction();
  EXPECT_EQ(movement->impact, glm::vec3(0.f));
  EXPECT_FALSE(controller->enabled());
  EXPECT_EQ(movement->_gravityHolder.gravityCoefficient, -6.f);
  EXPECT_EQ(movement->impactSlowdownSpeed, 5.f);

  // With the flag down, the same call does the full reset, which shows that the flag alone held it
  // back.
  levelEnd->worked = false;
  movement->StartAction();
  EXPECT_TRUE(controller->enabled());
  EXPECT_EQ(movement->_gravityHolder.gravityCoefficient, 0.f);
}

TEST_F(PlayerMovementTest, WithoutASpeedSliderThePlayerStands) {
  // Empties the log so the count covers only this test. A count of one after half a second also
  // shows that the message is not repeated per frame.
  engine::Log::Clear();
  Build(/*withSlider=*/false);
  stick->SetInput({1, 0});
  world.StepSeconds(0.5f);
  EXPECT_NEAR(pos().x, 0.f, 1e-4f);
  EXPECT_EQ(engine::Log::Count("no player speed slider"), 1);
}

TEST_F(PlayerMovementTest, StickAnywhereInTheSceneWhenNoneBesideTheSwitcher) {
  auto* lone = engine::GameObject::Create("Joystick")->AddComponent<engine::Joystick>();
  player = Spawn(content::templates::kPlayerRunner, {0, 0, 0});
  movement = player->GetComponent<PlayerMovement>();
  world.Step();
  // Still empty after the first frame because there is no screen switcher to search beside. The
  // lookup across the scene happens at the race start.
  EXPECT_FALSE(movement->joystick);
  StartRace();
  EXPECT_EQ(movement->joystick.get(), lone);
}

TEST_F(PlayerMovementTest, SwipeHintShowsAtTheRaceStartAndGoesAtTheEndOfItsAnimation) {
  auto* hint = engine::GameObject::Create("Swipe");
  auto* animator = AddSkinAnimator(hint);
  engine::BuildScope([&] { hint->AddComponent<Kvh::Actions::Movement::TutorialSwipe>()->anim = animator; });
  world.Step();
  EXPECT_FALSE(hint->activeSelf());
  // A checked reference, since the hint is destroyed below and a raw pointer could not tell. The
  // message is sent by name and the destruction is checked a frame later.
  engine::Ref<engine::GameObject> ref(hint);
  StartRace();
  EXPECT_TRUE(hint->activeSelf());
  hint->SendMessage("OnAnimEnd");
  world.Step();
  EXPECT_FALSE(ref);
}

}  // namespace
