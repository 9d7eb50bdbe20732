#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/gameplay/characters/CharacterAITarget.h"
#include "game/gameplay/characters/CollectibleAITarget.h"
#include "game/gameplay/characters/PassableAITarget.h"
#include "game/core/GameManager.h"
#include "game/gameplay/characters/IBridgeChecker.h"
#include "game/gameplay/world/AIPassableHandler.h"
#include "game/gameplay/world/PassableMovingBridge.h"
#include "tests/game/ai/AIFixture.h"

namespace ai_test {
namespace {

using Kvh::Entity::Passables::PassableMovingBridge;

// ---- the decision ----

// Over many draws, how often a decision with n blocks out of B releases at
// the default threshold.
float ReleaseShare(int n, int B, int draws = 4000) {
  int releases = 0;
  for (int i = 0; i < draws; ++i)
    if (TargetFinder::ReleaseRatio(n, B) > 0.8f) ++releases;
  return static_cast<float>(releases) / static_cast<float>(draws);
}

TEST(TargetFinderDecision, ReleaseThresholdsByCarriedCount) {
  engine::Random::InitState(7);
  struct Case {
    int n, B;
    float share;  // exact share of the draws n..B-1 that lie at 33 or above
  };
  const Case cases[] = {
      {0, 40, 0.f},           // never with fewer than 3
      {1, 40, 0.f},
      {2, 40, 0.f},
      {3, 40, 7.f / 37.f},    // draws 3..39, releases on 33..39
      {30, 40, 7.f / 10.f},
      {32, 40, 7.f / 8.f},    // 32 / 40 is 0.8, not above the threshold
      {33, 40, 1.f},
      {40, 40, 1.f},          // the draw is B: the ratio is exactly 1
      {45, 40, 1.f},          // more than B: the draw gives n, above 1
      {10, 0, 0.f},           // an idle spawner: no division, no release
      {10, -4, 0.f},
  };
  for (const auto& c : cases) {
    const float share = ReleaseShare(c.n, c.B);
    if (c.share == 0.f || c.share == 1.f) {
      EXPECT_EQ(share, c.share) << "n=" << c.n << " B=" << c.B;
    } else {
      EXPECT_NEAR(share, c.share, 0.03f) << "n=" << c.n << " B=" << c.B;
    }
  }
  EXPECT_EQ(TargetFinder::ReleaseRatio(40, 40), 1.f);
  EXPECT_EQ(TargetFinder::ReleaseRatio(5, 0), 0.f);
}

struct TargetFinderTest : AITest {};

// Decisions come every 0.2 to 0.65 s of idle time; an AI that finds nothing
// and carries nothing stands ("Speed" 0) and stays idle.
TEST_F(TargetFinderTest, AnIdleAIWithNothingAroundDecidesAgainEvery02To065Seconds) {
  Brain b = MakeBrain();
  b.animator->SetFloat("Speed", 5.f);
  std::vector<int> decisionFrames;
  float last = b.finder->deltaTime;
  for (int frame = 0; frame < 600; ++frame) {
    world.Step();
    if (b.finder->deltaTime < last) decisionFrames.push_back(frame);
    last = b.finder->deltaTime;
  }
  ASSERT_GE(decisionFrames.size(), 10u);
  for (size_t i = 1; i < decisionFrames.size(); ++i) {
    const float gap = static_cast<float>(decisionFrames[i] - decisionFrames[i - 1]) * world.dt();
    EXPECT_GE(gap, 0.2f - 1e-4f);
    EXPECT_LE(gap, 0.65f + world.dt() + 1e-4f);
  }
  EXPECT_TRUE(b.finder->active());
  EXPECT_EQ(b.finder->status(), Status::Collecting);
  EXPECT_EQ(b.animator->GetFloat("Speed"), 0.f);
  EXPECT_TRUE(b.requester->requests.empty());
}

TEST_F(TargetFinderTest, ADecisionWithAFullStackReleasesAndOneWithTwoBlocksCollects) {
  Kvh::Core::GameManager::StartGame();  // the race start gives B = 40
  struct Case {
    int carried;
    Status status;
  };
  for (const Case c : {Case{40, Status::Releasing}, Case{2, Status::Collecting}, Case{0, Status::Collecting}}) {
    Brain b = MakeBrain();
    // An own block in reach, so that a collecting decision keeps its status.
    auto* own = Block({3.f, 0.f, 0.f}, Colour(1));
    b.stack->count = c.carried;
    for (int decision = 0; decision < 5; ++decision) {
      b.finder->deltaTime = 1.f;
      b.finder->_active = true;
      world.Step();
      EXPECT_EQ(b.finder->status(), c.status) << c.carried << " blocks";
    }
    engine::DestroyImmediate(b.root);
    engine::DestroyImmediate(own->gameObject());
  }
}

// ---- the box search ----

// The search box grows 3, 6, 12, 24, 48 times (1, 3, 1) until it holds an
// own-colour or grey block of the runner's stage, then an own-colour block
// is chosen, or, by an empty-handed runner, a grey one within its reach (a
// grey block above it, thrown onto a bridge, does not stop the growth).
TEST_F(TargetFinderTest, TheSearchBoxGrowsUntilItHoldsABlockWorthTakingAndGivesUpAfterFiveBoxes) {
  enum Kind { Own, Grey, GreyAbove, Other, OwnNextStage };
  struct Placed {
    Kind kind;
    float x;  // along +x from the runner, or -z when negative
  };
  struct Case {
    const char* name;
    std::vector<Placed> blocks;
    int chosen;  // index into blocks, -1 for none
  };
  const Case cases[] = {
      {"first box", {{Own, 2}}, 0},
      {"third box", {{Own, 10}}, 0},
      {"fifth box", {{Own, -40}}, 0},
      {"beyond the fifth box", {{Own, 60}}, -1},
      {"the nearer box wins", {{Own, 2}, {Own, 10}, {Own, -2.5f}}, -2},
      {"a grey block stops the growth and is walked to", {{Grey, 5}, {Own, 10}}, 0},
      {"a grey block out of reach neither stops it nor is chosen", {{GreyAbove, 5}, {Own, 10}}, 1},
      {"another colour does not", {{Other, 5}, {Own, 10}}, 1},
      {"nor a block of another stage", {{OwnNextStage, 2}, {Own, 20}}, 1},
  };
  for (const auto& c : cases) {
    Brain b = MakeBrain();
    std::vector<MainCollectible*> blocks;
    for (const auto& p : c.blocks) {
      const bool grey = p.kind == Grey || p.kind == GreyAbove;
      auto atlas = grey ? ColorHolder::NotrMaterial : p.kind == Other ? Colour(2) : Colour(1);
      glm::vec3 spot = p.x >= 0 ? glm::vec3(p.x, 0.f, 0.f) : glm::vec3(0.f, 0.f, p.x);
      if (p.kind == GreyAbove) spot.y = 2.f;
      blocks.push_back(Block(spot, atlas, p.kind == OwnNextStage ? 1 : 0));
    }
    world.Step();
    auto* found = b.finder->Search(b.finder->collectibleLayer);
    if (c.chosen == -1) {
      EXPECT_EQ(found, nullptr) << c.name;
    } else if (c.chosen == -2) {
      // Either block of the first box, never the one further out.
      ASSERT_NE(found, nullptr) << c.name;
      EXPECT_NE(found, blocks[1]->GetComponent<TargetFinder::IAITarget>()) << c.name;
    } else {
      EXPECT_EQ(found, blocks[c.chosen]->GetComponent<TargetFinder::IAITarget>()) << c.name;
    }
    engine::DestroyImmediate(b.root);
    for (auto* block : blocks) engine::DestroyImmediate(block->gameObject());
    world.Step();
  }
}

TEST_F(TargetFinderTest, FindingABlockWalksToItAndAGreyOnlyBoxSendsAnEmptyHandedAIToTheGrey) {
  Brain b = MakeBrain();
  auto* high = Block({5.f, 2.f, 0.f}, ColorHolder::NotrMaterial);
  world.Step();
  b.finder->FindTarget(b.finder->collectibleLayer);
  EXPECT_TRUE(b.finder->active()) << "a grey block out of reach leaves it idle";
  EXPECT_EQ(b.finder->status(), Status::Collecting);
  EXPECT_TRUE(b.requester->requests.empty());
  engine::DestroyImmediate(high->gameObject());

  auto* grey = Block({5.f, 0.f, 0.f}, ColorHolder::NotrMaterial);
  world.Step();
  b.finder->FindTarget(b.finder->collectibleLayer);
  EXPECT_FALSE(b.finder->active());
  ASSERT_EQ(b.requester->requests.size(), 1u);
  EXPECT_EQ(b.requester->requests[0], grey->transform()->position());

  auto* own = Block({-4.f, 0.f, 3.f}, Colour(1));
  world.Step();
  b.finder->FindTarget(b.finder->collectibleLayer);
  EXPECT_FALSE(b.finder->active());
  ASSERT_EQ(b.requester->requests.size(), 2u);
  EXPECT_EQ(b.requester->requests[1], own->transform()->position()) << "its own colour first";
}

// ---- walking ----

TEST_F(TargetFinderTest, ATakenOrDestroyedBlockIsGivenUpAtOnce) {
  for (bool destroy : {false, true}) {
    Brain b = MakeBrain();
    auto* own = Block({4.f, 0.f, 0.f}, Colour(1));
    world.Step();
    b.finder->FindTarget(b.finder->collectibleLayer);
    ASSERT_FALSE(b.finder->active());
    world.Step();
    EXPECT_FALSE(b.finder->active()) << "walks on while the block lies there";

    if (destroy) {
      engine::DestroyImmediate(own->gameObject());
    } else {
      own->IsTaken = true;  // another runner's stack has it
    }
    world.Step();
    EXPECT_TRUE(b.finder->active()) << (destroy ? "destroyed" : "taken");
    EXPECT_EQ(b.requester->removed, 1);
    engine::DestroyImmediate(b.root);
    if (!destroy) engine::DestroyImmediate(own->gameObject());
  }
}

// A target with three waypoints: each arrival sends the next, the last one
// makes the brain idle again; a target whose waypoint is gone ends the walk.
struct WaypointTarget {
  engine::GameObject* object = nullptr;
  Kvh::Entity::AITargets::AITarget* target = nullptr;
  std::vector<engine::Transform*> points;
};

template <class T>
WaypointTarget MakeWaypoints(std::vector<glm::vec3> at) {
  WaypointTarget w;
  engine::BuildScope([&] {
    w.object = engine::GameObject::Create("Target");
    w.target = w.object->AddComponent<T>();
    for (const auto& p : at) {
      auto* g = engine::GameObject::Create("Waypoint", w.object->transform());
      g->transform()->SetPosition(p);
      w.points.push_back(g->transform());
    }
    w.target->SetTargets(w.points);
  });
  return w;
}

TEST_F(TargetFinderTest, ArrivalsWalkTheWaypointsInOrderThenTheBrainIsIdle) {
  Brain b = MakeBrain();
  b.stack->count = 3;
  auto w = MakeWaypoints<Kvh::Entity::AITargets::CharacterAITarget>({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  b.finder->SetTarget(w.target, Status::Releasing);
  EXPECT_EQ(b.finder->status(), Status::Releasing);
  EXPECT_FALSE(b.finder->active());
  b.requester->Arrive();
  b.requester->Arrive();
  EXPECT_FALSE(b.finder->active());
  EXPECT_EQ(b.requester->requests, (std::vector<glm::vec3>{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
  b.requester->Arrive();
  EXPECT_TRUE(b.finder->active());
  EXPECT_EQ(b.finder->currentTargetIndex, 0);

  auto broken = MakeWaypoints<Kvh::Entity::AITargets::CharacterAITarget>({{1, 0, 0}, {2, 0, 0}});
  b.finder->SetTarget(broken.target, Status::Releasing);
  engine::DestroyImmediate(broken.points[1]->gameObject());
  world.Step();
  EXPECT_TRUE(b.finder->active());
}

// The give-up rules of a walk, checked every frame.
TEST_F(TargetFinderTest, EmptyHandedWalksAreGivenUpAsTheRulesSay) {
  enum Kind { Passable, Block, MovingMixed, MovingAllSame };
  struct Case {
    Status status;
    int carried;
    bool touchedLast;
    Kind kind;
    bool givesUp;
  };
  const Case cases[] = {
      {Status::Releasing, 0, false, Passable, true},
      {Status::Releasing, 0, false, Block, true},
      {Status::Releasing, 0, true, Passable, false},  // placed the last step: walks over
      {Status::Releasing, 2, false, Passable, false},
      {Status::Collecting, 0, false, Passable, true},
      {Status::Collecting, 0, true, Passable, false},
      {Status::Collecting, 0, false, Block, false},
      // A moving bridge whose steps show more than one colour turns an
      // empty-handed releasing AI back even after the last step.
      {Status::Releasing, 0, true, MovingMixed, true},
      {Status::Releasing, 0, true, MovingAllSame, false},
      {Status::Collecting, 0, true, MovingMixed, false},
  };
  for (const auto& c : cases) {
    Brain b = MakeBrain();
    b.stack->count = c.carried;
    b.stack->touchedLast = c.touchedLast;
    WaypointTarget w;
    if (c.kind == Block) {
      w = MakeWaypoints<Kvh::Entity::AITargets::CollectibleAITarget>({{0, 0, 1}});
    } else {
      w = MakeWaypoints<Kvh::Entity::AITargets::PassableAITarget>({{0, 0, 1}, {0, 0, 2}, {0, 0, 3}});
      if (c.kind != Passable)
        w.object->AddComponent<PassableMovingBridge>()->isAllSame = c.kind == MovingAllSame;
    }
    b.finder->SetTarget(w.target, c.status);
    world.Step();
    EXPECT_EQ(b.finder->active(), c.givesUp) << static_cast<int>(c.status) << " " << c.carried << " "
                                             << c.touchedLast << " " << c.kind;
    EXPECT_EQ(b.requester->removed, c.givesUp ? 1 : 0);
    engine::DestroyImmediate(b.root);
    engine::DestroyImmediate(w.object);
  }
}

// ---- resets ----

struct FakeBridgeChecker : engine::Behaviour, Kvh::Utility::IBridgeChecker {
  bool InBridge() const override { return on; }
  engine::Event<bool, engine::Component*>& OnBridgeStatusChange() override { return change; }
  bool on = false;
  engine::Event<bool, engine::Component*> change;
};

TEST_F(TargetFinderTest, StageChangesFallsPlayableAndTheBridgeCheckerResetTheBrainAsTheirRulesSay) {
  Brain b = MakeBrain();
  Brain other = MakeBrain({10, 0, 0}, 2);
  // The second runner's hit trigger emptied the fall event when it was made;
  // a brain enabled after it hears falls again, as in the race.
  b.finder->SetEnabled(false);
  b.finder->SetEnabled(true);
  auto walk = [&](Brain& brain) {
    brain.stack->count = 3;
    auto w = MakeWaypoints<Kvh::Entity::AITargets::CharacterAITarget>({{1, 0, 0}, {2, 0, 0}});
    brain.finder->SetTarget(w.target, Status::Releasing);
    brain.requester->Arrive();
    ASSERT_FALSE(brain.finder->active());
    ASSERT_EQ(brain.finder->currentTargetIndex, 1);
  };

  walk(b);
  Kvh::Entity::Passables::AIPassableHandler::OnPassableTriggerExit(other.stage);
  EXPECT_FALSE(b.finder->active()) << "another runner's stage change";
  Kvh::Entity::Passables::AIPassableHandler::OnPassableTriggerExit(b.stage);
  EXPECT_TRUE(b.finder->active());
  EXPECT_EQ(b.finder->status(), Status::Collecting);
  EXPECT_EQ(b.finder->_target.get(), nullptr);
  EXPECT_EQ(b.finder->currentTargetIndex, 0);

  walk(b);
  Kvh::Interactions::Interactable::OnFall(b.interactable, true);
  EXPECT_FALSE(b.finder->active()) << "a fall changes nothing";
  Kvh::Interactions::Interactable::OnFall(other.interactable, false);
  EXPECT_FALSE(b.finder->active()) << "another runner got up";
  Kvh::Interactions::Interactable::OnFall(b.interactable, false);
  EXPECT_TRUE(b.finder->active());
  EXPECT_EQ(b.finder->status(), Status::Releasing) << "the status survives getting up";

  walk(b);
  Kvh::Core::GameManager::StartGame();
  EXPECT_TRUE(b.finder->active());

  walk(b);
  b.finder->ResetProps();
  EXPECT_TRUE(b.finder->active());
  EXPECT_EQ(b.finder->currentTargetIndex, 0);
}

TEST_F(TargetFinderTest, BeingOnABridgeTurnsTheStatusToReleasingAndTheWalkGoesOn) {
  // The bridge checker must be there when the brain is created.
  Brain b;
  FakeBridgeChecker* checker = nullptr;
  engine::BuildScope([&] {
    auto* root = engine::GameObject::Create("AI");
    b.root = root;
    b.requester = root->AddComponent<RecordingRequester>();
    b.stack = root->AddComponent<FakeStack>();
    b.stage = root->AddComponent<FakeStage>();
    checker = root->AddComponent<FakeBridgeChecker>();
    b.finder = root->AddComponent<TargetFinder>();
  });
  b.stack->count = 3;
  auto w = MakeWaypoints<Kvh::Entity::AITargets::CharacterAITarget>({{1, 0, 0}, {2, 0, 0}});
  b.finder->SetTarget(w.target, Status::Collecting);
  checker->change(false, nullptr);
  EXPECT_EQ(b.finder->status(), Status::Collecting);
  checker->change(true, nullptr);
  EXPECT_EQ(b.finder->status(), Status::Releasing);
  EXPECT_FALSE(b.finder->active());
  EXPECT_EQ(b.requester->requests.size(), 1u);
}

TEST_F(TargetFinderTest, TheBrainTakesItsRunnersColourAndIndex) {
  engine::GameObject::Create("Sibling");
  Brain b = MakeBrain({0, 0, 0}, 3);
  EXPECT_TRUE(Kvh::Entity::Collectibles::ColorsEqual(b.finder->color, Colour(3)->GetColor()));
  EXPECT_EQ(b.finder->mat, Colour(3)->GetMaterial());
  b.colour->Set(Colour(4));
  EXPECT_TRUE(Kvh::Entity::Collectibles::ColorsEqual(b.finder->color, Colour(4)->GetColor()));
  EXPECT_EQ(b.finder->aiIndex, b.root->transform()->GetSiblingIndex());
}

}  // namespace
}  // namespace ai_test
