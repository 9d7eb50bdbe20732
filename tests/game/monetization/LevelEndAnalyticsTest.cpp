// What a level end sends to game analytics, from the level scene the boot
// scene brings up: the ending coefficient of a cube touch, the lose type of
// a declined revive or an AI finish, the level's time and placed blocks, the
// stage of a loss and the attempts it took.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/results/EndCube.h"
#include "game/results/EndPassableHolder.h"
#include "game/results/LevelEndBehaviourBase.h"
#include "game/results/PlayerLevelEndBehaviour.h"
#include "game/results/ReviveCanvas.h"
#include "game/results/StandingHolder.h"
#include "engine/physics/CharacterController.h"
#include "game/monetization/analytics/PlayerGAHandler.h"
#include "platform/Journal.h"
#include "platform/JournalEntry.h"
#include "tests/game/results/LevelSceneRunners.h"

using namespace level_scene;

namespace {

using Kvh::Entity::Environment::LevelEnd::EndCube;
using Kvh::Entity::Environment::LevelEnd::EndPassableHolder;
using Kvh::Entity::Environment::LevelEnd::LevelEndBehaviourBase;
using Kvh::Entity::Environment::LevelEnd::PlayerLevelEndBehaviour;
using Kvh::Entity::Environment::LevelEnd::StandingHolder;

// Design ids in the order sent, each with its value when it has one.
std::vector<std::string> Sent() {
  std::vector<std::string> out;
  for (const auto* e : platform::Journal::FindAll("game-analytics", "design")) {
    std::string s = e->args.value("eventId", "");
    // The value is appended as a whole number, as in "LoseType:Level0=1". Times are left without
    // theirs because they vary with how long the race ran.
    if (e->args.contains("value") && !s.starts_with("TimeSpent")) s += "=" + std::to_string(e->args["value"].get<int>());
    out.push_back(s);
  }
  return out;
}

std::string Show(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += x + "\n";
  return s;
}

// Returns the first position, so that callers can compare the order of two events, or -1 when none
// starts with the prefix.
int IndexOf(const std::vector<std::string>& v, const std::string& prefix) {
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i].starts_with(prefix)) return static_cast<int>(i);
  return -1;
}

struct LevelEndAnalyticsTest : ::testing::Test {
  // The fixed seed keeps races the same from run to run.
  engine::testing::World world{engine::testing::WorldOptions{.seed = 5, .contentDir = content::ContentDir()}};

  void SetUp() override {
    // A failed ASSERT inside a helper only leaves that helper; this wrapper stops SetUp as well.
    ASSERT_NO_FATAL_FAILURE(level_scene::BootToFirstLevel(world));
  }


  // A fresh race of the saved level, started by the start screen's tap.
  void NewRace() {
    // Emptying the journal with each race means that Sent() reports this race alone, even though
    // the cases of a test share one world.
    ASSERT_NO_FATAL_FAILURE(level_scene::NewRaceWithEmptyJournal(world));
  }

  // The player touches the top cube; its index.
  int TouchTopCube() {
    // Takes the last cube found as the top one, so it depends on the order in which
    // FindObjectsOfType returns them.
    EndCube* cube = engine::FindObjectsOfType<EndCube>().back();
    const int index = cube->Index();
    PutInto(Player(), cube);
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(world.StepUntil([] { return LevelEndBehaviourBase::_levelEnded; }, 120));
    return index;
  }
  void FallAndDeclineRevive() {
    bool reviveShown = false;
    // The listener writes to a local variable, so it must be removed before this function ends.
    auto token = PlayerLevelEndBehaviour::OnReviveScreen.Add([&](bool) { reviveShown = true; });
    auto* zone = FallZone();
    ASSERT_NE(zone, nullptr);
    PutInto(Player(), zone);
    // The choice can be declined only once the revive screen has been announced. As an EXPECT, a
    // timeout here still lets the listener be removed below.
    EXPECT_TRUE(world.StepUntil([&] { return reviveShown; }, 60));
    PlayerLevelEndBehaviour::OnReviveScreen.Remove(token);
    // The revive screen's "no thanks".
    ReviveCanvas::OnReviveChoice(false);
  }
  void AiReachesTheEndStairs() {
    engine::GameObject* ai = RacingAi();
    ASSERT_NE(ai, nullptr);
    PutInto(ai, engine::FindObjectOfType<EndPassableHolder>());
    // The AI's arrival ends the level for the player too, by the same flag that a cube touch sets.
    EXPECT_TRUE(world.StepUntil([] { return LevelEndBehaviourBase::_levelEnded; }, 120));
  }
};

