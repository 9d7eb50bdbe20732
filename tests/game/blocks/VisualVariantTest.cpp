// The block visual variants ("Visual") in the game's level scene: cannons
// firing each runner's blocks onto stage 0, stored spot patterns with
// rotations, and the tiered stack.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/CollectibleHolder.h"
#include "game/gameplay/characters/ColorSelector.h"
#include "game/gameplay/world/AtlasHolderSO.h"
#include "game/gameplay/world/CanonRotate.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/CollectibleDistributionStartPositions.h"
#include "game/gameplay/world/CollectibleSpawnAreaBase.h"
#include "game/gameplay/world/CollectibleSpawnerBase.h"
#include "game/gameplay/world/ColorHolder.h"
#include "game/gameplay/world/MainCollectible.h"
#include <nlohmann/json.hpp>

#include "platform/LocalPublisher.h"
#include "platform/Platform.h"
#include "tests/game/results/LevelSceneRunners.h"

namespace {

using Kvh::Entity::Collectibles::CanonRotate;
using Kvh::Entity::Collectibles::CollectibleBase;
using Kvh::Entity::Collectibles::CollectibleDistributionStartPositions;
using Kvh::Entity::Collectibles::CollectibleHolder;
using Kvh::Entity::Collectibles::CollectibleSpawnerBase;
using Kvh::Entity::Collectibles::MainCollectible;
using Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler;
using Kvh::Save::SaveSystem;

// A block's cannon jump: the stage-0 cannon whose mouth it left from (-1
// for none), where to, and for whom.
struct Shot {
  int cannon;
  glm::vec3 to;
  int stage;
  // Compared by pointer with the runners' records, so it has to be the same shared object and not
  // an equal one.
  std::shared_ptr<AtlasHolderSO> atlas;
};

// Each test goes through its variants in one world: Load picks the variant and rebuilds the scene,
// then Start sets the race going. Anything that must see the first blocks appear has to be set up
// between the two.
struct VisualVariantTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.seed = 7, .contentDir = content::ContentDir()}};

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(level_scene::BootToFirstLevel(world));
  }

  // A fresh level scene with this variant, before the start tap.
  void Load(int visual) {
    // The value must be in place before the reload, because it is the reloaded scene that has to
    // show the variant.
    platform::local::Publisher().SetRemoteValue("Visual", visual);
    ASSERT_NO_FATAL_FAILURE(level_scene::Reload(world));
  }
  void Start() { level_scene::StartRace(); }

  // Lists the registered blocks as raw pointers; entries of another type are skipped. The list is
  // a snapshot and has to be taken again after a reload.
  static std::vector<CollectibleBase*> Blocks() {
    std::vector<CollectibleBase*> out;
    for (const auto& e : CollectibleSpawnerBase::_collectibles)
      if (auto* b = dynamic_cast<CollectibleBase*>(e.collectible.get())) out.push_back(b);
    return out;
  }
  // The racing runners' colour records, in runner order.
  static std::vector<std::shared_ptr<AtlasHolderSO>> RunnerColours() {
    // The position in this list doubles as the cannon index in variant 2, so the order matters.
    std::vector<std::shared_ptr<AtlasHolderSO>> out;
    for (auto* s : level_scene::Runners()->GetComponentsInChildren<Kvh::DataHolders::ColorSelector>())
      out.push_back(s->skinSo());
    return out;
  }
  static CollectibleDistributionStartPositions* Cannons() {
    return engine::FindObjectOfType<CollectibleDistributionStartPositions>();
  }
};

