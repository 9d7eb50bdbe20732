#include <string>
#include <vector>

#include "content/arenas/ArenaTemplates.h"
#include "content/endstage/EndStage.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/ExtraBlockTotalSave.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/IAITarget.h"
#include "game/gameplay/world/PassableBridge.h"
#include "game/gameplay/world/PassableTrigger.h"
#include "game/results/AILevelEndBehaviour.h"
#include "game/results/EndCube.h"
#include "game/results/EndPassableHolder.h"
#include "game/results/EndStageHolder.h"
#include "game/results/PlayerLevelEndBehaviour.h"
#include "game/results/StandingHolder.h"
#include "tests/game/results/ResultsFixture.h"

using namespace Kvh::Entity::Environment::LevelEnd;
using Kvh::Controllers::UI::WinLoseController;

namespace {

// Trigger entries as the physics step delivers them.
struct Podium : StandingHolder {
  using StandingHolder::OnTriggerEnter;
};
struct PlayerEnd : PlayerLevelEndBehaviour {
  using PlayerLevelEndBehaviour::OnTriggerEnter;
};
struct AIEnd : AILevelEndBehaviour {
  using AILevelEndBehaviour::OnTriggerEnter;
};

struct FinishStageTest : ResultsTest {
  std::vector<engine::GameObject*> runners;  // creation order
  engine::GameObject* player = nullptr;

  // Six runners, the player at the given track rank (0 = furthest).
  void SixRunners(int playerRank) {
    for (int rank = 0; rank < 6; ++rank) {
      auto* g = Runner(rank == playerRank, 60.f - 10.f * static_cast<float>(rank), "r" + std::to_string(rank));
      if (rank == playerRank) {
        player = g;
        g->AddComponent<PlayerEnd>();
      } else {
        g->AddComponent<AIEnd>();
      }
      runners.push_back(g);
    }
  }
  Podium* MakePodium(int steps) {
    auto* p = engine::GameObject::Create("Podium");
    p->transform()->SetPosition({0, 0, 100});
    for (int i = 0; i < steps; ++i) {
      auto* step = engine::GameObject::Create("Step" + std::to_string(i), p->transform());
      step->transform()->SetLocalPosition({static_cast<float>(i) * 2.f, 1.f, 0});
      engine::GameObject::Create("RefPoint", step->transform());
    }
    return p->AddComponent<Podium>();
  }
  static engine::Collider& ColliderOf(engine::GameObject* g) { return *g->GetComponent<engine::CharacterController>(); }
  static engine::Collider& Trigger(engine::Component* c) {
    auto* box = c->GetComponent<engine::BoxCollider>();
    if (!box) {
      box = c->gameObject()->AddComponent<engine::BoxCollider>();
      box->SetIsTrigger(true);
    }
    return *box;
  }
};

TEST_F(FinishStageTest, AiOnPodiumSeatsTheFirstThreeAndOrdersAllSix) {
  SixRunners(1);
  auto* podium = MakePodium(3);
  // A runner that fell earlier was parked far back and hidden.
  engine::GameObject* fallen = runners[3];
  fallen->transform()->SetPosition({0, 0, -1000});
  fallen->SetActive(false);
  // A runner behind the leader gets there first (it took a shortcut).
  engine::GameObject* winner = runners[2];
  std::vector<bool> activatedFor;
  StandingHolder::OnStandigeActivated.Add([&](bool isPlayer, engine::Transform* t) {
    activatedFor.push_back(isPlayer);
    EXPECT_EQ(t, winner->transform());
  });
  podium->OnTriggerEnter(ColliderOf(winner));
  podium->OnTriggerEnter(ColliderOf(runners[0]));  // a second arrival changes nothing
  world.StepSeconds(1.f);

  EXPECT_TRUE(StandingHolder::worked);
  EXPECT_EQ(activatedFor, std::vector<bool>{false});
  ASSERT_EQ(WinLoseController::characters.size(), 6u);
  // The arriver swaps places with the one in front; the fallen runner is last.
  const std::vector<engine::GameObject*> expected{runners[2], runners[1], runners[0], runners[4], runners[5], fallen};
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(WinLoseController::characters[i]->gameObject(), expected[i]) << i;
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(expected[i]->transform()->parent(), podium->transform()->GetChild(i)->GetChild(0)) << i;
  // The winner and the player are seated facing out; the other AIs vanish
  // with the podium event.
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(glm::length(expected[i]->transform()->localPosition()), 0.f, 1e-3f) << i;
    const glm::vec3 fwd = expected[i]->transform()->rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(fwd.z, -1.f, 1e-3f) << i;
    EXPECT_TRUE(expected[i]->activeSelf()) << i;
  }
  for (int i = 2; i < 6; ++i) EXPECT_FALSE(expected[i]->activeSelf()) << i;
  for (int i = 3; i < 6; ++i) EXPECT_EQ(expected[i]->transform()->parent(), root->transform()) << i;
}

