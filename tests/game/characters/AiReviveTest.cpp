// The AI revive in the snow race (every fifth level), in the level scene as
// the game builds it: an AI that drops off the track into the fall zone is
// put back at its last safe spot half a second later. The brains are off so
// that the runners stand where the test puts them.
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"
#include "game/core/IAction.h"
#include "game/core/IActionHandler.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/AIMovement.h"
#include "game/gameplay/characters/AiRevive.h"
#include "game/gameplay/characters/BridgeChecker.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/IAITarget.h"
#include "game/gameplay/characters/TargetFinder.h"
#include "game/gameplay/world/PassableBridge.h"

namespace {

using Kvh::Core::GameManager;
using Kvh::Save::SaveSystem;
using Kvh::Utility::BridgeChecker;
using Kvh::Utility::TargetFinder;

struct AiReviveTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.seed = 3, .contentDir = content::ContentDir()}};
  engine::GameObject* ai = nullptr;
  AiRevive* revive = nullptr;
  glm::vec3 start{0.f};
  int returns = 0;

  void SetUp() override { content::RegisterAll(); }

  // The fifth level's scene, the race started with every brain off and only
  // the player and one AI in it.
  void StartSnowRace() {
    SaveSystem::SetLevel(4);
    auto op = engine::SceneManager::LoadSceneAsync(GameManager::LevelScene(4));
    ASSERT_TRUE(op);
    ASSERT_TRUE(world.StepUntil([&] { return op->isDone(); }, 10));
    world.StepSeconds(0.2f);
    ASSERT_EQ(SaveSystem::SnowRace(), 1);
    for (auto* brain : engine::FindObjectsOfType<TargetFinder>()) brain->SetEnabled(false);
    engine::Transform* root = Kvh::Controllers::Playables::AIHackHandler::Transform.get();
    ASSERT_NE(root, nullptr);
    for (int i = 1; i < root->childCount() && !ai; ++i)
      if (root->GetChild(i)->gameObject()->activeInHierarchy()) ai = root->GetChild(i)->gameObject();
    ASSERT_NE(ai, nullptr);
    for (int i = 1; i < root->childCount(); ++i)
      if (root->GetChild(i)->gameObject() != ai) root->GetChild(i)->gameObject()->SetActive(false);
    revive = ai->GetComponent<AiRevive>();
    ASSERT_NE(revive, nullptr);
    start = ai->transform()->position();
    auto* listener = engine::GameObject::Create("ReviveListener");
    AiRevive::OnReturnFromAiRevive.Add(listener, [this] { ++returns; });
    GameManager::StartGame();
    world.Step(2);
  }

  void Place(glm::vec3 at) {
    auto* cc = ai->GetComponent<engine::CharacterController>();
    cc->SetEnabled(false);
    ai->transform()->SetPosition(at);
    cc->SetEnabled(true);
  }

  // Far to the side of the track: nothing but the fall zone below.
  glm::vec3 OverTheGap() const { return start + glm::vec3(60.f, 0.f, 0.f); }

  static float Distance(glm::vec3 a, glm::vec3 b) { return engine::Magnitude(a - b); }

  bool WalksFreely() const {
    auto* scheduler = ai->GetComponent<Kvh::Core::IActionHandler>();
    auto* action = scheduler ? scheduler->CurrentAction() : nullptr;
    return action && action->Type() == Kvh::Core::ActionType::FreeMovement &&
           ai->GetComponent<engine::CharacterController>()->enabled();
  }

  // Steps until the AI is back within `near` of `spot`; the seconds taken
  // from the drop, or a negative number.
  float DropAndWaitForRevive(glm::vec3 spot, float near = 0.6f) {
    Place(OverTheGap());
    // A runner standing still keeps its grounded flag until it moves: a
    // push sends it off, as a knock does.
    ai->GetComponent<Kvh::Actions::Movement::AIMovement>()->AddImpact({1.f, 0.f, 0.f}, 5.f, false);
    for (float t = 0.f; t < 5.f; t += world.dt()) {
      world.Step();
      if (Distance(ai->transform()->position(), spot) < near) return t;
    }
    return -1.f;
  }
};

