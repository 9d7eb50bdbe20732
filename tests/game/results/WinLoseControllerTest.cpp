/*
 * Drives a level's end through WinLoseController and checks what comes out of it: the standings,
 * the end panels, the saved level and the events sent to the publisher and the analytics. A test
 * places runners by their z, raises OnLevelEnd or GameEndHandle, steps the world and then reads
 * the canvas, the save and the journal. On the usual path the publisher is told first, and its
 * callback then leads to the saved level, the progression event and the end screen. The
 * controller, the game manager and the last touched cube hold static state, so the order of the
 * steps within a test matters.
 */
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/results/CoinAnimation.h"
#include "game/results/GiftPopupObject.h"
#include "game/results/LevelEndBehaviourBase.h"
#include "platform/JournalEntry.h"
#include "platform/LocalPublisher.h"
#include "platform/Platform.h"
#include "tests/game/results/ResultsFixture.h"

using Kvh::Controllers::UI::Standings;
using Kvh::Controllers::UI::WinLoseController;
using Kvh::Save::SaveSystem;

namespace {

// expectedPlace is 1-based, so playerRank 2 becomes place 3; without a player it stays -1.
// expectedKeys holds the places of the panel's rows from top to bottom.
struct FinishOrder {
  const char* name;
  int playerRank;  // 0-based position along the track among six; -1: no player
  bool won;
  int expectedPlace;
  std::vector<int> expectedKeys;
};

class FinishOrderTest : public ResultsTest, public ::testing::WithParamInterface<FinishOrder> {};

TEST_P(FinishOrderTest, StandingsAndPlace) {
  const FinishOrder& c = GetParam();
  // Runners are created out of track order; the decision sorts them by z.
  const int rankOfCreated[6] = {3, 0, 5, 1, 4, 2};
  // Rank 0 stands at z 100 and rank 5 at z 50, ten apart. A player of rank 4 is at z 60 with four
  // runners ahead, which makes place 5.
  for (int rank : rankOfCreated) {
    const bool player = rank == c.playerRank;
    Runner(player, 100.f - 10.f * static_cast<float>(rank), player ? "me" : "ai" + std::to_string(rank));
  }
  // Both handlers write into one list, so it records their order as well as their number. They
  // hold references to these locals, which must outlive the last raise.
  std::vector<std::string> order;
  int place = 0;
  WinLoseController::OnLevelFinishAs.Add([&](int p) {
    order.push_back("as");
    place = p;
  });
  WinLoseController::OnLevelFinish.Add([&](bool) { order.push_back("finish"); });

  WinLoseController::OnLevelEnd(c.won);
  world.Step(3);

  EXPECT_EQ(place, c.expectedPlace);
  // Comparing the whole list proves that the place is announced before the finish and that each
  // event is raised once; a second raise would make the list longer.
  EXPECT_EQ(order, (std::vector<std::string>{"as", "finish"}));
  EXPECT_EQ(WinLoseController::IsSuccessful, c.won);
  ASSERT_EQ(WinLoseController::characters.size(), 6u);
  // Each neighbour pair must not rise in z, which proves the whole list is sorted from the front
  // of the track to the back.
  for (size_t i = 1; i < WinLoseController::characters.size(); ++i)
    EXPECT_GE(WinLoseController::characters[i - 1]->transform()->position().z,
              WinLoseController::characters[i]->transform()->position().z);

  // The cast gives both branches a common base type; two pointers to different derived classes
  // could not meet in one conditional.
  EndingObjectHandler* panel = c.won ? static_cast<EndingObjectHandler*>(canvas->GetComponentInChildren<WinObjectHandler>(true))
                                     : canvas->GetComponentInChildren<LossObjectHandler>(true);
  std::vector<int> keys;
  for (const auto& row : panel->rows) keys.push_back(row.place);
  EXPECT_EQ(keys, c.expectedKeys);
  // Exactly the row with the player's place may be marked. Without a player the place is -1, no
  // row has it, and so no row may be marked.
  for (const auto& row : panel->rows) EXPECT_EQ(row.isPlayer, row.place == c.expectedPlace) << row.place;
  EXPECT_TRUE(panel->buttonsShown);
  EXPECT_EQ(canvas->openCount, 1);
  EXPECT_EQ(canvas->winOrLose, c.won);
}

// Place 3 is already on the podium, so the third runner gets no extra row, while place 5 adds one
// and leaves 4 out. The case without a player still has six runners, all of them AI.
INSTANTIATE_TEST_SUITE_P(
    Orders, FinishOrderTest,
    ::testing::Values(FinishOrder{"PlayerFirst", 0, true, 1, {1, 2, 3}},
                      FinishOrder{"PlayerThird", 2, false, 3, {1, 2, 3}},
                      // The loss panel adds the player's own row below the podium.
                      FinishOrder{"PlayerFifth", 4, false, 5, {1, 2, 3, 5}},
                      FinishOrder{"PlayerLastAfterElimination", 5, false, 6, {1, 2, 3, 6}},
                      FinishOrder{"NoPlayer", -1, false, -1, {1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// The player is created in front at z 50 and then moved to -1000, behind 30, 20 and 10. Place 4
// shows that the position counts as it is at the level's end, not as it was at creation.
TEST_F(ResultsTest, EliminatedPlayerMovedOffTrackSortsLast) {
  Runner(false, 30, "a");
  auto* player = Runner(true, 50, "me");
  Runner(false, 20, "b");
  Runner(false, 10, "c");
  player->transform()->SetPosition({0, 0, -1000});
  int place = 0;
  WinLoseController::OnLevelFinishAs.Add([&](int p) { place = p; });
  WinLoseController::OnLevelEnd(false);
  EXPECT_EQ(place, 4);
}

// The nameless runner leads at z 30 and still takes place 1, though it has no row. The first row
// is therefore the player's with place 2: places are not renumbered to close the gap.
TEST_F(ResultsTest, RunnersWithoutNameTagGetNoRow) {
  Runner(false, 30, "");
  Runner(true, 20, "me");
  Runner(false, 10, "c");
  LevelCallbackFrames(0);
  WinLoseController::OnLevelEnd(true);
  world.Step(2);
  auto* panel = canvas->GetComponentInChildren<WinObjectHandler>(true);
  ASSERT_EQ(panel->rows.size(), 2u);
  EXPECT_EQ(panel->rows[0].place, 2);
  EXPECT_TRUE(panel->rows[0].isPlayer);
}

// The end screen waits for the publisher's callback, however late it comes.
struct CallbackCase {
  const char* name;
  int frames;  // < 0: never
};
class SdkCallbackTest : public ResultsTest, public ::testing::WithParamInterface<CallbackCase> {};

TEST_P(SdkCallbackTest, EndScreenOpensOnlyOnCallback) {
  const CallbackCase& c = GetParam();
  LevelCallbackFrames(c.frames);
  Runner(true, 10, "me");
  Runner(false, 5, "ai");
  // The saved level is one less than the level reported: 7 saved is sent to the publisher as 8.
  SaveSystem::SetLevel(7);
  WinLoseController::OnLevelEnd(true);
  EXPECT_EQ(Count("publisher", "level-completed"), 1);
  EXPECT_TRUE(platform::Journal::Find("publisher", "level-completed", {{"level", 8}}));
  // This is checked before any step, so even the case with 0 frames must not open the screen
  // inside the OnLevelEnd call itself.
  EXPECT_EQ(canvas->openCount, 0);

  // A callback due after 30 frames gets 32 steps, two to spare. One that never comes gets 120,
  // long enough to show that no timeout opens the screen.
  world.Step(c.frames < 0 ? 120 : c.frames + 2);
  // While the callback is held back, neither the saved level nor the progression event may move.
  // Releasing it by hand must then finish the same end as in the other cases.
  if (c.frames < 0) {
    EXPECT_EQ(canvas->openCount, 0);
    EXPECT_EQ(SaveSystem::Level(), 7);
    EXPECT_EQ(Count("game-analytics", "progression"), 0);
    platform::local::Publisher().ReleaseLevelCallbacks();
    world.Step(2);
  }
  EXPECT_EQ(canvas->openCount, 1);
  EXPECT_EQ(SaveSystem::Level(), 8);
  // The progression event names the level just played.
  const int cb = platform::Journal::IndexOf("publisher", "level-callback");
  const int progression = platform::Journal::IndexOf("game-analytics", "progression");
  // These two assertions also guard the index used below: Lines() is read at progression, which
  // would be out of range if the event were not found.
  ASSERT_GE(cb, 0);
  ASSERT_GT(progression, cb);
  EXPECT_TRUE(platform::Journal::Find("game-analytics", "progression", {{"status", "Complete"}, {"progression01", "8"}}))
      << platform::Journal::Lines()[progression].Line();
}

INSTANTIATE_TEST_SUITE_P(Timing, SdkCallbackTest,
                         ::testing::Values(CallbackCase{"AtOnce", 0}, CallbackCase{"Late", 30},
                                           CallbackCase{"Never", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The castle map is a walk without a race: it has no end screen.
struct CastleMapTest : ResultsTest {
  // This replaces the setup of ResultsTest without calling it, so the content, the scene and the
  // runners' root are all made here.
  void SetUp() override {
    content::RegisterAll();
    LoadLevelScene(11);
    root = engine::GameObject::Create("Runners");
    root->AddComponent<Kvh::Controllers::Playables::AIHackHandler>()->SetEnabled(false);
  }
};

// The callback is set to come at once, so five quiet frames mean that nothing was started, not
// that something is still waiting. Both events share one counter, and either of them would fail
// the test.
TEST_F(CastleMapTest, LevelEndDoesNothing) {
  Runner(true, 10, "me");
  int raised = 0;
  WinLoseController::OnLevelFinish.Add([&](bool) { ++raised; });
  WinLoseController::OnLevelFinishAs.Add([&](int) { ++raised; });
  SaveSystem::SetLevel(3);
  LevelCallbackFrames(0);
  WinLoseController::OnLevelEnd(true);
  world.Step(5);
  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(EndCanvas::instance);
  EXPECT_EQ(SaveSystem::Level(), 3);
  EXPECT_EQ(Count("publisher", "level-completed"), 0);
}

// With the flag set, the canvas is open when OnLevelEnd returns, without a step. The flag is
// cleared by that same call, so it covers one level end; the analytics still get their progression
// event, the publisher gets nothing.
TEST_F(ResultsTest, SnowRaceFlagSkipsTheSdkAndEndsAtOnce) {
  Runner(true, 10, "me");
  Kvh::Core::GameManager::cantSendEvent = true;
  WinLoseController::OnLevelEnd(false);
  EXPECT_EQ(canvas->openCount, 1);
  EXPECT_FALSE(Kvh::Core::GameManager::cantSendEvent);
  EXPECT_EQ(Count("publisher", "level-failed"), 0);
  EXPECT_EQ(Count("game-analytics", "progression"), 1);
}

TEST_F(ResultsTest, WinAdvancesOnlyTheRightLevel) {
  LevelCallbackFrames(0);
  Runner(true, 10, "me");
  SaveSystem::SetLevel(4);

  // With a target level set, a win opens the end screen but leaves the saved level at 4. The
  // target must be reset before the next part, or it would still be in force there.
  Kvh::Core::GameManager::TargetLevelIndex = 2;
  WinLoseController::GameEndHandle(true, {}, 1);
  EXPECT_EQ(SaveSystem::Level(), 4);
  EXPECT_EQ(canvas->openCount, 1);
  Kvh::Core::GameManager::TargetLevelIndex.reset();

  // In the event a win raises the event's own level by one and leaves the saved level alone. Its
  // starting value is read first, so the check does not depend on where the event begins.
  Kvh::Core::GameManager::SetIsInGameEvent(true);
  const int eventLevel = Kvh::Core::GameManager::InGameEventLevel();
  WinLoseController::GameEndHandle(true, {}, 1);
  EXPECT_EQ(Kvh::Core::GameManager::InGameEventLevel(), eventLevel + 1);
  EXPECT_EQ(SaveSystem::Level(), 4);
  Kvh::Core::GameManager::SetIsInGameEvent(false);

  // With target and event switched off again, a loss keeps level 4 and a win makes it 5.
  WinLoseController::GameEndHandle(false, {}, 1);
  EXPECT_EQ(SaveSystem::Level(), 4);
  WinLoseController::GameEndHandle(true, {}, 1);
  EXPECT_EQ(SaveSystem::Level(), 5);
}

// Prizes: the winner's grows with the level and the touched cube.
TEST_F(ResultsTest, PrizeOfThePlayersPlace) {
  auto* win = canvas->GetComponentInChildren<WinObjectHandler>(true);
  auto* loss = canvas->GetComponentInChildren<LossObjectHandler>(true);
  // At level 60 the level's part of the prize is 50 * 10, not 60 * 10. Cube 1 thus pays 600 and
  // cube 3 pays 600 * 3 = 1800.
  SaveSystem::SetLevel(60);
  Kvh::Entity::Environment::LevelEnd::LevelEndBehaviourBase::lastIndex = 1;
  win->SetTexts(true, Standings{{1, "me"}, {2, "b"}, {3, "c"}}, 1);
  EXPECT_EQ(CoinAnimation::LevelCash(), 100 + 50 * 10);
  Kvh::Entity::Environment::LevelEnd::LevelEndBehaviourBase::lastIndex = 3;
  win->SetTexts(true, Standings{{1, "me"}, {2, "b"}, {3, "c"}}, 1);
  EXPECT_EQ(CoinAnimation::LevelCash(), (100 + 50 * 10) * 3);
  // The cube is still 3 here, yet second place gets a plain 60: the cube multiplies the winner's
  // prize alone.
  win->SetTexts(true, Standings{{1, "a"}, {2, "me"}, {3, "c"}}, 2);
  EXPECT_EQ(CoinAnimation::LevelCash(), 60);
  // Fifth place gives (6 - 5) * 20 + 40 = 60. The player's own row, the fourth, must show the same
  // sum that is stored as the level's cash.
  loss->SetTexts(false, Standings{{1, "a"}, {2, "b"}, {3, "c"}, {5, "me"}}, 5);
  EXPECT_EQ(CoinAnimation::LevelCash(), (6 - 5) * 20 + 40);
  ASSERT_EQ(loss->rows.size(), 4u);
  EXPECT_EQ(loss->rows[3].cash, (6 - 5) * 20 + 40);
}

TEST_F(ResultsTest, GiftPopupOnlyOnFirstLoadOfItsLevel) {
  // The controller has to outlive the three scene loads below, each of which would otherwise
  // destroy it.
  engine::DontDestroyOnLoad(engine::GameObject::Create("WinLose")->AddComponent<WinLoseController>()->gameObject());
  constexpr int kGiftScene = 40;
  engine::SceneManager::RegisterScene(kGiftScene, "GiftLevel",
                                      [](engine::Scene) { engine::GameObject::Create("Gift")->AddComponent<GiftPopupObject>(); });
  SaveSystem::SetLevel(14);
  // An ASSERT cannot be used in a lambda that returns a value. The missing popup is therefore
  // reported by EXPECT, and the return line checks the pointer again before using it.
  auto giftShown = [&] {
    engine::SceneManager::LoadScene(kGiftScene);
    world.Step(2);
    auto* gift = engine::FindObjectOfType<GiftPopupObject>(true);
    EXPECT_TRUE(gift);
    return gift && gift->gameObject()->activeSelf();
  };
  EXPECT_TRUE(giftShown());
  // Showing the popup stores the level as the last prompt, and the second load of level 14 then
  // keeps it hidden. Level 15 differs from the stored 14 but shows none either, so a new level
  // alone is not enough.
  EXPECT_EQ(SaveSystem::LastPromptIndex(), 14);
  EXPECT_FALSE(giftShown());
  SaveSystem::SetLevel(15);
  EXPECT_FALSE(giftShown());
}

}  // namespace
