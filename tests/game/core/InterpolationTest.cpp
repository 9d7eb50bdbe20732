/*
 * Drives the lerp and slerp helpers on a host object in a test world and compares its transform,
 * or a material's colour, after a chosen number of steps. Durations are multiples of the frame
 * delta read in SetUp, so progress is a round fraction: with 4 * dt one step adds 0.25. A glide
 * applies progress 1 in one step and the exact target in the next, hence the extra step before
 * exact comparisons. The last test builds a camera rig at three saved levels and follows its
 * tutorial object from loading to release.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/VectorMath.h"
#include "engine/render/Material.h"
#include "engine/testing/World.h"
#include "game/core/CameraAnimation.h"
#include "game/core/CameraFollow.h"
#include "game/core/Interpolatable.h"
#include "game/core/Lerper.h"
#include "game/core/SaveSystem.h"
#include "game/core/Slerper.h"

using Kvh::Utility::Lerper;
using Kvh::Utility::Slerper;

namespace {
engine::AnimationClip Clip(const char* name, float length) {
  engine::AnimationClip c;
  c.name = name;
  c.length = length;
  return c;
}
}  // namespace

namespace {
// Adds nothing to Behaviour; the helpers take a component to run on, and its enabled state decides
// whether a colour fade starts.
struct Host : engine::Behaviour {};

struct InterpolationTest : ::testing::Test {
  engine::testing::World world;
  Host* host = nullptr;
  float dt = 0;
  void SetUp() override {
    host = engine::GameObject::Create("mover")->AddComponent<Host>();
    world.Step();  // a frame delta to start from
    dt = engine::Time::deltaTime();
  }
  // Local, so once a helper has re-parented the host this is the offset from the new parent and
  // the glide's goal is zero.
  glm::vec3 pos() const { return host->transform()->localPosition(); }
};

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

TEST_F(InterpolationTest, PositionGlideStartsAtTheStartAndSnapsOneFrameAfterFullProgress) {
  auto* parent = engine::GameObject::Create("parent")->transform();
  parent->SetPosition({10, 0, 0});
  host->transform()->SetPosition({14, 0, 0});
  // World x 14 under a parent at x 10 is local x 4, which then shrinks by 1 in each of four
  // frames.
  Lerper::LocalPositionLerp(host, parent, 4 * dt);
  EXPECT_EQ(host->transform()->parent(), parent);
  EXPECT_FLOAT_EQ(pos().x, 4.f);  // world position kept on re-parenting
  world.Step();
  EXPECT_FLOAT_EQ(pos().x, 3.f);  // progress 0.25
  world.Step(3);
  EXPECT_NEAR(pos().x, 0.f, 1e-5f);  // progress 1 applied
  world.Step();
  EXPECT_EQ(pos(), glm::vec3(0.f));
}

// Zero duration, also at time scale 0 where the step would be 0 / 0.
TEST_F(InterpolationTest, ZeroDurationSnapsOnTheNextFrameWithoutNaN) {
  for (float scale : {1.f, 0.f}) {
    SCOPED_TRACE(scale);
    engine::Time::SetTimeScale(scale);
    auto* parent = engine::GameObject::Create("p")->transform();
    // Detaches the host from the previous pass's parent, so the world position set next is also
    // the local one.
    host->transform()->SetParent(nullptr);
    host->transform()->SetPosition({0, 5, 0});
    Lerper::LocalPositionLerp(host, parent, 0.f);
    // Even with no duration the call itself moves nothing; the snap belongs to the next frame.
    EXPECT_EQ(pos(), glm::vec3(0, 5, 0));
    world.Step();
    EXPECT_TRUE(Finite(pos()));
    EXPECT_EQ(pos(), glm::vec3(0.f));
  }
  engine::Time::SetTimeScale(1.f);
}

TEST_F(InterpolationTest, RotationLerpsEndOnTheTarget) {
  const glm::quat target = engine::Euler(0, 90, 0);
  Lerper::LocalRotationLerp(host, target, 2 * dt);
  // Progress runs 0.5, 1, then the final snap.
  world.Step(3);
  EXPECT_LT(engine::QuatAngle(host->transform()->localRotation(), target), 1e-3f);
  const glm::quat world90 = engine::Euler(90, 0, 0);
  Lerper::WorldRotationLerp(host, world90, 2 * dt);
  world.Step();
  // Half way there the rotation must still be clearly off the target, which rules out an immediate
  // jump.
  EXPECT_GT(engine::QuatAngle(host->transform()->rotation(), world90), 1.f);
  world.Step(2);
  EXPECT_LT(engine::QuatAngle(host->transform()->rotation(), world90), 1e-3f);
}

TEST_F(InterpolationTest, ColorChangeFadesOnlyOnAnActiveComponent) {
  auto mat = engine::Material::Create("m");
  const engine::Color a{1, 0, 0, 1}, b{0, 0, 1, 1};
  mat->SetColor(engine::Color::white());
  host->SetEnabled(false);
  Lerper::ColorChange(host, mat, a, b, 2 * dt);
  // Four steps outlast the two-frame fade and its closing write, so a late final colour would show
  // here too.
  world.Step(4);
  EXPECT_EQ(mat->color().r, 1.f);  // untouched: not even the final colour
  // Green is the telling channel: white and the start colour both have red 1, but the start colour
  // has green 0.
  EXPECT_EQ(mat->color().g, 1.f);
  host->SetEnabled(true);
  Lerper::ColorChange(host, mat, a, b, 2 * dt);
  // The start colour is set by the call itself, before a frame has passed.
  EXPECT_EQ(mat->color().r, 1.f);
  EXPECT_EQ(mat->color().g, 0.f);
  world.Step();
  EXPECT_FLOAT_EQ(mat->color().r, 0.5f);
  world.Step(2);
  EXPECT_EQ(mat->color().b, 1.f);
  EXPECT_EQ(mat->color().r, 0.f);
}

TEST_F(InterpolationTest, RoutineStopsWithItsObjectAndLeavesTheLastStep) {
  auto* parent = engine::GameObject::Create("p")->transform();
  host->transform()->SetPosition({8, 0, 0});
  Lerper::LocalPositionLerp(host, parent, 4 * dt);
  world.Step();
  host->gameObject()->SetActive(false);
  // Ten steps are more than the glide had left. One step took x from 8 to 8 * 0.75 = 6, and it
  // must stay there, neither moving on nor snapping to 0.
  world.Step(10);
  EXPECT_FLOAT_EQ(pos().x, 6.f);
}

TEST_F(InterpolationTest, ArcCentreIsHalfTheDifferencePlusDir) {
  // s = 0: the centre is e * 0.5 + dir, so the midpoint of the arc lies
  // straight below the centre at the radius of the start.
  host->transform()->SetLocalPosition({0, 0, 0});
  Slerper::LocalSlerp(host, {2, 0, 0}, 4 * dt, {0, 1, 0}, false);
  world.Step(2);  // progress 0.5 applied
  // Half of (2,0,0) plus dir (0,1,0). The start lies sqrt(2) from this centre, so the midpoint is
  // (1, 1 - sqrt(2), 0).
  const glm::vec3 c{1, 1, 0};
  EXPECT_NEAR(pos().x, 1.f, 1e-5f);
  EXPECT_NEAR(engine::Distance(pos(), c), std::sqrt(2.f), 1e-5f);
  world.Step(3);
  EXPECT_EQ(pos(), glm::vec3(2, 0, 0));
}

TEST_F(InterpolationTest, ArcStartingOffOriginUsesHalfTheDifferenceNotTheMidpoint) {
  host->transform()->SetLocalPosition({4, 0, 0});
  Slerper::LocalSlerp(host, {6, 0, 0}, 4 * dt, {0, 1, 0}, false);
  // c = (0,1,0) + (1,0,0) = (1,1,0): the path stays at |s - c| from it.
  world.Step();
  // The radius blends from |s - c| = sqrt(10) to |e - c| = sqrt(26); at progress 0.25 that is
  // about 2.372 + 1.275 = 3.646. Around the true midpoint the centre would be (5,1,0) and both
  // radii sqrt(2).
  EXPECT_NEAR(engine::Distance(pos(), {1, 1, 0}),
              engine::Magnitude(glm::vec3(3, -1, 0)) * 0.75f + engine::Magnitude(glm::vec3(5, -1, 0)) * 0.25f,
              1e-4f);
}

TEST_F(InterpolationTest, QuadraticArcCoversASixteenthOfTheAngleAtHalfTime) {
  host->transform()->SetLocalPosition({0, 0, 0});
  Slerper::LocalSlerp(host, {2, 0, 0}, 4 * dt, {0, 1, 0}, true);
  world.Step(2);
  const glm::vec3 c{1, 1, 0};
  // The two radii stand at a right angle, so the expected sweep is 90 / 16 = 5.625 degrees. A
  // sixteenth is 0.5 to the fourth power, where a plain square would give a quarter.
  const float total = engine::Angle(glm::vec3(-1, -1, 0), glm::vec3(1, -1, 0));
  EXPECT_NEAR(engine::Angle(glm::vec3(-1, -1, 0), pos() - c), total / 16.f, 1e-3f);
}

TEST(Interpolatable, TickAddsProgressAndZeroDurationCompletes) {
  Interpolatable<float> i(0.f, 1.f, 0.f, 2.f);
  i.Tick(0.5f);
  // The field holds progress from 0 to 1, not seconds: 0.5 / 2 = 0.25.
  EXPECT_FLOAT_EQ(i.deltaTime, 0.25f);
  Interpolatable<float> z(0.f, 1.f, 0.f, 0.f);
  // A plain division would be 0 / 0 here, and the NaN would never compare as complete.
  z.Tick(0.f);
  EXPECT_EQ(z.deltaTime, 1.f);
}

// ---- camera animation ----

namespace {
struct CameraRig {
  Kvh::Core::CameraFollow* follow = nullptr;
  Kvh::Utility::CameraAnimation* camera = nullptr;
  engine::Animation* animation = nullptr;
};

CameraRig BuildRig() {
  CameraRig rig;
  engine::BuildScope([&] {
    auto* root = engine::GameObject::Create("rig");
    rig.follow = root->AddComponent<Kvh::Core::CameraFollow>();
    auto* cam = engine::GameObject::Create("camera", root->transform());
    rig.animation = cam->AddComponent<engine::Animation>();
    // Keeps the clip idle, so that IsPlaying later proves that Play started it.
    rig.animation->playAutomatically = false;
    rig.animation->AddClip(Clip("End", 2.f));
    rig.animation->clip = "End";
    rig.camera = cam->AddComponent<Kvh::Utility::CameraAnimation>();
    rig.camera->infinityTutorial = engine::AssetReference("Tutorial/Infinity");
  });
  return rig;
}
}  // namespace

TEST(CameraAnimation, FindsItsRigAndPlaysAndHangsTheTutorialOnTheFirstTwoLevels) {
  engine::testing::World world;
  engine::Template::Register("Tutorial/Infinity", [](engine::Transform* parent) {
    auto* g = engine::GameObject::Create("InfinityTutorial", parent);
    // A pose unlike the default one, so the test can tell that it is kept under the camera.
    g->transform()->SetLocalPosition({0, -1, 3});
    g->transform()->SetLocalScale({2, 2, 2});
    return g;
  });
  for (int level : {0, 1, 2}) {
    SCOPED_TRACE(level);
    // Set before the rig is built, because the camera decides by the saved level whether to hang
    // the tutorial.
    Kvh::Save::SaveSystem::SetLevel(level);
    CameraRig rig = BuildRig();
    EXPECT_EQ(Kvh::Utility::CameraAnimation::_cameraFollow.get(), rig.follow);
    world.Step(2);
    engine::Transform* tutorial = rig.camera->transform()->Find("InfinityTutorial");
    if (level <= 1) {
      ASSERT_NE(tutorial, nullptr);
      EXPECT_EQ(tutorial->localPosition(), glm::vec3(0, -1, 3));
      EXPECT_EQ(tutorial->localScale(), glm::vec3(2, 2, 2));
    } else {
      EXPECT_EQ(tutorial, nullptr);
      // At level 2 the asset must not even be loaded, let alone shown.
      EXPECT_EQ(engine::Addressables::RefCount("Tutorial/Infinity"), 0);
    }
    Kvh::Utility::CameraAnimation::Play();
    EXPECT_TRUE(rig.animation->IsPlaying("End"));
    // The follow component sits on the root, so destroying its object takes the camera child along
    // and with it the hold on the asset.
    engine::DestroyImmediate(rig.follow->gameObject());
    EXPECT_EQ(engine::Addressables::RefCount("Tutorial/Infinity"), 0);  // released with the camera
  }
  Kvh::Utility::CameraAnimation::Play();  // the camera is gone: nothing
}