// The first frame over ground records the safe spot; a drop over a gap
// keeps it (the ray finds no ground while falling), and 0.5 s after the fall
// the AI is back there, walking, with one return announced.
TEST_F(AiReviveTest, AFallenAIComesBackAtItsLastSafeSpotNotWhereItFell) {
  StartSnowRace();
  if (HasFatalFailure()) return;
  EXPECT_LT(Distance(revive->lastPositionBeforeHit, start), 0.3f) << "recorded at once on the first frame";
  // Let the sampling fall due, so that it runs every frame of the drop.
  world.StepSeconds(AiRevive::timeBetweenPositions + 0.2f);
  const glm::vec3 spot = revive->lastPositionBeforeHit;
  const float took = DropAndWaitForRevive(spot);
  ASSERT_GE(took, 0.f) << "never came back; it is at " << ai->transform()->position().x << ", "
                        << ai->transform()->position().y << ", " << ai->transform()->position().z << " from " << start.x
                        << ", " << start.y << ", " << start.z;
  EXPECT_GT(took, AiRevive::kReviveDelay) << "the fall itself takes a moment, then 0.5 s";
  EXPECT_LT(took, AiRevive::kReviveDelay + 1.5f);
  EXPECT_LT(Distance(revive->lastPositionBeforeHit, spot), 1e-3f) << "no spot recorded over the gap";
  EXPECT_EQ(returns, 1);
  EXPECT_TRUE(ai->activeInHierarchy()) << "the snow race keeps it in the race";
  EXPECT_TRUE(WalksFreely());
  world.StepSeconds(1.f);
  EXPECT_LT(Distance(ai->transform()->position(), spot), 0.6f) << "stands on the track";
  EXPECT_EQ(returns, 1);
}

// A knock restarts the 3 s sampling and keeps the old spot; a call that
// changes the position sets the spot at once.
TEST_F(AiReviveTest, SetHitDataPostponesTheNextSafeSpotByThreeSeconds) {
  StartSnowRace();
  if (HasFatalFailure()) return;
  struct Case {
    const char* name;
    bool changePos;
  };
  for (const Case c : {Case{"a knock", false}, Case{"a new spot given", true}}) {
    SCOPED_TRACE(c.name);
    const glm::vec3 before = revive->lastPositionBeforeHit;
    const glm::vec3 given = start + glm::vec3(0.f, 0.f, 2.f);
    revive->SetHitData(given, c.changePos);
    const glm::vec3 kept = c.changePos ? given : before;
    EXPECT_LT(Distance(revive->lastPositionBeforeHit, kept), 1e-3f);
    // Moved elsewhere on the floor: nothing is recorded there for 3 s.
    const glm::vec3 elsewhere = start + glm::vec3(0.f, 0.f, c.changePos ? 4.f : 1.5f);
    Place(elsewhere);
    world.StepSeconds(AiRevive::timeBetweenPositions - 0.2f);
    EXPECT_LT(Distance(revive->lastPositionBeforeHit, kept), 1e-3f) << "2.8 s after";
    world.StepSeconds(0.4f);
    EXPECT_LT(Distance(revive->lastPositionBeforeHit, ai->transform()->position()), 0.05f) << "3.2 s after";
    EXPECT_GT(Distance(revive->lastPositionBeforeHit, kept), 1.f);
  }
}

// An AI that falls from a stair it was climbing comes back off the bridge.
TEST_F(AiReviveTest, TheReviveTakesTheAIOffTheBridge) {
  StartSnowRace();
  if (HasFatalFailure()) return;
  Kvh::Entity::Passables::PassableBridge* stair = nullptr;
  for (auto* b : engine::FindObjectsOfType<Kvh::Entity::Passables::PassableBridge>())
    if (b->StageIndex() == 0 && b->gameObject()->name().rfind("Stair", 0) == 0) stair = b;
  ASSERT_NE(stair, nullptr);
  auto* checker = ai->GetComponent<BridgeChecker>();
  Place(stair->PassableInformation()->inRef->position());
  ai->GetComponent<Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler>()->AddHackyCollectible(
      static_cast<int>(stair->_placers.size()) + 3);
  world.Step(5);
  auto* brain = ai->GetComponent<TargetFinder>();
  brain->SetEnabled(true);
  brain->SetTarget(stair->PassableInformation()->AITarget.get(), TargetFinder::Status::Releasing);
  ASSERT_TRUE(world.StepUntil([&] { return checker->InBridge(); }, 60 * 10)) << "on the stair";
  brain->SetEnabled(false);
  int offs = 0;
  bool causeNull = false;
  checker->OnBridgeStatusChange().Add(ai, [&](bool on, engine::Component* cause) {
    if (!on) ++offs, causeNull = cause == nullptr;
  });
  const glm::vec3 spot = revive->lastPositionBeforeHit;
  ASSERT_GE(DropAndWaitForRevive(spot), 0.f);
  EXPECT_FALSE(checker->InBridge());
  EXPECT_EQ(offs, 1);
  EXPECT_TRUE(causeNull) << "the revive gives no component";
}

}  // namespace
