// Multiplier gates on the game's gate template: what a runner's stack
// becomes, who a gate acts for, and what it shows.
#include <string>
#include <vector>

#include "content/arenas/ArenaTemplates.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GateMultiplierSave.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/world/AtlasHolderSO.h"
#include "game/gameplay/world/Gate.h"
#include <nlohmann/json.hpp>

#include "platform/LocalPublisher.h"
#include "platform/Platform.h"
#include "tests/game/blocks/BlockFixture.h"

namespace blocks_test {
namespace {

using Kvh::Save::SaveSystem;

// Adds gates to the block scene. A case makes a gate, overwrites what it drew, and only then
// brings a runner to it, because a gate works once.
struct GateTest : BlockWorld {
  // A gate from the game's template on stage 0, in front of the runners.
  Gate* MakeGate(glm::vec3 at = {0.f, 0.f, -30.f}) {
    // glm takes w first, so this is the identity rotation. A failed instantiation is passed on as
    // null for the caller to check.
    auto* go = engine::Instantiate(engine::Template(content::arenas::kGate), at, glm::quat(1, 0, 0, 0));
    return go ? go->GetComponent<Gate>() : nullptr;
  }
  // Makes the drawn gate the one a case needs.
  static void Make(Gate* gate, bool multiplier, bool negative, int coefficient) {
    // The draw is over when MakeGate returns, as the last test reads it without a step, so the
    // values written here stand.
    gate->_isMultiplier = multiplier;
    gate->isNegative = negative;
    gate->coefficient = coefficient;
  }
  // Expects a runner with an empty stack, since the whole ball count is compared with count. The
  // blocks are laid at its feet and count only once touched, hence the steps.
  void Give(CharacterCollectibleHandler* runner, int count) {
    runner->AddHackyCollectible(count);
    world.Step(3);
    ASSERT_EQ(runner->ballCount(), count);
  }
  // Walks the runner into the gate's trigger and lets the gate work.
  void RunThrough(CharacterCollectibleHandler* runner, Gate* gate, int frames = 40) {
    // The runner is set down at the gate's position in one move; the frames that follow let the
    // blocks a gate adds be touched and counted as well.
    runner->transform()->SetPosition(gate->transform()->position());
    world.Step(frames);
  }
};

TEST_F(GateTest, AGateChangesTheStackOfTheFirstRunnerThroughIt) {
  struct Case {
    const char* name;
    bool multiplier, negative;
    int coefficient, carried, expected;
  };
  // A negative multiplier divides: 7 / 2 leaves 3. Without the multiplier flag the coefficient is
  // added or taken away: 7 - 5 leaves 2, and 7 - 9 stops at 0.
  const Case cases[] = {
      {"doubling", true, false, 2, 7, 14},
      {"halving an odd stack rounds what is left down", true, true, 2, 7, 3},
      {"halving five", true, true, 2, 5, 2},
      {"adding", false, false, 7, 7, 14},
      {"removing more than carried stops at zero", false, true, 9, 7, 0},
      {"removing some", false, true, 5, 7, 2},
      {"doubling nothing", true, false, 2, 0, 0},
      {"halving nothing", true, true, 2, 0, 0},
      {"removing from nothing", false, true, 6, 0, 0},
      {"adding to nothing", false, false, 5, 0, 5},
  };
  BuildScene();
  float x = -60.f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own lane, 8 apart from x = -52 to x = 20, so a runner meets no gate or
    // blocks of an earlier case.
    x += 8.f;
    auto* runner = AddRunner(false, {x, 0.f, -40.f});
    // All runners here get the same colour record, whatever their place among the runners.
    runner->ColorSelectorOnOnColorSet(Colour(1));
    world.Step();
    Give(runner, c.carried);
    Gate* gate = MakeGate({x, 0.f, -30.f});
    ASSERT_NE(gate, nullptr);
    Make(gate, c.multiplier, c.negative, c.coefficient);
    RunThrough(runner, gate);
    EXPECT_EQ(runner->ballCount(), c.expected);
    // The gate counts as used even where the stack does not change, as with doubling nothing.
    EXPECT_TRUE(gate->_worked);
    EXPECT_FALSE(gate->isTaken) << "only the player takes a gate";
  }
}

TEST_F(GateTest, AGateActsOnceAndCountsForThePlayerOnly) {
  BuildScene();
  auto* player = AddRunner(true, {0.f, 0.f, -40.f});
  auto* ai = AddRunner(false, {6.f, 0.f, -40.f});
  world.Step();
  Give(player, 4);
  Give(ai, 4);
  int passed = 0;
  auto token = Gate::OnPassedMultiplierGate.Add([&] { ++passed; });
  // The counter is a saved value, so the checks are made against where it stood and not against
  // zero.
  const int before = Achievement::Saves::GateMultiplierSave::GetValue();

  Gate* gate = MakeGate();
  Make(gate, true, false, 2);
  RunThrough(player, gate);
  EXPECT_EQ(player->ballCount(), 8);
  EXPECT_TRUE(gate->isTaken);
  EXPECT_EQ(passed, 1);
  EXPECT_EQ(Achievement::Saves::GateMultiplierSave::GetValue(), before + 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("GateMultiplier", 0), before + 1);

  // The player leaves the gate first, so that the AI is the only runner touching it.
  player->transform()->SetPosition({0.f, 0.f, -40.f});
  world.Step(3);
  RunThrough(ai, gate);
  EXPECT_EQ(ai->ballCount(), 4) << "a used gate does nothing";

  // With sound off the counter and the event still go.
  engine::PlayerPrefs::SetInt("SoundOn", 0);
  Gate* quiet = MakeGate({0.f, 0.f, -20.f});
  // An adding gate this time: despite the event's name, gates that do not multiply raise it and
  // move the counter too.
  Make(quiet, false, false, 5);
  RunThrough(player, quiet);
  EXPECT_EQ(passed, 2);
  EXPECT_EQ(Achievement::Saves::GateMultiplierSave::GetValue(), before + 2);
  Gate::OnPassedMultiplierGate.Remove(token);
}

TEST_F(GateTest, AHelpingGateFillsNoFurtherThanTheCap) {
  BuildScene();
  auto* ai = AddRunner(false, {0.f, 0.f, -40.f});
  world.Step();
  // Starting 4 below the cap of 400 with a gate that adds 10, an uncapped stack would end at 406.
  // The checks accept 400 to 405.
  Give(ai, 396);
  Gate* gate = MakeGate();
  Make(gate, false, false, 10);
  RunThrough(ai, gate, 60);
  // Each added block lies at the runner's feet until its touch: the cap is
  // checked against what the stack holds by then.
  EXPECT_GE(ai->ballCount(), Gate::kStackCap);
  EXPECT_LT(ai->ballCount(), 396 + 10);
}

TEST_F(GateTest, TheCapFollowsTheSnowRace) {
  struct Case {
    int snowRace, snowRolling, cap;
  };
  // The remote value raises the cap within a snow race, from 40 to 100. Both inputs are set in
  // every case, so none is left over from the one before.
  for (const Case& c : {Case{0, 0, 400}, Case{1, 0, 40}, Case{1, 2, 100}}) {
    SCOPED_TRACE(std::to_string(c.snowRace) + "/" + std::to_string(c.snowRolling));
    SaveSystem::SetSnowRace(c.snowRace);
    platform::local::Publisher().SetRemoteValue("snowRolling_ab", c.snowRolling);
    EXPECT_EQ(Gate::StackCap(), c.cap);
  }
}

TEST_F(GateTest, TheDrawnGateShowsItsSignNumberIconAndColour) {
  BuildScene();
  int hurting = 0, multipliers = 0;
  // Enough gates for the shares at the end to mean something. They stand at z = 100, and no runner
  // is in the scene to set them off.
  for (int i = 0; i < 200; ++i) {
    Gate* gate = MakeGate({static_cast<float>(i), 0.f, 100.f});
    ASSERT_NE(gate, nullptr);
    SCOPED_TRACE(gate->_text ? gate->_text->text() : "no label");
    ASSERT_NE(gate->_text, nullptr);
    hurting += gate->isNegative;
    multipliers += gate->_isMultiplier;
    if (gate->_isMultiplier) {
      EXPECT_EQ(gate->coefficient, 2);
    } else {
      EXPECT_GE(gate->coefficient, 5);
      EXPECT_LE(gate->coefficient, 10);
    }
    // A halving gate has two spaces instead of a sign, giving "  2", and is the only kind whose
    // icon is switched on; the others read like "x2", "+7" or "-5".
    const std::string sign = gate->_isMultiplier ? (gate->isNegative ? "  " : "x") : (gate->isNegative ? "-" : "+");
    EXPECT_EQ(gate->_text->text(), sign + std::to_string(gate->coefficient));
    auto* icon = gate->GetComponentInChildren<engine::Image>(true);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->gameObject()->activeSelf(), gate->_isMultiplier && gate->isNegative);
    const auto& record = gate->isNegative ? gate->redSoo : gate->greenSoo;
    ASSERT_TRUE(record);
    // Inactive children are asked for too, and every renderer has to wear the record's colour, not
    // just the first one found.
    for (auto* r : gate->GetComponentsInChildren<engine::Renderer>(true))
      EXPECT_TRUE(Kvh::Entity::Collectibles::ColorsEqual(r->material()->GetColor("_BaseColor"), record->GetColor()));
    engine::Destroy(gate->gameObject());
  }
  // 4 in 10 hurt, 1 in 5 stays a multiplier.
  EXPECT_NEAR(hurting, 80, 25);
  // The band runs from 22 to 58. At 1 in 5 over 200 draws the standard deviation is about 5.7, so
  // the margin of 18 is a little over three of them.
  EXPECT_NEAR(multipliers, 40, 18);
}

}  // namespace
}  // namespace blocks_test
