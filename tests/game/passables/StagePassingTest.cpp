/*
 * Runs a race over four areas joined by three bridges and checks what an arrival sets off: the
 * runner's stage change, the announcement that a stage is done, and the removal of those still
 * below it. Build has to run first, since it fills the bridges and runners that Cross and the
 * tests index. Cross then puts a runner into a bridge's pass trigger and lets physics steps report
 * it. Announcements and stage changes go into one shared log, so their relative order can be
 * tested.
 */
#include <string>
#include <vector>

#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/AICharacterDestroyer.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/gameplay/characters/TargetFinder.h"
#include "game/gameplay/characters/PlayerCharacterDestroyer.h"
#include "game/gameplay/world/PassableBridge.h"
#include "game/results/WinLoseController.h"
#include "tests/game/passables/PassableFixture.h"

namespace passables_test {
namespace {

using Kvh::Entity::Passables::PassableBridge;

// Each area but the last has a bridge to the next; its pass trigger sits at
// z = 20 k + 9.6.
struct StagePassingTest : PassableWorld {
  std::vector<PassableBridge*> bridges;
  std::vector<std::string> log;
  CharacterPassableHandler* player = nullptr;
  std::vector<CharacterPassableHandler*> ais;

  void Build(int aiCount) {
    BuildScene(4);
    for (int k = 0; k < 3; ++k)
      bridges.push_back(Place(content::templates::kBridge, k, {0, 0, 2})->GetComponent<PassableBridge>());
    player = AddRunner(true, {-8, 0, -5});
    // Five AIs start at x = -6, -3.5, -1, 1.5 and 4, with the player at -8, so no two share a
    // spot.
    for (int i = 0; i < aiCount; ++i) ais.push_back(AddRunner(false, {-6.f + 2.5f * static_cast<float>(i), 0, -5}));
    PassableChecker::OnStageDone.Add(runners->gameObject(), [this](int s) { log.push_back("done " + std::to_string(s)); });
    CharacterPassableHandler::OnCharacterStageChange.Add(
        runners->gameObject(), [this](std::shared_ptr<AtlasHolderSO>, Kvh::Entity::Environment::ICollectiblePositionHolder*,
                                      bool, const std::vector<engine::Ref<Kvh::Entity::Collectibles::ICollectible>>&,
                                      int stage) { log.push_back("change " + std::to_string(stage)); });
    world.Step();
  }

