#include <cmath>

#include "content/templates/CameraRig.h"
#include "engine/core/SceneManager.h"
#include "engine/core/VectorMath.h"
#include "engine/render/Camera.h"
#include "game/core/CameraFollow.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/CollectibleHolder.h"
#include "tests/game/characters/RunnerFixture.h"

using Kvh::Core::CameraFollow;

namespace {

struct CameraFollowTest : RunnerTest {
  engine::GameObject* rig = nullptr;
  CameraFollow* follow = nullptr;
  engine::GameObject* player = nullptr;

  void MakeRig(glm::vec3 at = {5, 0, 5}) {
    rig = Spawn(content::templates::kCameraRig, at);
    follow = rig->GetComponent<CameraFollow>();
  }
  void MakePlayer(glm::vec3 at = {0, 0, 0}) { player = Spawn(content::templates::kPlayerRunner, at); }
  engine::Transform* Stack() const {
    return player->GetComponentInChildren<Kvh::Entity::Collectibles::CollectibleHolder>(true)->transform();
  }
  void SetBlocks(int n) {
    while (Stack()->childCount() < n) engine::GameObject::Create("block", Stack());
  }
  glm::vec3 View() const { return rig->transform()->GetChild(0)->forward(); }
  // Where the rig settles: the player pulled back along the view.
  glm::vec3 Expected(float pull) const { return player->transform()->position() - View() * pull; }
  glm::vec3 RigPos() const { return rig->transform()->position(); }
};

TEST_F(CameraFollowTest, RigStaysWhileThereIsNoPlayer) {
  MakeRig();
  world.StepSeconds(1.f);
  EXPECT_EQ(RigPos(), glm::vec3(5, 0, 5));
  EXPECT_FALSE(follow->toFollow);
  MakePlayer();
  world.StepSeconds(0.25f);
  EXPECT_EQ(follow->toFollow.get(), player->transform()) << "found at the next search";
  EXPECT_FLOAT_EQ(follow->sensivity, 0.25f);
  EXPECT_FALSE(follow->IsInvoking("FindPlayer")) << "the search stops once found";
}

TEST_F(CameraFollowTest, PullsBackAsTheStackGrows) {
  struct Case {
    int blocks;
    int pattern;
    int cap;
    float pull;
  };
  for (const Case c : {Case{0, 0, 400, 0.f}, Case{20, 0, 400, 5.f}, Case{20, 7, 400, 2.5f}, Case{20, 5, 400, 3.75f},
                       Case{20, 6, 400, 3.f}, Case{12, 0, 10, 2.5f}}) {
    SCOPED_TRACE(::testing::Message() << c.blocks << " blocks, pattern " << c.pattern << ", cap " << c.cap);
    Kvh::Save::SaveSystem::SetIsDebug(true);  // the stack variant from the local value
    Kvh::Save::SaveSystem::SetCollectiblePatern(c.pattern);
    MakePlayer({2, 0, 3});
    MakeRig();
    follow->cameraCollectibleDistanceBlock = c.cap;
    world.StepSeconds(3.f);
    EXPECT_LT(glm::distance(RigPos(), Expected(0.f)), 1e-3f) << "settled on the player";
    SetBlocks(c.blocks);
    world.Step();
    if (c.pull > 0.f) {
      EXPECT_GT(glm::distance(RigPos(), Expected(0.f)), 1e-4f) << "on its way back";
      EXPECT_GT(glm::distance(RigPos(), Expected(c.pull)), 1e-4f) << "gliding, not jumping";
    }
    world.StepSeconds(3.f);
    EXPECT_LT(glm::distance(RigPos(), Expected(c.pull)), 1e-3f);
    engine::DestroyImmediate(rig);
    engine::DestroyImmediate(player);
  }
}

TEST_F(CameraFollowTest, NewTargetIsApproachedTenPercentPerFrame) {
  MakePlayer();
  MakeRig();
  world.StepSeconds(3.f);
  auto* finish = engine::GameObject::Create("finish");
  finish->transform()->SetPosition({10, 0, 20});
  follow->ChangeToFollow(finish->transform());
  for (int i = 0; i < 3; ++i) {
    const glm::vec3 before = RigPos();
    world.Step();
    const glm::vec3 expected = before + (glm::vec3(10, 0, 20) - before) * 0.1f;
    EXPECT_LT(glm::distance(RigPos(), expected), 1e-4f) << "frame " << i;
  }
}

TEST_F(CameraFollowTest, GoneStackAnchorCountsAsNoBlocks) {
  MakePlayer();
  MakeRig();
  SetBlocks(8);
  world.StepSeconds(3.f);
  EXPECT_LT(glm::distance(RigPos(), Expected(2.f)), 1e-3f);
  engine::DestroyImmediate(Stack()->gameObject());
  world.StepSeconds(3.f);
  EXPECT_LT(glm::distance(RigPos(), Expected(0.f)), 1e-3f);
}

TEST_F(CameraFollowTest, MapArenaKeepsItsDistanceAndCameraRotation) {
  // Only the build index matters here: an empty scene, not the arena content.
  engine::SceneManager::RegisterScene(CameraFollow::kMapArenaScene, "MapArena", [](engine::Scene) {});
  engine::SceneManager::LoadScene(CameraFollow::kMapArenaScene);
  world.Step();
  MakePlayer();
  MakeRig();
  SetBlocks(30);
  world.StepSeconds(3.f);
  // mapDistance 20 times sensitivity 0.25, whatever the stack.
  EXPECT_LT(glm::distance(RigPos(), Expected(5.f)), 1e-3f);
  auto* cam = rig->GetComponentInChildren<engine::Camera>()->transform();
  cam->SetLocalRotation(engine::Euler(10, 20, 0));
  world.Step();
  EXPECT_LT(engine::QuatAngle(cam->localRotation(), follow->mapCameraRotation), 1e-3f);
}

}  // namespace