TEST_F(LevelEndAnalyticsTest, EachLevelEndSendsItsCauseThenTheLevelsTotals) {
  struct Case {
    const char* name;
    std::function<std::string(LevelEndAnalyticsTest&)> trigger;  // the cause's event
    bool won;
  };
  const Case cases[] = {
      {"player falls and declines revive",
       [](LevelEndAnalyticsTest& t) {
         t.FallAndDeclineRevive();
         return std::string("LoseType:Level0=1");
       },
       false},
      {"an AI reaches the end stairs first",
       [](LevelEndAnalyticsTest& t) {
         t.AiReachesTheEndStairs();
         return std::string("LoseType:Level0=0");
       },
       false},
      // Last: a win advances the saved level.
      {"player touches the top cube",
       [](LevelEndAnalyticsTest& t) { return "EndingCoeff:Level0=" + std::to_string(t.TouchTopCube()); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRace();
    const std::string cause = c.trigger(*this);
    // Gives the events that follow the end of the level time to go out before they are collected.
    world.StepSeconds(1.f);
    const auto sent = Sent();
    SCOPED_TRACE(Show(sent));

    const int causeAt = IndexOf(sent, cause);
    // A loss looks for "TimeSpentOnLevel:Level0:SuccessfulFalse". Sent() leaves the time off, so
    // the text needs no number.
    const int timeAt = IndexOf(sent, std::string("TimeSpentOnLevel:Level0:Successful") + (c.won ? "True" : "False"));
    const int placedAt = IndexOf(sent, "PlayerPlacedBlockCount:Level0=");
    // Without these two checks a cause that was never sent, at -1, would pass the "before the
    // level is reported" comparison.
    ASSERT_GE(causeAt, 0);
    ASSERT_GE(timeAt, 0);
    EXPECT_LT(causeAt, timeAt) << "the cause goes out before the level is reported";
    EXPECT_EQ(placedAt, timeAt + 1);
    // Once each: the level is reported once.
    EXPECT_EQ(IndexOf(std::vector<std::string>(sent.begin() + timeAt + 1, sent.end()), "TimeSpentOnLevel"), -1);
    // Each kind is checked for presence and for absence: a loss carries its stage and lose type
    // and no coefficient, a win the reverse.
    EXPECT_EQ(IndexOf(sent, "PlayerLostOn:Level0:Stage=") >= 0, !c.won);
    EXPECT_EQ(IndexOf(sent, "LoseType:") >= 0, !c.won);
    EXPECT_EQ(IndexOf(sent, "EndingCoeff:") >= 0, c.won);
  }
}

TEST_F(LevelEndAnalyticsTest, AWinReportsTheAttemptsItTookCountedFromOne) {
  struct Case {
    const char* name;
    int losses;
    const char* expected;
  };
  // Two losses and the win make 3. That the second row does not expect 4 shows that the win in the
  // first row started the count again.
  const Case cases[] = {
      {"won on the first attempt", 0, "AttemptsBeforeCompleting Level 1: Attemts 1"},
      {"two losses, then the win", 2, "AttemptsBeforeCompleting Level 1: Attemts 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The win of the previous row moved the saved level on. Level 0 here is the "Level 1" in the
    // expected text, which counts from one.
    Kvh::Save::SaveSystem::SetLevel(0);
    for (int i = 0; i < c.losses; ++i) {
      NewRace();
      // Alternates the two ways of losing, so the count is seen to include both a declined revive
      // and an AI finish.
      if (i % 2 == 0)
        FallAndDeclineRevive();
      else
        AiReachesTheEndStairs();
      world.StepSeconds(1.f);
      EXPECT_EQ(IndexOf(Sent(), "AttemptsBeforeCompleting"), -1) << "a loss reports no attempts";
    }
    NewRace();
    TouchTopCube();
    world.StepSeconds(1.f);
    const auto sent = Sent();
    EXPECT_GE(IndexOf(sent, c.expected), 0) << Show(sent);
  }
}

// The podium takes the player's stack as the level's block count on a win.
TEST_F(LevelEndAnalyticsTest, PlayerOnThePodiumSendsItsBlockCount) {
  NewRace();
  auto* podium = engine::FindObjectOfType<StandingHolder>();
  ASSERT_NE(podium, nullptr);
  auto* cc = Player()->GetComponent<engine::CharacterController>();
  // The controller is off while the position is set directly and on again before the world steps,
  // so the player is active when it meets the podium, starting half a unit above it.
  cc->SetEnabled(false);
  Player()->transform()->SetPosition(podium->transform()->position() + glm::vec3(0, 0.5f, 0));
  cc->SetEnabled(true);
  world.StepSeconds(1.f);
  const auto sent = Sent();
  // Read after the second has passed, since the podium sets it during that time. The same number
  // must then appear in both reports: as the value of the game-analytics event and as custom4 of
  // the publisher's.
  const int n = PlayerGAHandler::blockCountOnEnd;
  EXPECT_GE(IndexOf(sent, "PlayerBlockCountOnWin:Level0=" + std::to_string(n)), 0) << Show(sent);
  EXPECT_TRUE(platform::Journal::Find("publisher", "design-event",
                                      {{"custom1", "ShowScreen"}, {"custom2", "PlayerBlockCountOnWin"},
                                       {"custom4", std::to_string(n)}}));
}

}  // namespace
