#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/PlayerPrefs.h"
#include "game/core/MoneyManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "game/results/CoinAnimation.h"
#include "game/results/WinLoseController.h"
#include "game/ui/TicketWallet.h"
#include "tests/game/results/ResultsFixture.h"

// The level scene's end screen opened by the level end, with the rewarded
// channel answered by the test: each request is kept and "watched" by
// calling it, as the ad service does when the video ends with its reward.
struct PanelTest : ResultsTest {
  using Rewarded = MorvestaFramework::Monetization::Ads::Rewarded::RewardedData;
  std::vector<Rewarded> videos;
  int sceneLoads = 0;
  engine::EventToken loads;

  void SetUp() override {
    ResultsTest::SetUp();
    MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel::OnRequest.Add(
        [this](Rewarded d) { videos.push_back(std::move(d)); });
    loads = engine::SceneManager::sceneLoaded.Add([this](engine::Scene, engine::LoadSceneMode) { ++sceneLoads; });
    ::UIManager::instance->StartToGameCanvas();
  }
  void TearDown() override { engine::SceneManager::sceneLoaded.Remove(loads); }

  template <class Panel>
  Panel* Open(bool won, const Kvh::Controllers::UI::Standings& standings, int place) {
    Kvh::Controllers::UI::WinLoseController::GameEndHandle(won, standings, place);
    // Any panel: the one that opened (a replayed level's win opens its own).
    if constexpr (std::is_same_v<Panel, EndingObjectHandler>) return EndingObjectHandler::Waiting();
    return EndCanvas::instance->GetComponentInChildren<Panel>(false);
  }
  // Watches the last video asked for to its reward.
  void Watch(const std::string& placement) {
    ASSERT_FALSE(videos.empty()) << "no video was asked for";
    EXPECT_EQ(videos.back().RewardedPlacementName, placement);
    auto v = videos.back();
    videos.pop_back();
    v.OnRvEndSuccessfully();
  }
  static void SetTicketMode(int mode) {
    Kvh::Save::SaveSystem::SetIsDebug(true);
    Kvh::Save::SaveSystem::SetABOverride(true);
    Kvh::Save::SaveSystem::SetTicketAb(mode);
  }
  static int StoredCash() { return engine::PlayerPrefs::GetInt(MoneyManager::kCashKey, -1); }
};
