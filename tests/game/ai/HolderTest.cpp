/*
 * Checks how a ground's holder gathers the AI targets of its passables and picks one for a colour,
 * and how an AI's brain acts on that pick. Each test builds bridges whose steps show a fixed mix
 * of colours, then a holder, and steps the world past the holder's start-up delay before it asks
 * for a choice. The first tests call the holder directly; the last two let a brain decide and
 * check its status, target and path requests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/gameplay/characters/MultipleGroundPassableAITargetHolder.h"
#include "game/gameplay/characters/PassableAITarget.h"
#include "game/gameplay/characters/SingleGroundPassableAITargetHolder.h"
#include "game/gameplay/world/ICollectiblePlacer.h"
#include "game/gameplay/world/PassableBridge.h"
#include "tests/game/ai/AIFixture.h"

namespace ai_test {
namespace {

using Kvh::DataHolders::MultipleGroundPassableAITargetHolder;
using Kvh::DataHolders::PassableAITargetHolderBase;
using Kvh::DataHolders::SingleGroundPassableAITargetHolder;
using Kvh::Entity::AITargets::IAITarget;
using Kvh::Entity::AITargets::PassableAITarget;
using Kvh::Entity::Passables::PassableBridge;

// A step that only shows a colour.
struct FakeStep : engine::Behaviour, Kvh::Entity::Collectibles::Placers::ICollectiblePlacer {
  engine::Color colour = engine::Color::white();
  // Always refuses, so a step keeps the colour it was built with and a bridge's score can't drift
  // during a test.
  bool Activate(engine::Color, engine::Collider*, glm::vec3, int) override { return false; }
  bool IsLastOne() const override { return last; }
  void SetIsLastOne(bool v) override { last = v; }
  bool IsSecondOne() const override { return second; }
  void SetIsSecondOne(bool v) override { second = v; }
  engine::Color Color() const override { return colour; }
  bool IsLadder() const override { return false; }
  void ResizeCollider() override {}
  bool last = false, second = false;
};

// Both components sit on one GameObject, so destroying the passable's object ends the target too
// and leaves both pointers dangling.
struct Bridge {
  PassableBridge* passable = nullptr;
  PassableAITarget* target = nullptr;
};

struct HolderTest : AITest {
  // A bridge of ten steps, `own` of them in colour entry 1, the rest white;
  // its AI target's waypoints lie at z = 1, 2, 3 from `at`.
  Bridge MakeBridge(glm::vec3 at, int own, engine::Transform* parent = nullptr) {
    Bridge b;
    engine::BuildScope([&] {
      auto* g = engine::GameObject::Create("Bridge", parent);
      g->transform()->SetPosition(at);
      for (int i = 0; i < 10; ++i) {
        auto* step = engine::GameObject::Create("Step", g->transform())->AddComponent<FakeStep>();
        // With own = 7, steps 0 to 6 take the colour and 7 to 9 stay white; with 0 the bridge is
        // untouched.
        if (i < own) step->colour = Colour(1)->GetColor();
      }
      b.passable = g->AddComponent<PassableBridge>();
      b.target = g->AddComponent<PassableAITarget>();
      std::vector<engine::Transform*> points;
      for (int i = 1; i <= 3; ++i) {
        auto* p = engine::GameObject::Create("Waypoint", g->transform());
        p->transform()->SetPosition(at + glm::vec3(0, 0, static_cast<float>(i)));
        points.push_back(p->transform());
      }
      b.target->SetTargets(points);
    });
    return b;
  }

  MultipleGroundPassableAITargetHolder* MakeHolder(const std::vector<Bridge>& bridges) {
    MultipleGroundPassableAITargetHolder* holder = nullptr;
    engine::BuildScope([&] {
      auto* ground = engine::GameObject::Create("Ground");
      ground->layer = content::kGroundLayer;
      ground->transform()->SetPosition({0, -0.5f, 0});
      // One unit high and centred at y = -0.5, the box has its top at y = 0, and it reaches 10
      // units from the origin in x and z.
      ground->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
      holder = ground->AddComponent<MultipleGroundPassableAITargetHolder>();
      for (const auto& b : bridges) holder->passableBridges.emplace_back(b.target);
    });
    return holder;
  }

  // How often each bridge is the holder's choice over many calls.
  std::vector<float> Shares(PassableAITargetHolderBase& holder, const std::vector<Bridge>& bridges, int calls = 4000) {
    std::vector<float> shares(bridges.size(), 0.f);
    for (int i = 0; i < calls; ++i) {
      IAITarget* choice = holder.GetBestOptionUpToColor(Colour(1)->GetColor(), 1);
      // A null choice matches no target and adds nothing, so the shares sum to less than 1 when
      // the holder offers no option.
      for (size_t j = 0; j < bridges.size(); ++j)
        if (choice == bridges[j].target) shares[j] += 1.f / static_cast<float>(calls);
    }
    return shares;
  }
};

// Scores here: 7 own steps out of 10 score 1, an untouched bridge 0.4.
TEST_F(HolderTest, TheBestScoredPassableIsChosenExceptWhenTheDrawSkipsIt) {
  // The fixed seed makes the shares repeatable. The cases draw from one sequence, so adding or
  // reordering a case changes the draws of those after it.
  engine::Random::InitState(3);
  struct Case {
    const char* name;
    std::vector<int> ownSteps;
    std::vector<bool> open;
    int aiEnteredLast;  // bridge whose CharacterIndex is an AI's, -1 none
    std::vector<float> shares;
  };
  // For the first case: the best is kept in 0.9 of the calls, and both are skipped in 0.1 * 0.1 =
  // 0.01, where it wins on score, giving 0.91. The other gets 0.1 * 0.9 = 0.09.
  const Case cases[] = {
      // The best is skipped one call in ten; the other is then taken unless
      // it was skipped too, when both are scored without the draw.
      {"1 against 0.4", {7, 0}, {true, true}, -1, {0.91f, 0.09f}},
      {"an AI entered the best last", {7, 0}, {true, true}, 0, {1.f, 0.f}},
      {"a tie is a coin toss", {0, 0}, {true, true}, -1, {0.5f, 0.5f}},
      {"a closed passable is never offered", {7, 0}, {false, true}, -1, {0.f, 1.f}},
      {"all closed: no option", {7, 0}, {false, false}, -1, {0.f, 0.f}},
  };
  for (const auto& c : cases) {
    std::vector<Bridge> bridges;
    for (size_t i = 0; i < c.ownSteps.size(); ++i) {
      bridges.push_back(MakeBridge({static_cast<float>(i) * 5.f, 0, 5}, c.ownSteps[i]));
      bridges.back().passable->canAIPass = c.open[i];
      if (static_cast<int>(i) == c.aiEnteredLast) bridges.back().passable->CharacterIndex = 2;
    }
    auto* holder = MakeHolder(bridges);
    // Longer than the tenth of a second a holder takes to fill its list; asked sooner, it would
    // return null for every call.
    world.StepSeconds(0.2f);
    // The score doesn't depend on canAIPass: the closed bridge with 7 own steps is still expected
    // to score 1.
    ASSERT_FLOAT_EQ(bridges[0].passable->Availability(Colour(1)->GetColor()), c.ownSteps[0] == 7 ? 1.f : 0.4f);
    const auto shares = Shares(*holder, bridges);
    // Over 4000 calls an even split has a standard deviation of about 0.008, so 0.025 leaves
    // roughly three of them.
    for (size_t i = 0; i < shares.size(); ++i) EXPECT_NEAR(shares[i], c.shares[i], 0.025f) << c.name << " #" << i;
    if (c.open == std::vector<bool>{false, false}) {
      EXPECT_EQ(holder->GetBestOptionUpToColor(Colour(1)->GetColor(), 1), nullptr);
    }
    // The world lives on through the loop and the next case builds at the same positions, so this
    // ground and its bridges must go at once.
    engine::DestroyImmediate(holder->gameObject());
    for (auto& b : bridges) engine::DestroyImmediate(b.passable->gameObject());
  }
}

TEST_F(HolderTest, HoldersFindTheirPassablesATenthOfASecondAfterStartUp) {
  auto bridge = MakeBridge({0, 0, 5}, 7);
  auto* holder = MakeHolder({bridge});
  world.Step();
  EXPECT_TRUE(holder->passables.empty());
  EXPECT_EQ(holder->GetBestOptionUpToColor(Colour(1)->GetColor(), 1), nullptr);
  world.StepSeconds(0.1f);
  ASSERT_EQ(holder->passables.size(), 1u);
  // A lone bridge is returned even when the draw skips it, as everything was then skipped and the
  // scoring is repeated without the draw.
  EXPECT_EQ(holder->GetBestOptionUpToColor(Colour(1)->GetColor(), 1), bridge.target);
}

// The holder searches below its parent's parent: Ground, then Floor, then Stage. The bridges are
// added after the holder, yet are found because the search runs later.
TEST_F(HolderTest, ASingleGroundHolderTakesTheTargetsOfItsStageInHierarchyOrderActiveOnly) {
  auto* stage = engine::GameObject::Create("Stage");
  auto* floor = engine::GameObject::Create("Floor", stage->transform());
  SingleGroundPassableAITargetHolder* holder = nullptr;
  engine::BuildScope([&] {
    holder = engine::GameObject::Create("Ground", floor->transform())->AddComponent<SingleGroundPassableAITargetHolder>();
  });
  auto first = MakeBridge({0, 0, 5}, 0, stage->transform());
  auto hidden = MakeBridge({5, 0, 5}, 0, stage->transform());
  auto nested = MakeBridge({10, 0, 5}, 0, first.passable->transform());
  // Hidden before the delayed search runs, so the list goes from the first bridge straight to the
  // one nested under it.
  hidden.passable->gameObject()->SetActive(false);
  world.StepSeconds(0.2f);
  ASSERT_EQ(holder->passables.size(), 2u);
  EXPECT_EQ(holder->passables[0].get(), first.target);
  EXPECT_EQ(holder->passables[1].get(), nested.target);

  // Cleared so that the error looked for below can only come from the orphan, which has no parent
  // to climb to.
  engine::Log::Clear();
  SingleGroundPassableAITargetHolder* orphan = nullptr;
  engine::BuildScope([&] {
    orphan = engine::GameObject::Create("Lonely")->AddComponent<SingleGroundPassableAITargetHolder>();
  });
  world.StepSeconds(0.2f);
  EXPECT_TRUE(orphan->passables.empty());
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "parent's parent"));
}

// A releasing AI searches the ground and walks to the chosen passable's
// first waypoint (the third of its template).
TEST_F(HolderTest, AReleasingDecisionWalksToTheBestPassableOfTheGroundItStandsOn) {
  Kvh::Core::GameManager::StartGame();  // the race start gives B = 40
  auto good = MakeBridge({-5, 0, 8}, 7);
  auto plain = MakeBridge({5, 0, 8}, 0);
  good.passable->CharacterIndex = 1;  // never skipped
  MakeHolder({good, plain});
  Brain b = MakeBrain();
  world.StepSeconds(0.2f);

  // Matches the 40 set by the race start; with deltaTime at 1, the single step below is enough for
  // the decision.
  b.stack->count = 40;
  b.finder->deltaTime = 1.f;
  world.Step();
  EXPECT_EQ(b.finder->status(), Status::Releasing);
  EXPECT_EQ(b.finder->_target.get(), good.target);
  ASSERT_FALSE(b.requester->requests.empty());
  // The bridge stands at z = 8 with waypoints at 9, 10 and 11. They are walked from the last one
  // given to SetTargets back to the first, so 11 is requested first and 10 on arrival.
  EXPECT_EQ(b.requester->requests.back(), glm::vec3(-5, 0, 11));
  b.requester->Arrive();
  EXPECT_EQ(b.requester->requests.back(), glm::vec3(-5, 0, 10));
}

// Nothing of its own colour around, only grey: an AI with blocks turns to
// releasing and searches the ground in the same decision.
TEST_F(HolderTest, FindingOnlyGreyBlocksWhileCarryingSendsTheAIToAPassable) {
  auto bridge = MakeBridge({0, 0, 8}, 0);
  bridge.passable->CharacterIndex = 1;
  MakeHolder({bridge});
  Block({2, 0, 0}, ColorHolder::NotrMaterial);
  Brain b = MakeBrain();
  world.StepSeconds(0.2f);
  b.stack->count = 2;
  // Called directly with no world step after it, so the checks below see the outcome of this one
  // decision.
  b.finder->FindTarget(b.finder->collectibleLayer);
  EXPECT_EQ(b.finder->status(), Status::Releasing);
  EXPECT_EQ(b.finder->_target.get(), bridge.target);
  EXPECT_FALSE(b.finder->active());
}

}  // namespace
}  // namespace ai_test
