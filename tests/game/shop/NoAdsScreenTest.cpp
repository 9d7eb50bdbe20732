/*
 * Buys and restores store products on a test device and checks the balance, the tickets, the cards
 * of the no-ads screen and the entry on the start screen. Each test begins on a booted device, and
 * Buy and Restore send a request and then step the world so that the answer can arrive. The ticket
 * test also leaves a coin offer waiting in the shop, so that bought tickets have a control to
 * serve.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../monetization/MonetizationFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MoneyManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/monetization/purchases/IAPInitializer.h"
#include "game/monetization/purchases/RestorePurchasesEventChannel.h"
#include "game/ui/IAPShopItem.h"
#include "game/ui/NoAdsCanvas.h"
#include "game/ui/NoAdsCanvasDisabler.h"
#include "game/ui/RewardSpawner.h"
#include "game/ui/ShopCoin.h"
#include "game/ui/TicketWallet.h"
#include "platform/Platform.h"
#include "platform/PublisherSdk.h"

namespace {

namespace IAP = MorvestaFramework::Monetization::In_App_Purchases::IAP;

constexpr const char* kCoinPack = "com.fennoclide.coinpack";
constexpr const char* kMagician = "com.fennoclide.magicianbundle";
constexpr const char* kNoAds = "com.fennoclide.noads";
constexpr const char* kWhole = "com.fennoclide.wholebundle";

struct NoAdsScreen : ::testing::Test {
  monetization_test::Device device;

  void SetUp() override { ASSERT_TRUE(device.Boot(3)); }
  // Saved data is expected to outlive this, so a test that needs a new player deletes the
  // preferences itself and restarts once more.
  void Restart() {
    device.Restart();
    ASSERT_TRUE(device.Boot(3));
  }
  static UIManager& Ui() { return *UIManager::instance; }
  static void SetTicketMode(int mode) {
    Kvh::Save::SaveSystem::SetIsDebug(true);
    Kvh::Save::SaveSystem::SetABOverride(true);
    Kvh::Save::SaveSystem::SetTicketAb(mode);
  }
  void Buy(const std::string& id) {
    auto* p = IAP::IAPInitializer::FindProduct(id);
    ASSERT_NE(p, nullptr) << id;
    p->RequestPurchase();
    // Enough steps for the store to confirm, but the fly may last longer; a test that depends on
    // its end has to wait for that itself.
    device.world.Step(5);
  }
  void Restore() {
    IAP::RestorePurchasesEventChannel::InvokeRequest();
    device.world.Step(5);
  }
  // The reference belongs to the running world and must not be used after a Restart.
  NoAdsCanvas& OpenNoAds() {
    Ui().StartToNoAdsCanvas();
    device.world.Step();
    return *Ui().noAdsCanvas->GetComponent<NoAdsCanvas>();
  }
  // The shop's coin offer pressed without a ticket: in ticket mode 5 it
  // waits for one.
  Kvh::UI::Shop::ShopCoin& WaitingCoinOffer() {
    Ui().StartToShopCanvas();
    device.world.Step();
    auto* coin = Ui().shopCanvas->GetComponentInChildren<Kvh::UI::Shop::ShopCoin>();
    coin->GetComponent<engine::Button>()->Click();
    // A set ticketSub is the sign that the offer is waiting. The shop is closed right after, so
    // the ticket has to reach the offer while its screen is hidden.
    EXPECT_TRUE(coin->ticketSub());
    Ui().ShopToStartCanvas();
    return *coin;
  }
};

// Bought tickets are in the balance when the store confirms; the fly only
// shows them, then serves the control that waited for one.
TEST_F(NoAdsScreen, BoughtTicketsArePaidOnceAndServeAWaitingControl) {
  struct Case {
    const char* product;
    int coins, tickets;
  };
  const Case cases[] = {{kCoinPack, 5000, 5}, {kMagician, 2000, NoAdsCanvas::kBundleTickets}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    Restart();
    // The first restart leaves the case before behind, this clears what it stored, and the second
    // restart boots the game on empty preferences.
    engine::PlayerPrefs::DeleteAll();
    Restart();
    SetTicketMode(5);
    MoneyManager::SetCash(100);
    auto& coin = WaitingCoinOffer();
    auto& screen = OpenNoAds();
    Buy(c.product);
    // One less than was bought, because the waiting offer may already have spent its ticket: after
    // the coin pack either 4 or 5 is right here.
    EXPECT_GE(TicketWallet::Count(), c.tickets - 1) << "stored before the fly ends";
    // Waits for both ends, the offer being served and the fly being over, as either could come
    // first.
    ASSERT_TRUE(device.world.StepUntil(
        [&] { return !coin.ticketSub() && Kvh::UI::RewardSpawner::currentType == Kvh::UI::RewardType::None; }, 600));
    device.world.Step(2);
    // The sum of the starting 100, the coins of the pack and the coins of the waiting offer. That
    // offer is paid with one of the new tickets, so the coin pack leaves 5 - 1 = 4.
    const int cash = 100 + c.coins + Kvh::UI::Shop::ShopCoin::kCoins;
    EXPECT_EQ(MoneyManager::GetCash(), cash);
    EXPECT_EQ(TicketWallet::Count(), c.tickets - 1);
    if (screen.gameObject()->activeSelf()) {
      EXPECT_EQ(screen.text->text(), std::to_string(c.tickets - 1));
    }

    // A restore pays no pack again.
    Restore();
    EXPECT_EQ(MoneyManager::GetCash(), cash);
    EXPECT_EQ(TicketWallet::Count(), c.tickets - 1);
    // The restore is tried again after a restart because a record of paid packs kept only in
    // memory would pass the first time and pay again here.
    Restart();
    EXPECT_EQ(MoneyManager::GetCash(), cash);
    EXPECT_EQ(TicketWallet::Count(), c.tickets - 1);
    Restore();
    EXPECT_EQ(TicketWallet::Count(), c.tickets - 1);
  }
}

TEST_F(NoAdsScreen, ACoinPackShowsItsCoinsAtOnce) {
  MoneyManager::SetCash(300);
  auto& screen = OpenNoAds();
  Buy(kCoinPack);
  // 300 + 5000, checked without waiting for any fly to end, so balance and text must both be final
  // by now.
  EXPECT_EQ(MoneyManager::GetCash(), 5300);
  EXPECT_EQ(screen.coinText->text(), "5300");
}

TEST_F(NoAdsScreen, CardPricesFollowThePriceGroup) {
  struct Case {
    int group;
    const char* price;
    bool discount;
  };
  // The price column is read only for groups without a discount; the discount card is checked by
  // its old and new price.
  const Case cases[] = {{0, "$ 2.99", false}, {2, "$ 4.99", false}, {3, "$ 5.99", false}, {7, "", true}};
  Kvh::Save::SaveSystem::SetIsDebug(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    Kvh::Save::SaveSystem::SetIAP_AB(c.group);
    // Closing first makes the next call a real opening, after which the card has to show the price
    // of the group just set.
    Ui().NoAdsToStartCanvas();
    OpenNoAds();
    Kvh::UI::IAPShopItem* card = nullptr;
    for (auto* item : engine::FindObjectsOfType<Kvh::UI::IAPShopItem>(true))
      if (item->gameObject()->name() == "NoAds") card = item;
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->discountValue->activeSelf(), c.discount);
    EXPECT_EQ(card->defaultValue->activeSelf(), !c.discount);
    if (c.discount) {
      EXPECT_EQ(card->oldValue->text(), "$ 2.99");
      EXPECT_EQ(card->newValue->text(), "$ 1.99");
    } else {
      EXPECT_EQ(card->valueText->text(), c.price);
    }
  }
}

// The start screen's entry goes when nothing is left to buy.
TEST_F(NoAdsScreen, TheEntryHidesOnceEverythingIsOwned) {
  auto* entry = engine::FindObjectOfType<Kvh::UI::NoAdsCanvasDisabler>(true);
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->gameObject()->activeSelf());
  Buy(kNoAds);
  EXPECT_TRUE(entry->gameObject()->activeSelf()) << "one product of five is not everything";
  // Only two products are bought in this test, so the whole bundle has to count as owning the rest
  // as well.
  Buy(kWhole);
  EXPECT_FALSE(entry->gameObject()->activeSelf());
}

}  // namespace
