#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/results/castle/CapsuleActiveParticleChanger.h"
#include "game/results/castle/CapsulePipeEffect.h"
#include "game/results/castle/PlayerCastleMovement.h"
#include "game/results/castle/CastleRewardCapsule.h"
#include "game/results/castle/CastleRewardCapsuleSO.h"
#include "tests/game/castlerewards/CastleRewardsFixture.h"

namespace {

constexpr int kCastleMap = 11;

// The castle map's capsules; capsule 0 needs the four castles of world 1.
struct CapsuleTest : CastleRewardsTest {
  int completeAtLoad = 0;
  CastleRewardCapsule* capsule = nullptr;

  void BeforeLoad() override { CompleteCastles(completeAtLoad); }
  void SetUp() override {
    CastleRewardsTest::SetUp();
    Map();
  }
  void Map() {
    Load(kCastleMap);
    capsule = nullptr;
    for (auto* c : engine::FindObjectsOfType<CastleRewardCapsule>(true))
      if (c->capsuleIndex == 0) capsule = c;
    ASSERT_NE(capsule, nullptr) << "the castle map places capsule 0";
    world.Step();
  }
  bool GlassShown() const {
    for (auto& g : capsule->HolderGlass)
      if (g && g->activeSelf()) return true;
    return false;
  }
  float Liquid() const { return capsule->liquide->localScale().z; }
};

// One castle of four: the liquid settles at 0.75; the fourth castle drains
// it below 0.01 and opens the glass.
TEST_F(CapsuleTest, FillsWithCompletedCastles) {
  completeAtLoad = 1;
  world.Restart();
  content::RegisterAll();
  BeforeLoad();
  Map();
  ASSERT_TRUE(world.StepUntil([&] { return !capsule->Filling(); }, 3000));
  EXPECT_NEAR(Liquid(), 0.75f, 0.011f);
  EXPECT_TRUE(GlassShown());
  auto* pipes = capsule->GetComponent<CapsulePipeEffect>();
  ASSERT_NE(pipes, nullptr);
  EXPECT_EQ(pipes->pipeRenderer[0]->sharedMaterial(), pipes->pipeMaterial);
  EXPECT_NE(pipes->pipeRenderer[1]->sharedMaterial(), pipes->pipeMaterial);

  CompleteCastles(4);
  capsule->Scale();
  pipes->CheckCastles();
  ASSERT_TRUE(world.StepUntil([&] { return !capsule->Filling(); }, 3000));
  EXPECT_LE(Liquid(), 0.01f);
  EXPECT_FALSE(GlassShown());
  EXPECT_EQ(pipes->pipeRenderer[3]->sharedMaterial(), pipes->pipeMaterial);
}

// Complete at load: open at once, the liquid untouched.
TEST_F(CapsuleTest, CompleteAtLoadOpensAtOnce) {
  completeAtLoad = 4;
  world.Restart();
  content::RegisterAll();
  BeforeLoad();
  Map();
  EXPECT_FALSE(GlassShown());
  EXPECT_FALSE(capsule->Filling());
  EXPECT_FLOAT_EQ(Liquid(), 1.f);
}

// Walking into a capsule chooses its particle once; walking into the chosen
// one again does nothing; another switches the choice.
TEST_F(CapsuleTest, WalkingInChoosesTheParticle) {
  std::vector<int> changes;
  CapsuleActiveParticleChanger::OnChangedActiveParticle.Add([&](int i) { changes.push_back(i); });
  // The map's own runner.
  auto* walker = engine::FindObjectOfType<PlayerCastleMovement>();
  ASSERT_NE(walker, nullptr);
  auto capsuleAt = [](int index) {
    for (auto* c : engine::FindObjectsOfType<CapsuleActiveParticleChanger>(true))
      if (c->CapsuleIndex == index) return c->transform()->position();
    return glm::vec3(0.f);
  };
  auto visit = [&](int index) {
    walker->transform()->SetPosition({0.f, 0.f, 200.f});
    world.Step(3);
    walker->transform()->SetPosition(capsuleAt(index));
    world.Step(3);
  };
  visit(0);
  visit(0);
  visit(1);
  EXPECT_EQ(changes, (std::vector<int>{0, 1}));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(CapsuleActiveParticleChanger::kActiveKey, -1), 1);
}

// A capsule needing no castle counts as full, not as 0/0.
TEST(CapsuleData, EmptyCastleListIsFull) {
  CastleRewardCapsuleSO so;
  EXPECT_FLOAT_EQ(so.FillRate(), 1.f);
  EXPECT_TRUE(so.CheckCompleated());
}

}  // namespace
