#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "game/ui/CategoryPanelHandler.h"
#include "game/ui/PurchasableButton.h"
#include "game/ui/TicketWallet.h"
#include "game/ui/UnlockableType.h"

namespace shop_test {

using MorvestaFramework::Monetization::Ads::Rewarded::RewardedData;
using MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel;

// A level scene of the game's content with the rewarded channel answered by
// the test: every request is kept, and a test "watches" one by calling it.
struct ShopScene : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  std::vector<RewardedData> videos;

  void SetUp() override { Load(); }
  void Load() {
    content::RegisterAll();
    RewardedRequestEventChannel::OnRequest.Add([this](RewardedData d) { videos.push_back(std::move(d)); });
    engine::SceneManager::LoadScene(1);
    world.Step(2);
  }
  // The game started again on the same data folder.
  void Restart() {
    world.Restart();
    videos.clear();
    Load();
  }
  // A new player.
  void Fresh() {
    world.Restart();
    engine::PlayerPrefs::DeleteAll();
    videos.clear();
    Load();
  }
  void Watch() {
    ASSERT_FALSE(videos.empty());
    auto v = videos.front();
    videos.erase(videos.begin());
    v.OnRvEndSuccessfully();
    world.Step();
  }
  int Requests(const std::string& placement) const {
    int n = 0;
    for (const auto& v : videos) n += v.RewardedPlacementName == placement;
    return n;
  }
  static UIManager& Ui() { return *UIManager::instance; }
  Kvh::UI::Shop::CategoryPanelHandler& OpenShop() {
    Ui().StartToShopCanvas();
    world.Step();
    auto* panel = Ui().shopCanvas->GetComponent<Kvh::UI::Shop::CategoryPanelHandler>();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  // Presses the item's button on the open shop, in its category.
  void Press(Kvh::UI::Shop::CategoryPanelHandler& shop, Kvh::Unlockables::UnlockableType type, int index) {
    shop.ChangeCategory(Kvh::Unlockables::NameOf(type));
    auto* button = shop.ButtonFor(index);
    ASSERT_NE(button, nullptr) << Kvh::Unlockables::NameOf(type) << " " << index;
    button->GetComponent<engine::Button>()->Click();
    world.Step();
  }
  // The ticket A/B value as a developer override sets it.
  static void SetTicketMode(int mode) {
    Kvh::Save::SaveSystem::SetIsDebug(true);
    Kvh::Save::SaveSystem::SetABOverride(true);
    Kvh::Save::SaveSystem::SetTicketAb(mode);
  }
  static void SetTickets(int n) { engine::PlayerPrefs::SetInt(TicketWallet::kTicketCountKey, n); }
};

}  // namespace shop_test