TEST_F(FinishStageTest, PlayerOnPodiumRaisesItsEventsAndNobodyMoves) {
  SixRunners(0);
  auto* podium = MakePodium(3);
  world.Step();
  int castleBlocks = -1;
  bool isPlayer = false;
  engine::GameObject* arrived = nullptr;
  StandingHolder::OnLevelFinishWinner.Add([&](engine::GameObject* g) { arrived = g; });
  StandingHolder::CastleStageStart.Add([&](int n) { castleBlocks = n; });
  StandingHolder::OnStandigeActivated.Add([&](bool p, engine::Transform*) { isPlayer = p; });
  podium->OnTriggerEnter(ColliderOf(player));
  world.StepSeconds(1.f);
  EXPECT_EQ(arrived, player);
  EXPECT_EQ(castleBlocks, 0);
  EXPECT_TRUE(isPlayer);
  EXPECT_TRUE(platform::Journal::Find("publisher", "design-event"));
  for (auto* r : runners) EXPECT_EQ(r->transform()->parent(), root->transform());
  EXPECT_EQ(WinLoseController::characters.front()->gameObject(), player);
}

// A row of multiplier cubes at the top of the end stairs.
struct CubeRowTest : FinishStageTest {
  std::vector<EndCube*> cubes;
  void SetUp() override {
    FinishStageTest::SetUp();
    auto* row = engine::GameObject::Create("Cubes");
    for (int i = 0; i < 5; ++i) {
      auto* g = engine::GameObject::Create("Cube" + std::to_string(i), row->transform());
      auto* label = engine::GameObject::Create("Label", g->transform());
      label->AddComponent<engine::Text>();
      auto* hidden = engine::GameObject::Create("Glass", g->transform());
      auto* cube = g->AddComponent<EndCube>();
      cube->toDisable = hidden->AddComponent<engine::MeshRenderer>();
      cube->characterParent = engine::GameObject::Create("Stand", g->transform())->transform();
      cubes.push_back(cube);
    }
    world.Step();
  }
};

TEST_F(CubeRowTest, LabelsAndMultiplierComeFromTheRowOrder) {
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(cubes[i]->Index(), i + 1);
    EXPECT_EQ(cubes[i]->GetComponentInChildren<engine::Text>()->text(), "x" + std::to_string(i + 1));
  }
}

TEST_F(CubeRowTest, TouchingCubeFiveWinsOnceAndCarriesItsMultiplier) {
  SixRunners(0);
  world.Step();
  auto* behaviour = player->GetComponent<PlayerEnd>();
  std::vector<bool> results;
  WinLoseController::OnLevelFinish.Add([&](bool won) { results.push_back(won); });
  IEndCube* touched = nullptr;
  PlayerLevelEndBehaviour::OnTouchEndCube.Add([&](IEndCube* c) { touched = c; });
  LevelCallbackFrames(0);

  behaviour->OnTriggerEnter(Trigger(cubes[4]));
  EXPECT_EQ(LevelEndBehaviourBase::lastIndex, 5);
  EXPECT_TRUE(LevelEndBehaviourBase::_levelEnded);
  // A second end: an AI reaching the end stairs and another cube do nothing.
  auto* holder = engine::GameObject::Create("EndPassable")->AddComponent<EndPassableHolder>();
  runners[1]->GetComponent<AIEnd>()->OnTriggerEnter(Trigger(holder));
  behaviour->OnTriggerEnter(Trigger(cubes[1]));
  world.StepSeconds(1.f);

  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(touched, static_cast<IEndCube*>(cubes[4]));
  EXPECT_EQ(LevelEndBehaviourBase::lastIndex, 5);
  EXPECT_EQ(player->transform()->parent(), cubes[4]->CharacterParent());
  EXPECT_EQ(canvas->openCount, 1);
  EXPECT_TRUE(canvas->winOrLose);
  // Every other cube faded out and emptied its label.
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(cubes[i]->toDisable->gameObject()->activeSelf()) << i;
    EXPECT_EQ(cubes[i]->GetComponentInChildren<engine::Text>(true)->text(), "") << i;
  }
  EXPECT_TRUE(cubes[4]->toDisable->gameObject()->activeSelf());
}

TEST_F(CubeRowTest, MultiplierCarriesOverALaterLoss) {
  LevelEndBehaviourBase::lastIndex = 5;
  SixRunners(3);  // new runners: a new level
  world.Step();
  EXPECT_FALSE(LevelEndBehaviourBase::_levelEnded);
  std::vector<bool> results;
  WinLoseController::OnLevelFinish.Add([&](bool won) { results.push_back(won); });
  auto* podium = MakePodium(3);
  runners[0]->GetComponent<AIEnd>()->OnTriggerEnter(Trigger(podium));
  world.Step(5);
  EXPECT_TRUE(results.empty());  // the loss is reported 0.2 s later
  world.StepSeconds(0.3f);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(LevelEndBehaviourBase::lastIndex, 5);
}

