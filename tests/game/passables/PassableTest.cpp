/*
 * Checks how bridges, lifts and moving bridges judge a runner, mostly by calling their decision
 * methods directly instead of letting the runner walk into them. The tests build a small scene
 * through the shared fixture, step the world so that components have started, then compare return
 * values and side effects such as opened colliders, raised events and a started car. Score and
 * ratio tests use bare bridges whose steps are painted by hand; the pass tests use the game's
 * templates. Several cases sit exactly on a limit, to pin down that the comparison is strict.
 */
#include <cmath>
#include <memory>

#include "engine/physics/Physics.h"
#include "game/gameplay/characters/PathFollower.h"
#include "game/gameplay/world/AtlasHolderSO.h"
#include "game/gameplay/world/CollectiblePlacer.h"
#include "game/gameplay/world/EscalatorCollectiblePlacer.h"
#include "game/gameplay/world/PassableBridge.h"
#include "game/gameplay/world/PassableLift.h"
#include "game/gameplay/world/PassableMovingBridge.h"
#include "tests/game/passables/PassableFixture.h"

namespace passables_test {
namespace {

using Kvh::DataHolders::ColorHolder;
using Kvh::Entity::Collectibles::Placers::CollectiblePlacer;
using Kvh::Entity::Passables::PassableBridge;
using Kvh::Entity::Passables::PassableMovingBridge;

// White stands for a step nobody has claimed: the colour counts below leave it out, though it
// still counts towards the number of steps.
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};

// A step whose colour a test sets directly.
struct ColouredStep : CollectiblePlacer {
  // Writes the colour field itself, so a test can colour a step without a character or a call to
  // Activate.
  void Paint(engine::Color c) { color_ = c; }
};

// Adds builders for bridges with a chosen colour pattern, so that scores and ratios can be worked
// out by hand.
struct PassableTest : PassableWorld {
  // A bridge of `colours.size()` steps of those colours.
  PassableBridge* BridgeOf(const std::vector<engine::Color>& colours) {
    PassableBridge* bridge = nullptr;
    std::vector<ColouredStep*> steps;
    engine::BuildScope([&] {
      auto* g = engine::GameObject::Create("Scored");
      bridge = g->AddComponent<PassableBridge>();
      for (size_t i = 0; i < colours.size(); ++i)
        steps.push_back(engine::GameObject::Create("Step", g->transform())->AddComponent<ColouredStep>());
    });
    // The colours go on after this frame, once the components have started, so the test's paint is
    // the last write. steps[i] was created from colours[i], so the order of the colours is the
    // order of the steps.
    world.Step();
    for (size_t i = 0; i < colours.size(); ++i) steps[i]->Paint(colours[i]);
    return bridge;
  }
  // PlayerMaterials is static and outlives a single bridge, so it is cleared before it is
  // refilled. The entries are blank; the tests rely on how many there are, and 0 stands for a race
  // whose colours are not set up.
  static void SetPlayerColourCount(int p) {
    ColorHolder::PlayerMaterials.clear();
    for (int i = 0; i < p; ++i) ColorHolder::PlayerMaterials.push_back(std::make_shared<AtlasHolderSO>());
  }
  // Expands runs into one colour per step: {{kRed, 7}, {kBlue, 3}} gives ten entries, the seven
  // reds first.
  static std::vector<engine::Color> Repeat(std::initializer_list<std::pair<engine::Color, int>> runs) {
    std::vector<engine::Color> out;
    for (const auto& [c, n] : runs) out.insert(out.end(), static_cast<size_t>(n), c);
    return out;
  }
};

TEST_F(PassableTest, AvailabilityScores) {
  BuildScene(1);
  struct Row {
    const char* name;
    std::vector<engine::Color> steps;
    int playerColours;
    float expected;
  } rows[] = {
      {"seven of ten own", Repeat({{kRed, 7}, {kBlue, 3}}), 6, 1.f},
      {"five own, three of one other, two white", Repeat({{kRed, 5}, {kBlue, 3}, {kWhite, 2}}), 6,
       0.6f * 0.5f + 0.3f * (1.f - 1.f / 6.f) + 0.1f * (1.f - 0.8f)},
      {"untouched", Repeat({{kWhite, 6}}), 6, 0.4f},
      {"no steps: scored as untouched", {}, 6, 0.4f},
      {"no colour set yet", Repeat({{kBlue, 2}, {kWhite, 2}}), 0, 0.1f * 0.5f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetPlayerColourCount(row.playerColours);
    const float score = BridgeOf(row.steps)->Availability(kRed);
    // Matters for the rows with no steps or no player colours, where a share would otherwise
    // divide by zero.
    EXPECT_TRUE(std::isfinite(score));
    EXPECT_NEAR(score, row.expected, 1e-5f);
  }
}

TEST_F(PassableTest, ColourShareOfThePlacedSteps) {
  BuildScene(1);
  // Two blue, two red and two white: the list of colours has two entries because white is skipped,
  // yet the ratios divide by all six steps, so red has 2/6 and not 2/4.
  auto* bridge = BridgeOf({kBlue, kWhite, kRed, kBlue, kRed, kWhite});
  auto* info = bridge->PassableInformation();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->PlacerCount(), 6);
  const auto counts = info->ColorsOnPassable();
  ASSERT_EQ(counts.size(), 2u);
  EXPECT_EQ(counts[0].first, kBlue) << "first seen first";
  EXPECT_EQ(counts[0].second, 2);
  EXPECT_EQ(info->ColorsOnPassable(kBlue).size(), 1u);
  EXPECT_FLOAT_EQ(info->GetColorRatio(kRed), 2.f / 6.f);
  EXPECT_FLOAT_EQ(info->GetColorRatio(engine::Color(0, 1, 0, 1)), 0.f);
  EXPECT_FLOAT_EQ(info->GetHighestRatio(), 2.f / 6.f);

  auto* empty = BridgeOf({})->PassableInformation();
  EXPECT_EQ(empty->PlacerCount(), 0);
  EXPECT_FLOAT_EQ(empty->GetColorRatio(kRed), 0.f) << "no 0 / 0";
  EXPECT_FLOAT_EQ(empty->GetHighestRatio(), 0.f);
}

// The bridge of stage 2 and a runner whose tentative stage is 3 or 4.
TEST_F(PassableTest, BridgePassTable) {
  BuildScene(4);
  auto* bridge = Place(content::templates::kBridge, 2, {0, 0, 2})->GetComponent<PassableBridge>();
  auto* runner = AddRunner(false, {0, 0, 0});
  // The bridge finds its own stage and the area it leads to during startup; the table below
  // depends on stage 2 leading to area 3.
  world.Step();
  ASSERT_EQ(bridge->StageIndex(), 2);
  ASSERT_EQ(bridge->_area(), areas[3]->GetComponent<TestArea>());
  auto* body = Controller(runner);
  // Completes a unit vector whose z is 0.25, so its dot product with the bridge's +z direction is
  // exactly 0.25. That heading must be refused, which shows that the limit itself does not pass.
  const float s = std::sqrt(1.f - 0.25f * 0.25f);
  struct Row {
    const char* name;
    glm::vec3 forward;
    bool interacted;
    int stage;
    bool passes, opened;
  } rows[] = {
      {"own stage + 1", {0, 0, 1}, false, 3, true, true},
      {"two above", {0, 0, 1}, false, 4, false, true},
      {"met before", {0, 0, 1}, true, 3, false, true},
      {"dot exactly 0.25", {s, 0, 0.25f}, false, 3, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The ignore flag stays on the collider pair between rows. Without this reset the last row,
    // which expects a closed bridge, would still see the opening made by the row before it.
    engine::Physics::IgnoreCollision(body, bridge->mainCollider.get(), false);
    int passes = 0;
    auto token = bridge->OnPass().Add([&](engine::Color) { ++passes; });
    EXPECT_EQ(bridge->CheckCanPass(row.forward, body, kRed, row.interacted, row.stage), row.passes);
    EXPECT_EQ(passes, row.passes ? 1 : 0);
    EXPECT_EQ(engine::Physics::GetIgnoreCollision(body, bridge->mainCollider.get()), row.opened);
    // The handler refers to this row's counter, so it has to go before the counter leaves scope.
    bridge->OnPass().Remove(token);
  }
  bridge->isBonus = true;
  // This heading is square to the bridge, a dot product of 0, which an ordinary bridge would not
  // open for.
  EXPECT_FALSE(bridge->CheckCanPass({1, 0, 0}, body, kRed, false, 3));
  EXPECT_TRUE(engine::Physics::GetIgnoreCollision(body, bridge->mainCollider.get())) << "bonus: opened anyway";
}

TEST_F(PassableTest, LiftNeedsMoreThanHalfAndDoesNotTurnAMovingCar) {
  BuildScene(2);
  auto* lift = Place(content::templates::kLift, 0, {0, 0, 5})->GetComponent<PassableLift>();
  auto* runner = AddRunner(false, {9, 0, 9});
  world.Step();
  // Gives a unit vector with z of 0.5, right on the lift's limit. The refusal must also leave the
  // car switched off.
  const float s = std::sqrt(1.f - 0.25f);
  EXPECT_FALSE(lift->CheckCanPass({s, 0, 0.5f}, Controller(runner), kRed, false, 1)) << "dot exactly 0.5";
  EXPECT_FALSE(lift->pathFollower->enabled());
  EXPECT_TRUE(lift->CheckCanPass({0, 0, 1}, Controller(runner), kRed, false, 1));
  EXPECT_TRUE(lift->pathFollower->enabled());
  // Half a second leaves the car partway up, so the second call meets it in motion. That call is
  // accepted but must not change the direction of travel.
  world.StepSeconds(0.5f);
  EXPECT_TRUE(lift->CheckCanPass({0, 0, 1}, Controller(runner), kBlue, false, 1)) << "another runner boards";
  EXPECT_FALSE(lift->pathFollower->isReverse) << "the car finishes its trip first";
  world.StepSeconds(2.f);
  EXPECT_TRUE(lift->pathFollower->isPathFinished);
  EXPECT_NEAR(lift->pathFollower->transform()->position().y, 8.f, 0.1f);
}

TEST_F(PassableTest, MovingBridgeAcceptsTheColourThatCoversEveryStep) {
  BuildScene(2);
  PassableMovingBridge* bridge = nullptr;
  std::vector<EscalatorCollectiblePlacer*> steps;
  engine::BuildScope([&] {
    auto* g = engine::GameObject::Create("Escalator", areas[0]->transform());
    bridge = g->AddComponent<PassableMovingBridge>();
    for (int i = 0; i < 3; ++i) {
      auto* step = engine::GameObject::Create("Step", g->transform());
      steps.push_back(step->AddComponent<EscalatorCollectiblePlacer>());
      steps.back()->blocker = engine::GameObject::Create("Blocker", step->transform())->AddComponent<engine::BoxCollider>();
    }
  });
  // The requests and activations are made by hand, so this runner merely supplies a colour and a
  // controller and can stand away from the steps.
  auto* red = AddRunner(false, {-5, 0, -5});
  world.Step();
  red->color = kRed;
  EXPECT_FALSE(bridge->OnCharacterEnterRequest(red)) << "white at first: nobody";
  EXPECT_TRUE(steps[0]->Activate(kRed, Controller(red), {0, 0, 1}, 3));
  EXPECT_TRUE(steps[1]->Activate(kRed, Controller(red), {0, 0, 1}, 3));
  EXPECT_FALSE(bridge->OnCharacterEnterRequest(red)) << "one step still white";
  EXPECT_TRUE(steps[2]->Activate(kRed, Controller(red), {0, 0, 1}, 3));
  EXPECT_TRUE(bridge->isAllSame);
  EXPECT_TRUE(bridge->OnCharacterEnterRequest(red));
  // Repainting one red step blue breaks the uniform colour, but red was accepted while all three
  // matched and stays accepted until another colour covers them.
  EXPECT_TRUE(steps[1]->Activate(kBlue, Controller(red), {0, 0, 1}, 3));
  EXPECT_FALSE(bridge->isAllSame);
  EXPECT_TRUE(bridge->OnCharacterEnterRequest(red)) << "keeps the colour it accepted last";
}

}  // namespace
}  // namespace passables_test
