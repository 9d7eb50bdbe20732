#include <string>
#include <vector>

#include "content/arenas/ArenaTemplates.h"
#include "content/endstage/EndStage.h"
#include "content/templates/CameraRig.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/CameraAnimation.h"
#include "game/core/CameraFollow.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/IAITarget.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/CollectiblePlacer.h"
#include "game/gameplay/world/IColorSelector.h"
#include "game/gameplay/world/PassableBridge.h"
#include "game/gameplay/world/PassableTrigger.h"
#include "game/results/EndCube.h"
#include "game/results/EndPassableColorSetter.h"
#include "game/results/EndPassableHolder.h"
#include "game/results/EndStageAnimationEventHandler.h"
#include "game/results/EndStageHolder.h"
#include "game/results/PlayerLevelEndBehaviour.h"
#include "game/results/StandingHolder.h"
#include "game/results/StandingStage.h"
#include "tests/game/results/ResultsFixture.h"

using namespace Kvh::Entity::Environment::LevelEnd;
using Kvh::Controllers::UI::WinLoseController;
using Kvh::Entity::Collectibles::ColorsEqual;

namespace {

engine::Color ColourOf(engine::GameObject* runner) {
  return runner->GetComponent<Kvh::DataHolders::IColorSelector>()->Color();
}

// ---- the podium of the arena's finish, reached by runners placed on the track ----

struct FinishStageTest : ResultsTest {
  std::vector<engine::GameObject*> runners;  // creation order
  engine::GameObject* player = nullptr;
  StandingHolder* podium = nullptr;