// Records each new block's cannon jump as it leaves (the new block is the
// one not yet in the registry); the cannons turn, so their mouths are read
// at that moment.
struct ShotLog {
  std::vector<Shot> shots;
  engine::EventToken token;
  ShotLog() {
    // The handler captures this, so a log must stay where it was constructed; the destructor
    // unsubscribes it before the shots go away.
    token = CollectibleBase::CanonPlay.Add([this](glm::vec3 to, int stage, std::shared_ptr<AtlasHolderSO> atlas) {
      std::set<const void*> known;
      for (const auto& e : CollectibleSpawnerBase::_collectibles) known.insert(e.collectible.get());
      auto* cannons = engine::FindObjectOfType<CollectibleDistributionStartPositions>();
      for (auto* b : engine::FindObjectsOfType<MainCollectible>()) {
        // The registry holds interface pointers, and with several bases the same object can have
        // another address as a MainCollectible. The cast makes both sides the same kind of pointer
        // before they are compared as plain addresses. The start position then ties the
        // unregistered block to this jump's target.
        if (known.count(static_cast<Kvh::Entity::Collectibles::ICollectible*>(b)) || b->startPos() != to) continue;
        // Stays -1 when no mouth lies within a thousandth of a unit of the block, which later
        // fails the comparison with the expected cannon. A scene without cannons skips the loop.
        int at = -1;
        for (size_t k = 0; cannons && k < cannons->StageRef1.size(); ++k)
          if (glm::distance(b->position(), cannons->StageRef1[k]->transform()->position()) < 1e-3f)
            at = static_cast<int>(k);
        shots.push_back({at, to, stage, atlas});
      }
    });
  }
  ~ShotLog() { CollectibleBase::CanonPlay.Remove(token); }
};

TEST_F(VisualVariantTest, CannonsFireEachRunnersBlocksOntoTheirSpots) {
  struct Case {
    int visual;
    const char* rule;
  };
  for (const Case& c : {Case{1, "first cannon"}, Case{2, "the runner's cannon"}, Case{3, "the spot's section"}}) {
    SCOPED_TRACE(c.rule);
    Load(c.visual);
    auto* cannons = Cannons();
    ASSERT_NE(cannons, nullptr) << "the arena carries the cannons";
    // Created after Load and before Start, so it catches the first shot of this variant; it
    // unsubscribes at the end of each round, before the next scene loads.
    ShotLog log;
    Start();
    world.Step(2);
    const size_t early = Blocks().size();
    world.StepSeconds(2.f);
    // The world is not stepped again while these pointers are in use, so the blocks cannot go away
    // during the checks below.
    const auto blocks = Blocks();
    ASSERT_FALSE(blocks.empty());
    EXPECT_LT(early, blocks.size()) << "a runner's blocks come one per 0.035 s";
    // Every stage-0 block is fired (a few may be gone again by now).
    EXPECT_GE(log.shots.size(), blocks.size());

    const auto colours = RunnerColours();
    std::set<int> used;
    for (const Shot& s : log.shots) {
      EXPECT_EQ(s.stage, 0);
      // Variant 1 keeps this 0 for every shot; the other two work out their own index below.
      int k = 0;
      if (c.visual == 2) {
        // A colour that belongs to no runner gives the size of the list, one past the last runner.
        k = static_cast<int>(std::find(colours.begin(), colours.end(), s.atlas) - colours.begin());
        // Runner k's cannon wears its colour.
        auto* rotate = cannons->StageRef1.at(static_cast<size_t>(k))->GetComponentInParent<CanonRotate>();
        EXPECT_EQ(rotate->activeAtlas, s.atlas);
      }
      if (c.visual == 3) k = cannons->GetIndexByCollectiblePosition(0, s.to);
      ASSERT_LT(k, static_cast<int>(cannons->StageRef1.size()));
      used.insert(k);
      EXPECT_EQ(s.cannon, k);
    }
    // Guards against a variant that always uses one cannon: 2 and 3 must have used several, and 1
    // must not.
    EXPECT_EQ(used.size() > 1, c.visual != 1);
    // Landed: touchable again, on the spot. Runners are already collecting,
    // knocking some about and sending placed ones home by cannon.
    int landed = 0;
    for (auto* b : blocks) {
      // Blocks off the ground or turned grey by a knock have left their spots for good reason and
      // say nothing about the landing.
      if (!b->OnGround() || Kvh::Entity::Collectibles::ColorsEqual(b->Color(), Kvh::DataHolders::ColorHolder::NotrColor))
        continue;
      if (!b->mainCollider->enabled()) continue;  // in the air
      ++landed;
      EXPECT_LT(glm::distance(b->position(), b->startPos()), 1e-3f);
    }
    // Without this the loop could pass by skipping every block. The halving is in whole numbers,
    // so 61 blocks need at least 31 landed.
    EXPECT_GT(landed, static_cast<int>(blocks.size()) / 2);
  }
}

