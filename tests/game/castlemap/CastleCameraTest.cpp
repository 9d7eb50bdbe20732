// The castle camera: it takes the game camera from the follow rig while the
// selected castle fills, orbits, turns back, and gives the camera back.
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/core/VectorMath.h"
#include "game/core/CameraAnimation.h"
#include "game/core/CameraFollow.h"
#include "game/core/UIManager.h"
#include "game/results/castle/CastleCameraHolder.h"
#include "tests/game/castlemap/CastleWorldsFixture.h"

namespace {

struct CastleCameraTest : CastleWorldsTest {
  CastleCameraHolder* holder = nullptr;
  engine::Transform* camera = nullptr;
  engine::Transform* rig = nullptr;

  void SetUp() override {
    CastleWorldsTest::SetUp();
    engine::PlayerPrefs::SetInt(CastleComplateChacker::kFirstPlayKey, 1);
    Select(2);
    ASSERT_NO_FATAL_FAILURE(PlaceArea());
    ASSERT_EQ(Castles().size(), 4u);
    holder = Castles()[2]->castleCameraHolder->GetComponent<CastleCameraHolder>();
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(Kvh::Utility::CameraAnimation::animation);
    camera = Kvh::Utility::CameraAnimation::animation->transform();
    rig = camera->parent();
  }
  static Kvh::Core::CameraFollow* Follow() { return Kvh::Utility::CameraAnimation::_cameraFollow.get(); }
  float PivotYaw() const { return engine::EulerAngles(holder->transform()->localRotation()).y; }
};

}  // namespace

TEST_F(CastleCameraTest, TheFillRunTakesTheCameraToTheViewingPointAndOrbits) {
  ASSERT_NE(Follow(), nullptr);
  EXPECT_TRUE(Follow()->canFollow);
  const glm::quat start = holder->transform()->localRotation();
  holder->CastlePathDone();
  EXPECT_EQ(camera->parent(), holder->transform());
  EXPECT_FALSE(Follow()->canFollow);
  ASSERT_TRUE(world.StepUntil([&] { return holder->_reachedTarget; }, 600));
  EXPECT_LT(engine::Distance(camera->localPosition(), holder->targetPosition), 0.1f);

  // Orbiting: the pivot turns by its editor value each frame, then by -3.5
  // degrees from the first double tap on, and no faster after more.
  const float before = PivotYaw();
  world.Step();
  EXPECT_NEAR(std::remainder(PivotYaw() - before - holder->rotate.y, 360.f), 0.f, 0.01f);
  for (int taps = 1; taps <= 3; ++taps) {
    holder->RotateSpeed();
    EXPECT_FLOAT_EQ(holder->rotate.y, -3.5f) << "after " << taps << " double taps";
    const float from = PivotYaw();
    world.Step();
    EXPECT_NEAR(std::remainder(PivotYaw() - from + 3.5f, 360.f), 0.f, 0.01f);
  }
  // The tilt reaches 28 degrees of pitch.
  world.StepSeconds(3.f);
  EXPECT_NEAR(std::remainder(camera->localEulerAngles().x - 28.f, 360.f), 0.f, 0.5f);

  // The fill is done: the pivot turns back to where it started.
  holder->CastleFillDone();
  world.StepSeconds(4.f);
  EXPECT_LT(engine::QuatAngle(holder->transform()->localRotation(), start), 1.f);
}

TEST_F(CastleCameraTest, RespawningTheCastlesHandsTheCameraBackToTheRig) {
  holder->CastlePathDone();
  world.Step(5);
  ASSERT_EQ(camera->parent(), holder->transform());
  engine::Ref<engine::Transform> cam(camera);
  // The shop closes on a skin of the other world: the four castles go.
  Select(5);
  ::UIManager::instance->StartToShopCanvas();
  ::UIManager::instance->ShopToStartCanvas();
  world.Step(3);
  ASSERT_TRUE(cam) << "the camera went with the castle";
  EXPECT_EQ(cam->parent(), rig);
  EXPECT_TRUE(Follow()->canFollow);
  EXPECT_EQ(Castles().front()->GetCastleIndex(), 4);
}