  // Into bridge k's pass trigger facing up the bridge, a few physics steps,
  // then onto the next area.
  void Cross(CharacterPassableHandler* r, int k, float x = 0.f) {
    // For k = 1 the runner is put at z = 29.6 and then at z = 42. Without the steps in between,
    // the second position would replace the first before physics had seen the runner in the
    // trigger.
    r->transform()->SetPosition({x, 0.f, 20.f * static_cast<float>(k) + 9.6f});
    world.Step(4);
    r->transform()->SetPosition({x, 0.f, 20.f * static_cast<float>(k + 1) + 2.f});
    world.Step(2);
  }
};

// The limit shrinks from 6 to 2 and then stays there, as index 7 shows. The race tests below rely
// on the 4 for area 1 and the 2 for area 2.
TEST(PassableCheckerTest, ArrivalsThatCloseAnAreaBySiblingIndex) {
  EXPECT_EQ(PassableChecker::GetMaxPlayerCountUpToSiblingIndex(0), 6);
  EXPECT_EQ(PassableChecker::GetMaxPlayerCountUpToSiblingIndex(1), 4);
  EXPECT_EQ(PassableChecker::GetMaxPlayerCountUpToSiblingIndex(2), 2);
  EXPECT_EQ(PassableChecker::GetMaxPlayerCountUpToSiblingIndex(7), 2);
}

TEST_F(StagePassingTest, StandingOnTheTriggerCountsOnceAndEveryFurtherArrivalAnnouncesAgain) {
  Build(5);
  // A boss stays in the race below a closed stage, so it can still arrive.
  ais[3]->GetComponent<Kvh::Entity::Destroyers::AICharacterDestroyer>()->boss = true;
  auto* checker1 = areas[1]->GetComponent<PassableChecker>();
  // The player stays in the trigger for many physics steps.
  player->transform()->SetPosition({-1, 0, 9.6f});
  // Twenty steps inside the trigger must still be one arrival; counted per step, a single runner
  // would close the area, which takes four.
  world.Step(20);
  EXPECT_EQ(player->StageIndex(), 1);
  EXPECT_EQ(checker1->_passedCount, 1);
  EXPECT_EQ(player->activatedLastPassable(), bridges[0]);
  player->transform()->SetPosition({-1, 0, 22});
  world.Step(2);
  // The player is already through, so AI 2 is the fourth arrival and AI 3 the fifth. AI 4 never
  // crosses.
  for (int i = 0; i < 4; ++i) Cross(ais[static_cast<size_t>(i)], 0, 1.f);
  // Arrivals 1-3 only change stage; the 4th announces stage 1 done first.
  const std::vector<std::string> expected = {"change 1", "change 1", "change 1", "done 1", "change 1", "done 1",
                                             "change 1"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(checker1->_passedCount, 5);
  EXPECT_FALSE(ais[4]->gameObject()->activeSelf()) << "left below at the first announcement";
}

TEST_F(StagePassingTest, StragglersBelowAClosedStageAreRemoved) {
  Build(5);
  Cross(player, 0, -1.f);
  for (int i = 0; i < 3; ++i) Cross(ais[static_cast<size_t>(i)], 0, 1.f);
  // Area 1 closes at its 4th arrival: the two AIs still on stage 0 leave the race.
  EXPECT_FALSE(ais[3]->gameObject()->activeSelf());
  EXPECT_FALSE(ais[4]->gameObject()->activeSelf());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(ais[static_cast<size_t>(i)]->gameObject()->activeSelf());
  EXPECT_TRUE(player->gameObject()->activeSelf());

  // Later areas close at their 2nd arrival.
  log.clear();
  // Of the four runners on stage 1 the player and AI 0 move up. The second arrival closes area 2,
  // so AIs 1 and 2 drop out.
  Cross(player, 1, -1.f);
  Cross(ais[0], 1, 1.f);
  const std::vector<std::string> expected = {"change 2", "done 2", "change 2"};
  EXPECT_EQ(log, expected);
  EXPECT_FALSE(ais[1]->gameObject()->activeSelf());
  EXPECT_FALSE(ais[2]->gameObject()->activeSelf());
  EXPECT_TRUE(ais[0]->gameObject()->activeSelf());
  EXPECT_TRUE(Kvh::Controllers::Playables::ActionController::active);
}

TEST_F(StagePassingTest, ThePlayerLeftBelowEndsTheLevelOnce) {
  Build(5);
  int eliminated = 0, finished = 0;
  Kvh::Entity::Destroyers::PlayerCharacterDestroyer::OnPlayerEliminated.Add(runners->gameObject(),
                                                                            [&] { ++eliminated; });
  Kvh::Controllers::UI::WinLoseController::OnLevelFinish.Add(runners->gameObject(), [&](bool) { ++finished; });
  // Four AIs fill area 1 while the player is still on stage 0, so the closing arrival puts the
  // player out.
  for (int i = 0; i < 4; ++i) Cross(ais[static_cast<size_t>(i)], 0, 1.f);
  EXPECT_EQ(eliminated, 1);
  // Zero passes too: the level finish need not have come yet, but it may not come twice.
  EXPECT_LE(finished, 1);
  EXPECT_FALSE(Kvh::Controllers::Playables::ActionController::active);
  // A further arrival announces the stage again; the player is not eliminated twice.
  ais[4]->ChangeStage(bridges[0], 1);
  world.Step(3);
  EXPECT_EQ(eliminated, 1);
  EXPECT_LE(finished, 1);
}

TEST_F(StagePassingTest, TheBridgeNotesWhoEnteredLast) {
  Build(1);
  auto* brain = ais[0]->GetComponent<Kvh::Utility::TargetFinder>();
  ASSERT_NE(brain, nullptr);
  Cross(ais[0], 0);
  EXPECT_EQ(bridges[0]->CharacterIndex, brain->aiIndex);
  // The player is noted as -1, so the last check tells the two apart only if the AI's own index
  // differs from it.
  EXPECT_NE(brain->aiIndex, -1);
  Cross(player, 0);
  EXPECT_EQ(bridges[0]->CharacterIndex, -1);
}

TEST_F(StagePassingTest, ABridgeThatDoesNotInformNeverAdvances) {
  Build(1);
  bridges[0]->willInformPlayer = false;
  int exits = 0;
  AIPassableHandler::OnPassableTriggerExit.Add(runners->gameObject(), [&](auto*) { ++exits; });
  Cross(ais[0], 0);
  EXPECT_EQ(ais[0]->StageIndex(), 0);
  EXPECT_EQ(exits, 0);
  bridges[0]->willInformPlayer = true;
  // Back to z = 5, short of the trigger at 9.6, so that the second crossing enters it afresh.
  ais[0]->transform()->SetPosition({0, 0, 5});
  world.Step(2);
  Cross(ais[0], 0);
  EXPECT_EQ(ais[0]->StageIndex(), 1);
  EXPECT_EQ(exits, 1) << "leaving the pass trigger";
}

TEST_F(StagePassingTest, InTheSnowRaceThePlayersStageChangeSpawnsNoBlocks) {
  Kvh::Save::SaveSystem::SetSnowRace(1);
  Kvh::Save::SaveSystem::SetSnowRetest(0);
  Build(1);
  Cross(player, 0, -1.f);
  Cross(ais[0], 0, 1.f);
  EXPECT_EQ(player->StageIndex(), 1);
  // Two crossings leave one entry: the player's stage still rises to 1, but its change is not
  // announced.
  const std::vector<std::string> expected = {"change 1"};
  EXPECT_EQ(log, expected) << "only the AI's change is announced";
}

}  // namespace
}  // namespace passables_test