TEST_F(VisualVariantTest, StoredPatternsTurnEachBlockAndOtherVariantsStandStraight) {
  struct Case {
    int visual;
    bool turned;
  };
  // Variant 4 is the turned one; 0 and 5 are there to show that the rotation does not leak into
  // the others.
  for (const Case& c : {Case{4, true}, Case{0, false}, Case{5, false}}) {
    SCOPED_TRACE(c.visual);
    Load(c.visual);
    ShotLog log;
    Start();
    world.Step(2);
    const auto blocks = Blocks();
    ASSERT_FALSE(blocks.empty());
    EXPECT_TRUE(log.shots.empty()) << "no cannon outside its variants";
    for (auto* b : blocks) {
      const glm::vec3 e = engine::EulerAngles(b->transform()->rotation());
      // Brings the angle into the range around zero: 330 becomes -30, which passes as 30 either
      // way round, and 359.995 becomes -0.005, which still counts as straight.
      const float yaw = e.y > 180.f ? e.y - 360.f : e.y;
      if (c.turned)
        EXPECT_NEAR(std::abs(yaw), 30.f, 1e-2f);
      else
        EXPECT_NEAR(yaw, 0.f, 1e-2f);
    }
  }
}

TEST_F(VisualVariantTest, TheTieredStackSqueezesEachBlockUnderTheNext) {
  struct Case {
    int visual;
    float minvalue;
  };
  // Variant 0 is the plain stack, the control that must show neither squeezing nor wider steps.
  for (const Case& c : {Case{5, 0.25f}, Case{6, 0.35f}, Case{7, 0.5f}, Case{0, 0.f}}) {
    SCOPED_TRACE(c.visual);
    Load(c.visual);
    Start();
    auto* stack = level_scene::Player()->GetComponent<CharacterCollectibleHandler>();
    CollectibleHolder* holder = stack->GetHolder();
    EXPECT_FLOAT_EQ(holder->minvalue, c.minvalue);
    stack->AddHackyCollectible(4);
    world.Step(20);
    ASSERT_EQ(stack->ballCount(), 4);
    const auto& carried = stack->_characterCollectibles();
    // Local positions are measured in the holder's space, so the block height is divided by the
    // holder's world scale before the two are compared.
    const float vs = CollectibleBase::VerticalSize / holder->transform()->lossyScale().x;
    for (int i = 0; i < 4; ++i) {
      auto* b = dynamic_cast<CollectibleBase*>(carried[static_cast<size_t>(i)].get());
      // For four blocks the expected scales are 0.9975, 0.995, 0.9925 and 1, as the top block has
      // nothing above it. In variant 0 all four stay at 1.
      const float scale = b->transform()->localScale().y;
      // Block i was squeezed when block i + 1 came: by 1 - (i + 1) / 400.
      const float expected = c.visual == 0 || i == 3 ? 1.f : 1.f - static_cast<float>(i + 1) / 400.f;
      EXPECT_NEAR(scale, expected, 1e-4f) << "block " << i;
      if (i == 0) continue;
      auto* below = dynamic_cast<CollectibleBase*>(carried[static_cast<size_t>(i - 1)].get());
      const float step = b->transform()->localPosition().y - below->transform()->localPosition().y;
      // In the tiered stack the step depends on the squeezed block below: block 1 sits 2 * 0.9975
      // = 1.995 block heights above block 0. The plain stack steps by exactly one height.
      EXPECT_NEAR(step, c.visual == 0 ? vs : 2.f * below->transform()->localScale().y * vs, 1e-3f) << "block " << i;
    }
    // Thrown off, every block gets its own size back.
    stack->JustExplodeCollectibles(10.f, stack->transform()->position(), 5.f, true);
    world.Step(3);
    // Only the blocks handed over by the test are of interest, not those lying in the arena. Each
    // is compared with its own starting scale.
    for (auto* b : engine::FindObjectsOfType<MainCollectible>())
      if (b->IsHack()) EXPECT_NEAR(b->transform()->localScale().y, b->startScale.y, 1e-4f);
  }
}

}  // namespace
