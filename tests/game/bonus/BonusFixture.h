/*
 * Drives a bonus level from boot to its end panel for the tests built on it. SetUp reaches the
 * first level and then listens for video requests and scene loads; a test calls LoadBonus,
 * StartRace and one of the stepping helpers in that order. Video requests pile up in a list until
 * Watch answers one, so a test decides when, and whether, a reward arrives.
 */
#pragma once
// The game booted to its first level, then the bonus scene loaded as the
// pre-bonus screen loads it, with the rewarded channel answered by the test.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateHandler.h"
#include "game/core/MoneyManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/gameplay/characters/ICharacterCollectibleHandler.h"
#include "game/gameplay/characters/PlayerMovement.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "game/results/BonusLevelEnd.h"
#include "game/results/BonusLevelEndBehaviour.h"
#include "game/results/EndCanvas.h"
#include "game/results/UIBonusTimer.h"
#include "game/results/WinLoseController.h"
#include "platform/Journal.h"
#include "platform/JournalEntry.h"

struct BonusSceneTest : ::testing::Test {
  using Rewarded = MorvestaFramework::Monetization::Ads::Rewarded::RewardedData;
  engine::testing::World world{engine::testing::WorldOptions{.seed = 5, .contentDir = content::ContentDir()}};
  std::vector<Rewarded> videos;
  int sceneLoads = 0;
  engine::EventToken loads;
  engine::EventToken requests;

  void SetUp() override {
    content::RegisterAll();
    engine::Settings::Set("probe.url", "");
    Kvh::Save::SaveSystem::SetLevel(0);
    engine::SceneManager::LoadScene(0);
    world.Step();
    ASSERT_TRUE(world.StepUntil(
        [] { return engine::SceneManager::ActiveIndex() == 1 && !engine::SceneManager::LoadPending(); }, 600))
        << "the boot never reached the first level";
    requests = MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel::OnRequest.Add(
        [this](Rewarded d) { videos.push_back(std::move(d)); });
    loads = engine::SceneManager::sceneLoaded.Add([this](engine::Scene, engine::LoadSceneMode) { ++sceneLoads; });
  }
  // Both handlers capture this, so they have to be removed before the fixture is destroyed.
  void TearDown() override {
    engine::SceneManager::sceneLoaded.Remove(loads);
    MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel::OnRequest.Remove(requests);
  }

  // The bonus scene in `state` at the saved zero-based `level`, settled
  // before the start tap.
  void LoadBonus(::GameState state, int level = 0) {
    Kvh::Save::SaveSystem::SetLevel(level);
    // Level and state are set before the load, so that the new scene starts up with them.
    GameStateHandler::GameState = state;
    // The scene's name could not tell a fresh load from a bonus scene that was already active, as
    // when a test loads it twice; the counter can.
    const int before = sceneLoads;
    Kvh::Core::GameManager::LoadBonusScene();
    ASSERT_TRUE(world.StepUntil([&] { return sceneLoads > before && !engine::SceneManager::LoadPending(); }, 600));
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "BonusScene");
    world.StepSeconds(1.f);
  }
  static void StartRace() {
    ::UIManager::instance->StartToGameCanvas();
    Kvh::Core::GameManager::StartGame();
  }
  static Kvh::Actions::Movement::PlayerMovement* Player() {
    return engine::FindObjectOfType<Kvh::Actions::Movement::PlayerMovement>();
  }
  static Kvh::Entity::Collectibles::Collectors::ICharacterCollectibleHandler* Stack() {
    auto* p = Player();
    // Gives null when there is no player, so callers check the result or rely on the scene being
    // loaded.
    return p ? p->GetComponent<Kvh::Entity::Collectibles::Collectors::ICharacterCollectibleHandler>() : nullptr;
  }
  // The true also finds an inactive timer, so it can be reached while it is hidden.
  static UIBonusTimer* Timer() { return engine::FindObjectOfType<UIBonusTimer>(true); }
  // Steps until the bonus level has opened its panel.
  bool StepToPanel(int maxFrames = 60 * 45) {
    // A negative amount means the prize is not set yet. Zero is a valid prize, for a runner with
    // no blocks, so the test is >= 0. The default limit is 2700 steps.
    return world.StepUntil([] { return BonusLevelEnd::instance && BonusLevelEnd::instance->bonusAmount >= 0 &&
                                       EndCanvas::instance && EndCanvas::instance->isBonus; },
                           maxFrames);
  }
  bool StepToNoThanks() {
    return world.StepUntil([] {
      auto* p = BonusLevelEnd::instance.get();
      // The button has to be visible along with all its parents; the panel being open is not
      // enough.
      return p && p->bonusNoThanksButton && p->bonusNoThanksButton->gameObject()->activeInHierarchy();
    }, 600);
  }
  void Watch(const std::string& placement) {
    ASSERT_FALSE(videos.empty()) << "no video was asked for";
    EXPECT_EQ(videos.back().RewardedPlacementName, placement);
    // The request is copied and taken off the list before its callback runs, so the callback may
    // ask for another video without disturbing this one. The newest request is answered first.
    auto v = videos.back();
    videos.pop_back();
    v.OnRvEndSuccessfully();
  }
  static void SetTicketMode(int mode) {
    Kvh::Save::SaveSystem::SetIsDebug(true);
    Kvh::Save::SaveSystem::SetABOverride(true);
    Kvh::Save::SaveSystem::SetTicketAb(mode);
  }
  // Reads the saved value, not the one in memory; -1 tells that nothing was stored, which 0 could
  // not.
  static int StoredCash() { return engine::PlayerPrefs::GetInt(MoneyManager::kCashKey, -1); }
  // Counts the entries in which all three fields match, so a test can prove that a payment was
  // reported once or not at all. The amount is compared as text.
  static int DesignEvents(const std::string& kind, const std::string& name, const std::string& amount) {
    return static_cast<int>(platform::Journal::FindAll("publisher", "design-event",
                                                       {{"custom1", kind}, {"custom2", name}, {"custom3", amount}})
                                .size());
  }
};
