// The gates' design events at the end of a level of the game's level scene:
// one per gate with its stage, sign and whether the player took it, then
// the level's totals; a lost level reports nothing.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/gameplay/world/Gate.h"
#include "game/results/EndCube.h"
#include "game/results/LevelEndBehaviourBase.h"
#include "game/results/PlayerLevelEndBehaviour.h"
#include "game/results/ReviveCanvas.h"
#include "platform/Journal.h"
#include "platform/JournalEntry.h"
#include "tests/game/results/LevelSceneRunners.h"

namespace {

using Kvh::Entity::Environment::LevelEnd::EndCube;
using Kvh::Entity::Environment::LevelEnd::LevelEndBehaviourBase;
using Kvh::Entity::Environment::LevelEnd::PlayerLevelEndBehaviour;
using namespace level_scene;

// The gate ids sent, in order.
std::vector<std::string> GateIds() {
  std::vector<std::string> out;
  for (const auto* e : platform::Journal::FindAll("game-analytics", "design")) {
    // An entry without an event id yields an empty string here, which the filter below drops.
    const std::string id = e->args.value("eventId", "");
    // The match is on "Gate" anywhere in the id, so the closing "TotalGate" event is kept along
    // with the "GateIsTaken" ones, while other design events fall out.
    if (id.find("Gate") != std::string::npos) out.push_back(id);
  }
  return out;
}

struct GateEventsTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.seed = 3, .contentDir = content::ContentDir()}};

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(level_scene::BootToFirstLevel(world));
  }

  void NewRace() {
    ASSERT_NO_FATAL_FAILURE(level_scene::NewRaceWithEmptyJournal(world));
  }
  void Win() {
    // The player is put straight into the last end cube found, so no race has to be run; the
    // static flag then tells when the level end has begun, and the extra second lets the events go
    // out before the journal is read.
    PutInto(Player(), engine::FindObjectsOfType<EndCube>().back());
    ASSERT_TRUE(world.StepUntil([] { return LevelEndBehaviourBase::_levelEnded; }, 120));
    world.StepSeconds(1.f);
  }
};

TEST_F(GateEventsTest, AWonLevelReportsEveryGateThenTheTotals) {
  NewRace();
  auto gates = engine::FindObjectsOfType<Gate>();
  // With one gate taken, a second one guarantees that the untaken wording is checked too.
  ASSERT_GE(gates.size(), 2u) << "the level's arena carries gates";
  // The player goes through the first gate only.
  PutInto(Player(), gates[0]);
  world.StepSeconds(0.5f);
  ASSERT_TRUE(gates[0]->isTaken);
  Win();

  std::vector<std::string> expected;
  int taken = 0;
  // The expected ids come from the gates' own fields, so the test holds whatever was drawn: an
  // untaken helping gate of stage 1 gives "Level 0: Stage 1: State Positive: GateIsTaken False".
  for (auto* g : gates) {
    taken += g->isTaken;
    expected.push_back("Level 0: Stage " + std::to_string(g->gateStage) + ": State " +
                       (g->isNegative ? "Negative" : "Positive") + ": GateIsTaken " + (g->isTaken ? "True" : "False"));
  }
  expected.push_back("Level 0: TotalGate " + std::to_string(gates.size()) + ": Taken " + std::to_string(taken) + ":");
  EXPECT_EQ(taken, 1);
  auto sent = GateIds();
  // Same gates, in the spawner's order.
  std::sort(sent.begin(), sent.end() - 1);
  // Both sorts leave the last element in place, so the gate lines may come in any order but the
  // totals have to be the last event sent.
  std::sort(expected.begin(), expected.end() - 1);
  EXPECT_EQ(sent, expected);
}

TEST_F(GateEventsTest, ALostLevelReportsNoGates) {
  NewRace();
  bool reviveShown = false;
  // The handler writes to a local by reference, so it is removed before the test returns.
  auto token = PlayerLevelEndBehaviour::OnReviveScreen.Add([&](bool) { reviveShown = true; });
  PutInto(Player(), FallZone());
  ASSERT_TRUE(world.StepUntil([&] { return reviveShown; }, 60));
  PlayerLevelEndBehaviour::OnReviveScreen.Remove(token);
  ReviveCanvas::OnReviveChoice(false);
  // The second of play after the refused revive gives a wrongly sent event time to show up.
  world.StepSeconds(1.f);
  EXPECT_TRUE(GateIds().empty());
}

}  // namespace
