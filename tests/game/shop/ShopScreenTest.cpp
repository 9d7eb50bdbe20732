/*
 * Uses the shop through its buttons: paying with coins, videos or tickets, choosing among owned
 * items, recovering from a bad saved selection and marking the shop entry. ShopScene keeps the
 * rewarded requests in a list and Watch answers the oldest, so an item paid by video goes through
 * Press, Requests and Watch in that order. Tests whose cases would affect each other call Fresh
 * first, and set cash, tickets and mode only after it, since it deletes the preferences.
 */
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MoneyManager.h"
#include "game/core/SaveSystem.h"
#include "game/ui/CashTextHandler.h"
#include "game/ui/ShopCoin.h"
#include "game/ui/SkinPreviewHandler.h"
#include "game/ui/UnlockableObjectBase.h"

using namespace shop_test;
using Kvh::UI::Shop::CategoryPanelHandler;
using Kvh::UI::Shop::PurchasableButton;
using Kvh::Unlockables::NameOf;
using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableType;

namespace {

using Shop = ShopScene;

// The saved state of one item as text; the tests here expect Locked, Unlocked or Selected.
std::string Status(UnlockableType t, int i) { return UnlockableObjectBase::GetSaveData(t, std::to_string(i)); }
int Selected(UnlockableType t) { return UnlockableObjectBase::GetSelectedIndex(t); }

// Looks the preview up on each call, because a restart replaces the objects of the scene.
const Kvh::UI::Shop::SkinPreviewHandler* Preview() {
  return engine::FindObjectOfType<Kvh::UI::Shop::SkinPreviewHandler>(true);
}

// Buying with coins, then choosing among owned items, in each category.
TEST_F(Shop, BuyingAndSelectingEachTypeIsSavedAndReloaded) {
  struct Case {
    UnlockableType type;
    int index, cost;
  };
  const Case cases[] = {
      {UnlockableType::Character, 5, 3000},
      {UnlockableType::Collectible, 1, 1000},
      {UnlockableType::Color, 3, 1500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.type) + " " + std::to_string(c.index));
    Fresh();
    MoneyManager::SetCash(5000);
    // A pointer and not a reference, since the restart further down builds a new panel that it
    // must be set to.
    auto* shop = &OpenShop();
    Press(*shop, c.type, c.index);
    EXPECT_EQ(MoneyManager::GetCash(), 5000 - c.cost);
    EXPECT_EQ(Selected(c.type), c.index);
    EXPECT_EQ(Status(c.type, c.index), "Selected");
    // Item 0 is never bought here: a new player owns it, so losing the selection leaves it
    // Unlocked and not Locked.
    EXPECT_EQ(Status(c.type, 0), "Unlocked");
    ASSERT_NE(Preview()->lastSelection, nullptr);
    EXPECT_EQ(Preview()->lastSelection->index, c.index);
    // Fresh gives each case a new preview, so this counts the one purchase made so far.
    EXPECT_EQ(Preview()->unlockParticlePlays, 1);

    // A second press on the bought, selected item does nothing.
    Press(*shop, c.type, c.index);
    EXPECT_EQ(MoneyManager::GetCash(), 5000 - c.cost);
    // Owned items change hands for nothing.
    Press(*shop, c.type, 0);
    EXPECT_EQ(Selected(c.type), 0);
    EXPECT_EQ(Status(c.type, c.index), "Unlocked");
    Press(*shop, c.type, c.index);
    EXPECT_EQ(Selected(c.type), c.index);
    EXPECT_EQ(MoneyManager::GetCash(), 5000 - c.cost);
    // The fixture keeps each request it receives, so an empty list shows that no press in this
    // case turned to a video.
    EXPECT_TRUE(videos.empty());

    Restart();
    EXPECT_EQ(MoneyManager::GetCash(), 5000 - c.cost);
    EXPECT_EQ(Selected(c.type), c.index);
    shop = &OpenShop();
    // ButtonFor takes only an index, so the category has to be chosen first; otherwise the index
    // would be looked up in the one the shop opens with.
    shop->ChangeCategory(NameOf(c.type));
    auto* button = shop->ButtonFor(c.index);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->backgroundImage->sprite, PurchasableButton::backgroundSprites[PurchasableButton::kSelectedFrame]);
    EXPECT_EQ(shop->ButtonFor(0)->backgroundImage->sprite,
              PurchasableButton::backgroundSprites[PurchasableButton::kOwnedFrame]);
    EXPECT_FALSE(button->_cashTextHandler->gameObject()->activeSelf()) << "an owned item shows no price";
  }
}

// Items had by videos: a coin item the player cannot afford takes one,
// a video item its count; no coins are taken either way.
TEST_F(Shop, ItemsPaidByVideosUnlockOnTheLastAndTakeNoCoins) {
  struct Case {
    UnlockableType type;
    int index, videos;
  };
  const Case cases[] = {
      {UnlockableType::Character, 5, 1},  // 3000 coins
      {UnlockableType::Character, 6, 3},
      {UnlockableType::Color, 13, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.type) + " " + std::to_string(c.index));
    Fresh();
    // Far below the 3000 coins of character 5, so that its press has to take the video path.
    MoneyManager::SetCash(100);
    auto& shop = OpenShop();
    for (int v = 0; v < c.videos; ++v) {
      EXPECT_EQ(Status(c.type, c.index), "Locked");
      Press(shop, c.type, c.index);
      // Watch removes the request it answers, so each round must find exactly one. The assertion
      // also stops the test before Watch is called on an empty list.
      ASSERT_EQ(Requests("Unlock_Item_In_Shop"), 1) << "video " << v;
      Watch();
      if (v + 1 < c.videos) {
        // The text counts the videos seen so far: character 6 shows 1/3 and then 2/3. It is not
        // read after the last video, when the item is owned.
        auto* price = shop.ButtonFor(c.index)->_cashTextHandler.get();
        EXPECT_EQ(price->cashText->text(), std::to_string(v + 1) + "/" + std::to_string(c.videos));
      }
    }
    EXPECT_EQ(Selected(c.type), c.index);
    EXPECT_EQ(MoneyManager::GetCash(), 100);
    EXPECT_TRUE(videos.empty());
  }
}