  void SetUp() override {
    ResultsTest::SetUp();
    podium = engine::FindObjectOfType<StandingHolder>();
    ASSERT_NE(podium, nullptr) << "the arena's finish carries the podium";
  }
  // Six runners short of the podium, the player at the given track rank
  // (0 = furthest).
  void SixRunners(int playerRank) {
    const float front = podium->transform()->position().z + 40.f;
    for (int rank = 0; rank < 6; ++rank) {
      auto* g = Runner(rank == playerRank, front - 10.f * static_cast<float>(rank), "r" + std::to_string(rank));
      if (rank == playerRank) player = g;
      runners.push_back(g);
    }
  }
  // The runner steps onto the podium; the next physics step reports it.
  void OntoPodium(engine::GameObject* runner) {
    auto* cc = runner->GetComponent<engine::CharacterController>();
    cc->SetEnabled(false);
    runner->transform()->SetPosition(podium->transform()->position() + glm::vec3(0, 0.5f, 0));
    cc->SetEnabled(true);
  }
};

TEST_F(FinishStageTest, AiOnPodiumSeatsTheFirstThreeAndOrdersAllSix) {
  SixRunners(1);
  // A runner that fell earlier was parked far back and hidden.
  engine::GameObject* fallen = runners[3];
  fallen->transform()->SetPosition({0, 0, -1000});
  fallen->SetActive(false);
  world.Step();
  // A runner behind the leaders gets there first (it took a shortcut).
  engine::GameObject* winner = runners[2];
  std::vector<bool> activatedFor;
  StandingHolder::OnStandigeActivated.Add([&](bool isPlayer, engine::Transform* t) {
    activatedFor.push_back(isPlayer);
    EXPECT_EQ(t, winner->transform());
  });
  OntoPodium(winner);
  world.Step(3);
  ASSERT_TRUE(StandingHolder::worked);
  OntoPodium(runners[0]);  // a second arrival changes nothing
  world.StepSeconds(1.f);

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
  world.Step();
  int castleBlocks = -1;
  bool isPlayer = false;
  engine::GameObject* arrived = nullptr;
  StandingHolder::OnLevelFinishWinner.Add([&](engine::GameObject* g) { arrived = g; });
  StandingHolder::CastleStageStart.Add([&](int n) { castleBlocks = n; });
  StandingHolder::OnStandigeActivated.Add([&](bool p, engine::Transform*) { isPlayer = p; });
  OntoPodium(player);
  world.StepSeconds(1.f);
  EXPECT_EQ(arrived, player);
  EXPECT_EQ(castleBlocks, 0);
  EXPECT_TRUE(isPlayer);
  EXPECT_TRUE(platform::Journal::Find("publisher", "design-event"));
  for (auto* r : runners) EXPECT_EQ(r->transform()->parent(), root->transform());
  EXPECT_EQ(WinLoseController::characters.front()->gameObject(), player);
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

// The finish the arenas place: its cube row reads x1..x5 on labels and
// bodies, coloured red to green, and the podium has three marked seats.
TEST_F(FinishStageTest, FinishTemplateCarriesTheCubeRowAndThePodium) {
  auto* finish = engine::Instantiate(engine::Template::Find(content::endstage::kFinish), nullptr);
  ASSERT_TRUE(finish);
  world.Step();
  const auto cubes = finish->GetComponentsInChildren<EndCube>(true);
  ASSERT_EQ(cubes.size(), static_cast<size_t>(content::endstage::kCubeCount));
  for (size_t i = 0; i < cubes.size(); ++i) {
    SCOPED_TRACE("cube " + std::to_string(i + 1));
    EXPECT_EQ(cubes[i]->Index(), static_cast<int>(i) + 1);
    EXPECT_EQ(cubes[i]->GetComponentInChildren<engine::Text>(true)->text(), "x" + std::to_string(i + 1));
    auto* body = cubes[i]->r.get();
    ASSERT_NE(body, nullptr) << "a skinned body";
    EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(static_cast<int>(i) + 1), 100.f);
    EXPECT_TRUE(ColorsEqual(body->sharedMaterial()->color(), EndStageHolder::ColorFor(static_cast<int>(i))));
  }
  auto* podium = finish->GetComponentInChildren<StandingHolder>(true);
  ASSERT_TRUE(podium);
  ASSERT_EQ(podium->transform()->childCount(), 3);
  for (int i = 0; i < 3; ++i) {
    auto* step = podium->transform()->GetChild(i);
    EXPECT_EQ(step->GetChild(0)->gameObject()->name(), "RefPoint");
    auto* marker = step->GetComponent<Kvh::Entity::Environment::LevelEnds::StandingStage>();
    ASSERT_NE(marker, nullptr) << i;
    EXPECT_EQ(marker->refTransform.get(), step->GetChild(0)) << i;
  }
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
  auto* tint = endPassable->GetComponent<EndPassableColorSetter>();
  ASSERT_TRUE(tint);
  EXPECT_EQ(tint->endPassableRoot.get(), stair->transform()) << "the stair takes the first runner's colour";
  EXPECT_FALSE(tint->_colorChangers.empty());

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

// ---- runners walking into the arena's end stage ----

struct ArenaLevelEndTest : ArenaFinishTest {
  std::vector<bool> results;
  Kvh::Core::CameraFollow* follow = nullptr;
  engine::Animation* cameraClip = nullptr;

  void SetUp() override {
    ArenaFinishTest::SetUp();
    follow = engine::FindObjectOfType<Kvh::Core::CameraFollow>();
    ASSERT_NE(follow, nullptr);
    cameraClip = Kvh::Utility::CameraAnimation::animation.get();
    ASSERT_NE(cameraClip, nullptr) << "the rig's camera carries its animation";
    EXPECT_EQ(Kvh::Utility::CameraAnimation::_cameraFollow.get(), follow);
    WinLoseController::OnLevelFinish.Add([this](bool won) { results.push_back(won); });
  }
  bool CameraEnds() const { return cameraClip->IsPlaying(content::templates::kCameraEndClip); }
  EndCube* Cube(int index) const { return finish->GetComponentsInChildren<EndCube>(true)[static_cast<size_t>(index - 1)]; }
  EndPassableColorSetter* Tint() const { return endStage->GetComponentInChildren<EndPassableColorSetter>(true); }
  // Into the end passable from the approach to the stair's foot.
  bool WalkToStairFoot(engine::GameObject* runner) {
    PlaceAt(runner, {0.f, 0.5f, -4.f});
    return Walk(runner, {0, 0, 1}, [&] { return Tint()->worked; });
  }
};

// An AI first at the stair's foot: the camera turns to it at once, the stair
// takes its colour, and 0.2 s later the level is lost with the camera's end
// move; a multiplier won on an earlier level stays.
TEST_F(ArenaLevelEndTest, AiAtTheStairFootLosesTheLevelWithTheCameraOnIt) {
  LevelEndBehaviourBase::lastIndex = 5;
  engine::GameObject* ai = ais.front();
  world.StepSeconds(0.5f);
  EXPECT_EQ(follow->toFollow.get(), player->transform()) << "the rig follows the player during the race";
  EXPECT_FALSE(CameraEnds());

  ASSERT_TRUE(WalkToStairFoot(ai));
  EXPECT_EQ(follow->toFollow.get(), ai->transform());
  world.Step(5);
  EXPECT_TRUE(results.empty()) << "the loss is reported 0.2 s later";
  EXPECT_FALSE(CameraEnds());
  world.StepSeconds(0.3f);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_TRUE(CameraEnds());
  EXPECT_EQ(LevelEndBehaviourBase::lastIndex, 5);

  world.StepSeconds(1.f);
  // The stair steps end in the AI's colour, see-through; the arch over the
  // foot has faded out.
  engine::Color target = ColourOf(ai);
  target.a = 0.f;
  auto* stairRoot = Tint()->endPassableRoot.get();
  ASSERT_NE(stairRoot, nullptr);
  const auto steps = stairRoot->gameObject()->GetComponentsInChildren<Kvh::Entity::Collectibles::Placers::CollectiblePlacer>(true);
  ASSERT_FALSE(steps.empty());
  for (auto* s : steps) EXPECT_TRUE(ColorsEqual(s->renderer->material()->color(), target)) << s->gameObject()->name();
  for (auto& info : Tint()->_renderer) EXPECT_NEAR(info.renderer->material()->color().a, 0.f, 1e-6f);
  EXPECT_TRUE(CameraEnds()) << "the end move holds its last frame";
}

// The player dropping from the stair onto the second pit cube wins with that
// cube's multiplier: the cube takes its colour, the others fade out and lose
// their labels, and the camera plays its end move. An AI reaching the stair's
// foot afterwards ends nothing more.
TEST_F(ArenaLevelEndTest, PlayerDroppingOntoAPitCubeWinsWithItsMultiplier) {
  LevelEndBehaviourBase::lastIndex = 0;
  EndCube* landing = Cube(2);
  IEndCube* touched = nullptr;
  PlayerLevelEndBehaviour::OnTouchEndCube.Add([&](IEndCube* c) { touched = c; });
  const glm::vec3 over = Local(landing->gameObject()) + glm::vec3(0.f, 1.2f, 0.f);
  PlaceAt(player, over);
  ASSERT_TRUE(Walk(player, {0, 0, 0}, [] { return LevelEndBehaviourBase::_levelEnded; }));
  EXPECT_EQ(LevelEndBehaviourBase::lastIndex, 2);
  EXPECT_TRUE(ColorsEqual(landing->r->material()->color(), ColourOf(player)));
  world.StepSeconds(1.f);

  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_TRUE(CameraEnds());
  EXPECT_EQ(touched, static_cast<IEndCube*>(landing));
  EXPECT_EQ(player->transform()->parent(), landing->CharacterParent());
  for (int i = 1; i <= content::endstage::kCubeCount; ++i) {
    SCOPED_TRACE("cube " + std::to_string(i));
    EndCube* cube = Cube(i);
    const bool won = cube == landing;
    EXPECT_EQ(cube->toDisable->gameObject()->activeSelf(), won);
    EXPECT_EQ(cube->GetComponentInChildren<engine::Text>(true)->text(), won ? "x" + std::to_string(i) : "");
  }

  ASSERT_TRUE(WalkToStairFoot(ais.front()));
  world.StepSeconds(0.5f);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_NE(follow->toFollow.get(), ais.front()->transform());
}

// The stage's animation reaches its handler by the events' names: a shake
// plays the stage's "Shake" state, the fall lets the camera go.
TEST_F(ArenaLevelEndTest, StageAnimationEventsShakeTheStageAndFreeTheCamera) {
  ASSERT_NE(finish->GetComponent<EndStageAnimationEventHandler>(), nullptr);
  auto* animator = finish->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  world.StepSeconds(0.5f);
  ASSERT_EQ(follow->toFollow.get(), player->transform());
  finish->SendMessage("StartAnimate");
  world.Step();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Shake"));
  finish->SendMessage("OnStartFall");
  EXPECT_FALSE(follow->toFollow);
  const glm::vec3 rig = follow->transform()->position();
  world.StepSeconds(0.5f);
  EXPECT_EQ(follow->transform()->position(), rig) << "the rig stays where it was";
}

}  // namespace