TEST(EndStageColours, PairsShareAColourUpToTheLast) {
  const int expected[15] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 6};
  for (int i = 0; i < 15; ++i) {
    const engine::Color want = EndStageHolder::ColorFor(expected[i] * 2);
    const engine::Color got = EndStageHolder::ColorFor(i);
    EXPECT_EQ(got.r, want.r) << i;
    EXPECT_EQ(got.g, want.g) << i;
  }
  EXPECT_NEAR(EndStageHolder::ColorFor(0).r, 169.f / 255.f, 1e-6f);
  EXPECT_NEAR(EndStageHolder::ColorFor(14).g, 112.f / 255.f, 1e-6f);
}

}  // namespace

namespace {

// The finish the arenas place: its cube row reads x1..x5 and the podium has
// three seats.
TEST_F(FinishStageTest, FinishTemplateCarriesTheCubeRowAndThePodium) {
  auto* finish = engine::Instantiate(engine::Template::Find(content::endstage::kFinish), nullptr);
  ASSERT_TRUE(finish);
  world.Step();
  const auto cubes = finish->GetComponentsInChildren<EndCube>(true);
  ASSERT_EQ(cubes.size(), static_cast<size_t>(content::endstage::kCubeCount));
  for (size_t i = 0; i < cubes.size(); ++i) {
    EXPECT_EQ(cubes[i]->Index(), static_cast<int>(i) + 1);
    EXPECT_EQ(cubes[i]->GetComponentInChildren<engine::Text>(true)->text(), "x" + std::to_string(i + 1));
  }
  auto* podium = finish->GetComponentInChildren<StandingHolder>(true);
  ASSERT_TRUE(podium);
  ASSERT_EQ(podium->transform()->childCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(podium->transform()->GetChild(i)->GetChild(0)->gameObject()->name(), "RefPoint");
  EXPECT_FALSE(StandingHolder::worked);
  // Cubes 1-4 lie in the pit under the stair, one after another along the
  // track; cube 5 is at the top, where the stair ends.
  using namespace content::endstage;
  for (size_t i = 0; i + 1 < cubes.size(); ++i) {
    const glm::vec3 at = cubes[i]->transform()->localPosition();
    EXPECT_FLOAT_EQ(at.y, -kPitDepth) << i;
    EXPECT_LT(at.z, cubes[i + 1]->transform()->localPosition().z) << i;
  }
  EXPECT_FLOAT_EQ(cubes.back()->transform()->localPosition().y, kStairTop);
  EXPECT_GT(cubes.back()->transform()->localPosition().z, kStairLength);
}

// The end stage an arena places past its last area: the end stair leaves the
// last stage, its pass trigger comes before the end passable at its foot, and
// the AI's way up ends on the top cube.
TEST_F(FinishStageTest, EndStageLeavesTheLastStageThroughItsStair) {
  auto* stage = engine::Instantiate(engine::Template::Find(content::arenas::kEndStage), nullptr);
  ASSERT_TRUE(stage);
  world.Step();
  auto* stair = stage->GetComponentInChildren<Kvh::Entity::Passables::PassableBridge>(true);
  ASSERT_TRUE(stair);
  EXPECT_TRUE(stair->endstageBridge);
  EXPECT_EQ(stair->StageIndex(), content::endstage::kLastStage);
  auto* passTrigger = stair->GetComponent<Kvh::Entity::Passables::PassableTrigger>();
  ASSERT_TRUE(passTrigger);
  auto* endPassable = stage->GetComponentInChildren<EndPassableHolder>(true);
  ASSERT_TRUE(endPassable);
  const float passZ = stair->transform()->position().z + stair->GetComponent<engine::BoxCollider>()->center().z;
  EXPECT_LT(passZ, endPassable->transform()->position().z) << "the stage advances before the race closes";
  EXPECT_LT(endPassable->transform()->position().z, 0.f) << "at the stair's foot";

  auto* target = stair->GetComponent<Kvh::Entity::AITargets::IAITarget>();
  ASSERT_TRUE(target);
  const auto way = target->TargetPositions();
  ASSERT_TRUE(way);
  ASSERT_EQ(way->size(), 2u);
  const auto cubes = stage->GetComponentsInChildren<EndCube>(true);
  ASSERT_FALSE(cubes.empty());
  const glm::vec3 top = cubes.back()->transform()->position();
  EXPECT_NEAR(way->back().y, top.y, 1e-4f);
  EXPECT_NEAR(way->back().z, top.z, content::endstage::kTopCubeDepth * 0.5f);
}

}  // namespace
