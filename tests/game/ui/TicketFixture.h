#pragma once
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/testing/World.h"
#include "game/core/SaveSystem.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "game/ui/TicketWallet.h"

namespace ticket_test {

// A fresh engine on the game's content, with the rewarded channel answered by
// the test: every request is kept, and a test "watches" one by calling it.
struct TicketTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  std::vector<MorvestaFramework::Monetization::Ads::Rewarded::RewardedData> videos;

  void SetUp() override { Listen(); }
  void Listen() {
    MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel::OnRequest.Add(
        [this](MorvestaFramework::Monetization::Ads::Rewarded::RewardedData d) { videos.push_back(std::move(d)); });
  }
  // The ticket A/B value as a developer override sets it.
  static void SetTicketMode(int mode) {
    Kvh::Save::SaveSystem::SetIsDebug(true);
    Kvh::Save::SaveSystem::SetABOverride(true);
    Kvh::Save::SaveSystem::SetTicketAb(mode);
  }
  static void SetTickets(int n) { engine::PlayerPrefs::SetInt(TicketWallet::kTicketCountKey, n); }
  // Watches the last requested video to its reward.
  void WatchLast() {
    ASSERT_FALSE(videos.empty());
    auto v = videos.back();
    videos.pop_back();
    v.OnRvEndSuccessfully();
  }
  // A game restart on the same data folder.
  void Restart() {
    world.Restart();
    videos.clear();
    Listen();
  }
};

}  // namespace ticket_test