TEST_F(Shop, ACoinItemThePlayerCannotAffordShowsTheVideoCorner) {
  MoneyManager::SetCash(100);
  auto& shop = OpenShop();
  // No category is chosen here, so this relies on the one the shop opens with, where item 5 costs
  // 3000 coins.
  auto* price = shop.ButtonFor(5)->_cashTextHandler.get();
  EXPECT_TRUE(price->gameObject()->activeSelf());
  EXPECT_EQ(price->cashText->text(), "3000");
  EXPECT_TRUE(price->topRightRvHolder->activeSelf());
  // The next check follows without a step or a new opening, so the button has to be updated within
  // this call.
  MoneyManager::SetCash(5000);
  EXPECT_FALSE(price->topRightRvHolder->activeSelf()) << "the buttons follow the balance";
}

// A saved selection that names no item, from a damaged or older save.
TEST_F(Shop, ASavedSelectionOutsideTheListFallsBackToTheFirstItem) {
  // One value below zero and two past the end of the list.
  for (int stored : {-3, 12, 84}) {
    SCOPED_TRACE(stored);
    Fresh();
    // Written after Fresh, which would delete it, and before the shop opens, which has to correct
    // it.
    engine::PlayerPrefs::SetInt("CharacterSaveSelected", stored);
    auto& shop = OpenShop();
    // Reading with a fallback of -1 proves that 0 was written back, as a key that had merely been
    // removed would give -1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CharacterSaveSelected", -1), 0);
    EXPECT_EQ(shop.ButtonFor(0)->backgroundImage->sprite,
              PurchasableButton::backgroundSprites[PurchasableButton::kSelectedFrame]);
  }
}

TEST_F(Shop, AMistypedCategoryIsIgnored) {
  auto& shop = OpenShop();
  // A valid category goes first, so that the mistyped one has something to leave in place. Finding
  // color item 13 afterwards shows that the buttons were kept too.
  shop.ChangeCategory("Color");
  shop.ChangeCategory("Colour");
  EXPECT_EQ(shop._activeType, UnlockableType::Color);
  EXPECT_NE(shop.ButtonFor(13), nullptr);
}

// Block skins are offered a castle world (four) at a time.
TEST_F(Shop, TheBlockSkinWindowGrowsByAWorldPerFourCompletedCastles) {
  // The window is (completed / 4 + 1) * 4 in whole numbers, up to 60. For 7 castles that is (1 +
  // 1) * 4 = 8, for 55 it is 14 * 4 = 56, and for 90 the result 92 is cut to 60.
  const std::pair<int, int> cases[] = {{0, 4}, {3, 4}, {4, 8}, {7, 8}, {8, 12}, {55, 56}, {56, 60}, {90, 60}};
  for (auto [completed, window] : cases) {
    SCOPED_TRACE(completed);
    Kvh::Save::SaveSystem::SetTotalCompletedCastle(completed);
    EXPECT_EQ(PurchasableButton::CastleWindow(), window);
  }
}

// The coin offer: a video, or a ticket in ticket mode.
TEST_F(Shop, TheCoinOfferSellsFifteenHundredCoins) {
  struct Case {
    int mode, tickets;
    int videos;       // requested
    int ticketsLeft;  // after
  };
  // Mode 0 asks for a video and keeps its 3 tickets, mode 4 spends its single ticket, and mode 4
  // with none falls back to a video.
  const Case cases[] = {{0, 3, 1, 3}, {4, 1, 0, 0}, {4, 0, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " tickets " + std::to_string(c.tickets));
    Fresh();
    SetTicketMode(c.mode);
    SetTickets(c.tickets);
    MoneyManager::SetCash(200);
    OpenShop();
    auto* coin = Ui().shopCanvas->GetComponentInChildren<Kvh::UI::Shop::ShopCoin>();
    coin->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(Requests("Shop_Money"), c.videos);
    // Watch fails on an empty list, so it runs only where a video was asked for. Both ways end at
    // 200 + 1500 = 1700.
    if (c.videos) Watch();
    EXPECT_EQ(MoneyManager::GetCash(), 1700);
    EXPECT_EQ(coin->mainCashText->text(), "1700");
    EXPECT_EQ(TicketWallet::Count(), c.ticketsLeft);
  }
}

}  // namespace

namespace {

// The shop entry is marked while a locked coin item is affordable.
TEST_F(Shop, TheShopEntryIsMarkedWhileSomethingIsAffordable) {
  struct Case {
    int cash;
    bool marked;
  };
  // The cheapest locked coin item costs 1000 (block skin 1).
  const Case cases[] = {{999, false}, {1000, true}, {50000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cash);
    // No Fresh is needed, because nothing is bought: the items stay locked and only the balance
    // differs between the cases.
    MoneyManager::SetCash(c.cash);
    // The start screen shown again.
    OpenShop();
    Ui().ShopToStartCanvas();
    world.Step();
    auto* mark = Ui().startCanvas->transform()->Find("ShopButton/Mark");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->gameObject()->activeSelf(), c.marked);
  }
}

}  // namespace
