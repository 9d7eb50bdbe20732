/*
 * Takes the shop's unlockable items from content to owned: loading them, paying with coins,
 * videos, tickets or a store purchase, and keeping one selection per type. Most tests press an
 * item through TryUnlock, let a watched video, the ticket wallet or a grant answer, then read back
 * the saved strings, the selected index and the money counters. PlayerPrefs, the resource cache,
 * settings and the list of requested videos are shared state, so the loops that pay for items
 * clear them before each case. A second fixture writes faulty item files to a temporary folder and
 * checks the error text.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "TicketFixture.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/testing/World.h"
#include "game/core/MoneyManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/UnlockNewCharacterSave.h"
#include "game/ui/NoAdsTicketRVButton.h"
#include "game/ui/TicketWallet.h"
#include "game/ui/UnlockableObjectBase.h"
#include "game/ui/UnlockableObjectWithCash.h"
#include "game/ui/UnlockableObjectWithIAP.h"
#include "game/ui/UnlockableObjectWithRv.h"

using namespace ticket_test;
using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableObjectWithCash;
using Kvh::Unlockables::UnlockableObjectWithIAP;
using Kvh::Unlockables::UnlockableObjectWithRv;
using Kvh::Unlockables::UnlockableType;
using Kvh::Unlockables::UnlockStatus;

namespace {

using Unlockables = TicketTest;

// Goes through the class's own SaveName, so tests can plant or read an item's raw status string in
// PlayerPrefs without knowing how the key is built.
std::string Key(UnlockableType t, int i) { return UnlockableObjectBase::SaveName(t, std::to_string(i)); }

// Nothing is saved yet, so these values are the defaults. Item 0 counts as owned and is the
// selected index, yet its status string is "Unlocked" and not "Selected".
TEST_F(Unlockables, FreshInstallOwnsAndSelectsItemZeroOfEveryType) {
  for (auto t : {UnlockableType::Character, UnlockableType::Collectible, UnlockableType::Color}) {
    SCOPED_TRACE(Kvh::Unlockables::NameOf(t));
    EXPECT_EQ(UnlockableObjectBase::GetSaveData(t, "0"), "Unlocked");
    EXPECT_EQ(UnlockableObjectBase::GetSaveData(t, "1"), "Locked");
    EXPECT_EQ(UnlockableObjectBase::GetSelectedIndex(t), 0);
    // The loaded item agrees with the raw string: for the default selection only the index says
    // that it is selected.
    EXPECT_EQ(UnlockableObjectBase::Load(t, 0)->UnlockStatus(), UnlockStatus::Unlocked);
  }
}

// The game's items, by way and price, as content places them.
TEST_F(Unlockables, ContentItemsLoadWithTheirWayAndPrice) {
  // An IAP row's price is not compared with anything; for those the loop checks only the class of
  // the item.
  struct Case {
    UnlockableType type;
    int index;
    const char* way;
    int price;  // coins, or videos
  };
  const Case cases[] = {
      {UnlockableType::Character, 0, "Cash", 0},   {UnlockableType::Character, 5, "Cash", 3000},
      {UnlockableType::Character, 6, "Rv", 3},     {UnlockableType::Character, 8, "Rv", 4},
      {UnlockableType::Character, 9, "IAP", 0},    {UnlockableType::Character, 11, "IAP", 0},
      {UnlockableType::Collectible, 1, "Cash", 1000}, {UnlockableType::Collectible, 5, "Rv", 5},
      {UnlockableType::Color, 3, "Cash", 1500},    {UnlockableType::Color, 13, "Rv", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Key(c.type, c.index));
    auto item = UnlockableObjectBase::Load(c.type, c.index);
    // The lines below dereference the item, so a failed load has to end the test here.
    ASSERT_TRUE(item);
    EXPECT_EQ(item->_unlockableType, c.type);
    EXPECT_EQ(item->index, c.index);
    if (std::string(c.way) == "Cash") {
      // Load returns the base type, so the cast is what proves that the way written in the content
      // chose the right subclass.
      auto* cash = dynamic_cast<UnlockableObjectWithCash*>(item.get());
      ASSERT_TRUE(cash);
      EXPECT_EQ(cash->cost, c.price);
    } else if (std::string(c.way) == "Rv") {
      auto* rv = dynamic_cast<UnlockableObjectWithRv*>(item.get());
      ASSERT_TRUE(rv);
      EXPECT_EQ(rv->neededRvCountToUnlockDefault, c.price);
    } else {
      EXPECT_TRUE(dynamic_cast<UnlockableObjectWithIAP*>(item.get()));
    }
  }
  // Character indexes end at 11. An index without a file gives a null pointer, whereas a file with
  // bad content throws, as the BadContent test shows.
  EXPECT_FALSE(UnlockableObjectBase::Load(UnlockableType::Character, 12));
  // Every file of the three folders is a usable item.
  for (const char* folder : {"Character", "Collectible", "Color"})
    for (const auto& file : engine::Resources::List(std::string("Unlockables/") + folder))
      EXPECT_TRUE(UnlockableObjectBase::Load(std::string("Unlockables/") + folder + "/" +
                                             std::filesystem::path(file).stem().string()))
          << folder << "/" << file;
}

// Each case presses twice, which shows that the price is taken once. Character 3 costs 2000: with
// 2500 coins the first press leaves 500 and the second must leave it there, while 1999 coins are
// one short and send the press to a video or a ticket.
TEST_F(Unlockables, EachUnlockWayTakesItsPriceOnce) {
  // What is expected to settle the press. Only Video makes the loop do something more, and Coins
  // decides the expected total spent; Ticket and Nothing just describe their rows.
  enum class Pay { Coins, Video, Ticket, Nothing };
  struct Case {
    const char* name;
    int index;  // a character
    int cash;
    // Passed to SetTicketMode. In the rows below, a press that coins can't settle asks for a video
    // under 0 and for a ticket under 4 or 5.
    int mode;
    int tickets;
    Pay pay;
    bool unlocked;
    int cashAfter;
    int ticketsAfter;
  };
  // The last row spends a ticket on both presses: 2 tickets go down to 0, but the item needs three
  // payments, so it stays locked. In the row before it only one of three videos is watched.
  const Case cases[] = {
      {"coins, affordable", 3, 2500, 0, 0, Pay::Coins, true, 500, 0},
      {"coins, affordable in ticket mode", 3, 2500, 5, 2, Pay::Coins, true, 500, 2},
      {"coins short, video instead", 3, 1999, 0, 0, Pay::Video, true, 1999, 0},
      {"coins short, a ticket instead", 3, 1999, 4, 1, Pay::Ticket, true, 1999, 0},
      {"coins short, waits for a ticket", 3, 1999, 5, 0, Pay::Nothing, false, 1999, 0},
      {"one video of three", 6, 500, 0, 0, Pay::Video, false, 500, 0},
      {"one ticket a press, of three", 6, 500, 4, 2, Pay::Ticket, false, 500, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The wipe has to come before the mode, tickets and cash are set, or it could take them away
    // again. Clearing the cache keeps an item object used by an earlier case from being handed out
    // with its old state.
    engine::PlayerPrefs::DeleteAll();
    engine::Resources::ClearCache();
    videos.clear();
    SetTicketMode(c.mode);
    SetTickets(c.tickets);
    MoneyManager::SetCash(c.cash);
    auto item = UnlockableObjectBase::Load(UnlockableType::Character, c.index);
    std::vector<bool> results;
    item->TryUnlock([&](bool u) { results.push_back(u); });
    item->TryUnlock([&](bool u) { results.push_back(u); });  // a double press
    // The video is answered only after both presses, so the second press arrives while the first
    // is still unsettled. One watched video must be enough for the one-video rows and must count
    // only once.
    if (c.pay == Pay::Video) {
      ASSERT_FALSE(videos.empty());
      EXPECT_EQ(videos.back().RewardedPlacementName, "Unlock_Item_In_Shop");
      WatchLast();
    }
    // Unlocking also selects: the status goes straight to Selected and the selected index moves to
    // the item. Without an unlock the index stays at the default 0.
    EXPECT_EQ(item->UnlockStatusData() == UnlockStatus::Selected, c.unlocked);
    EXPECT_EQ(UnlockableObjectBase::GetSelectedIndex(UnlockableType::Character), c.unlocked ? c.index : 0);
    EXPECT_EQ(MoneyManager::GetCash(), c.cashAfter);
    // Only coins count as spent, for example 2500 - 500 = 2000. Videos and tickets must leave this
    // total at 0.
    EXPECT_EQ(Kvh::Save::SaveSystem::TotalCoinSpent(), c.pay == Pay::Coins ? c.cash - c.cashAfter : 0);
    EXPECT_EQ(TicketWallet::Count(), c.ticketsAfter);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalUnlockedCharacter", 0), c.unlocked ? 1 : 0);
    if (c.unlocked) {
      // Only the first answer is checked, because a press on an item that is already owned reports
      // false.
      EXPECT_TRUE(results.front());
    }
    // This static object lives in memory, where wiping PlayerPrefs does not reach it. Dropping it
    // keeps what one case left there out of the next.
    Achievement::Saves::UnlockNewCharacterSave::value.reset();
  }
}

// Character 5 costs 3000, so 5000 coins become 2000. The purchase must also rewrite the key of the
// old selection, item 0, so that a single key says "Selected".
TEST_F(Unlockables, BuyingSelectsAndTheOldSelectionTurnsUnlocked) {
  MoneyManager::SetCash(5000);
  auto item = UnlockableObjectBase::Load(UnlockableType::Character, 5);
  item->TryUnlock([](bool) {});
  EXPECT_EQ(engine::PlayerPrefs::GetString(Key(UnlockableType::Character, 5)), "Selected");
  EXPECT_EQ(engine::PlayerPrefs::GetString(Key(UnlockableType::Character, 0)), "Unlocked");
  EXPECT_EQ(UnlockableObjectBase::GetSelectedIndex(UnlockableType::Character), 5);
  EXPECT_EQ(MoneyManager::GetCash(), 2000);
  EXPECT_EQ(Kvh::Save::SaveSystem::TotalCoinSpent(), 3000);
  // Choosing it again leaves its key at Unlocked and the selection on it.
  item->SetUnlockStatusData(UnlockStatus::Selected);
  // Old and new selection are the same item here, so the status string alone does not tell which
  // item is selected. Code that needs to know has to ask GetSelectedIndex.
  EXPECT_EQ(engine::PlayerPrefs::GetString(Key(UnlockableType::Character, 5)), "Unlocked");
  EXPECT_EQ(UnlockableObjectBase::GetSelectedIndex(UnlockableType::Character), 5);
}

// Character 6 needs three videos. A press asks for one, and its callback runs when that video has
// been watched, with true only for the one that completes the count.
TEST_F(Unlockables, VideoItemCountsDownItsVideos) {
  auto item = std::dynamic_pointer_cast<UnlockableObjectWithRv>(UnlockableObjectBase::Load(UnlockableType::Character, 6));
  ASSERT_TRUE(item);
  std::vector<bool> results;
  for (const char* label : {"0/3", "1/3", "2/3"}) {
    // The label is read before the press, so it shows the videos watched so far: "0/3" at first
    // and "2/3" just before the last one.
    EXPECT_EQ(item->GetBuyButtonText(), label);
    item->TryUnlock([&](bool u) { results.push_back(u); });
    WatchLast();
  }
  EXPECT_EQ(results, (std::vector<bool>{false, false, true}));
  // The label counts up, but this number counts down from 3 to what is still needed.
  EXPECT_EQ(item->NeededRvCountToUnlock(), 0);
  EXPECT_EQ(UnlockableObjectBase::GetSelectedIndex(UnlockableType::Character), 6);
  // Owned now: a press reports it for selecting and asks for no video.
  item->TryUnlock([&](bool u) { results.push_back(u); });
  EXPECT_TRUE(videos.empty());
  // The last result so far was true, so a false here also proves that the callback ran for this
  // press.
  EXPECT_EQ(results.back(), false);
}

// With no coins and no tickets in mode 5, the press can't be paid and the item waits. The next
// ticket given goes straight to it, so the wallet goes from 0 to 1 and back to 0, and the callback
// of the earlier press reports the unlock.
TEST_F(Unlockables, WaitingShopItemIsPaidByTheTicketVideo) {
  SetTicketMode(5);
  MoneyManager::SetCash(0);
  auto item = std::dynamic_pointer_cast<UnlockableObjectWithCash>(UnlockableObjectBase::Load(UnlockableType::Color, 2));
  ASSERT_TRUE(item);
  bool unlocked = false;
  item->TryUnlock([&](bool u) { unlocked = u; });
  // Confirms that the item is really waiting before the ticket comes; otherwise the checks below
  // could fail for another reason.
  EXPECT_TRUE(item->ticketSub());
  // Calls GiveTicket directly in place of a watched ticket video.
  engine::GameObject::Create("TicketVideo")->AddComponent<NoAdsTicketRVButton>()->GiveTicket();
  EXPECT_TRUE(unlocked);
  EXPECT_EQ(UnlockableObjectBase::GetSelectedIndex(UnlockableType::Color), 2);
  EXPECT_EQ(TicketWallet::Count(), 0);
  EXPECT_EQ(MoneyManager::GetCash(), 0);
}

// Grant gives an item without any payment. It returns true when the item is newly owned and false
// when it already was, and in the second case it must not announce a selection again.
TEST_F(Unlockables, PurchaseGrantSelectsOnceAndAnnouncesIt) {
  int announced = 0;
  // Adds 1 only for a non-null item of type Character, so an announcement with a missing item or
  // another type would leave the count short.
  UnlockableObjectBase::OnSelectedUnlockableChange.Add(
      [&](UnlockableObjectBase* item, UnlockableType t) { announced += item && t == UnlockableType::Character; });
  EXPECT_TRUE(UnlockableObjectBase::Grant(UnlockableType::Character, 9));
  EXPECT_FALSE(UnlockableObjectBase::Grant(UnlockableType::Character, 9));  // a restore of the same bundle
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(UnlockableObjectBase::GetSelectedIndex(UnlockableType::Character), 9);
  EXPECT_EQ(UnlockableObjectBase::Load(UnlockableType::Character, 9)->UnlockStatus(), UnlockStatus::Selected);
}

// Item 9 is sold through the store, which must be asked once however often the button is pressed.
// In the China build the same item costs one rewarded video, and there each press does request a
// video, hence 2.
TEST_F(Unlockables, BundleItemAsksTheStoreOnceOrCostsAVideoInTheChinaBuild) {
  struct Case {
    bool china;
    int purchaseRequests;
    int videos;
  };
  for (const Case& c : {Case{false, 1, 0}, Case{true, 0, 2}}) {
    SCOPED_TRACE(c.china ? "China build" : "store");
    engine::PlayerPrefs::DeleteAll();
    engine::Resources::ClearCache();
    videos.clear();
    // Set before the item is loaded and its button text is read, since the text depends on it:
    // "BUY" or "0/1".
    engine::Settings::Set("platform.publisher.chinaBuild", c.china);
    int requests = 0;
    auto token = UnlockableObjectWithIAP::OnPurchaseRequest.Add([&](UnlockableObjectWithIAP& item) {
      ++requests;
      EXPECT_EQ(item.bundleType, UnlockableObjectWithIAP::BundleType::MagicianBundle);
    });
    auto item = UnlockableObjectBase::Load(UnlockableType::Character, 9);
    EXPECT_EQ(item->GetBuyButtonText(), c.china ? "0/1" : "BUY");
    item->TryUnlock([](bool) {});
    item->TryUnlock([](bool) {});  // pressed again before the store answers
    EXPECT_EQ(requests, c.purchaseRequests);
    EXPECT_EQ(videos.size(), static_cast<size_t>(c.videos));
    if (c.china) {
      EXPECT_EQ(videos.back().RewardedPlacementName, "Shop_Skin");
      WatchLast();
      WatchLast();  // the second video finds it owned
      // Both videos were watched to the end, yet the item counts as one unlock.
      EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalUnlockedCharacter", 0), 1);
    } else {
      // The press only sends the request, so without this grant the item would stay locked and the
      // index check below would fail.
      UnlockableObjectBase::Grant(UnlockableType::Character, 9);  // the bundle's grant
    }
    EXPECT_EQ(UnlockableObjectBase::GetSelectedIndex(UnlockableType::Character), 9);
    // The listener holds a reference to this pass's request counter, which is gone when the pass
    // ends. Left attached, it would be called in the next pass with a dead reference.
    UnlockableObjectWithIAP::OnPurchaseRequest.Remove(token);
    Achievement::Saves::UnlockNewCharacterSave::value.reset();
  }
}

// Character 3 is bought last and replaces character 2 as the selection, while the purchases of
// other types in between have no effect on it. Character 2 must stay owned.
TEST_F(Unlockables, OneSelectionPerTypeSurvivesARestart) {
  MoneyManager::SetCash(10000);
  UnlockableObjectBase::Load(UnlockableType::Character, 2)->TryUnlock([](bool) {});
  UnlockableObjectBase::Load(UnlockableType::Collectible, 1)->TryUnlock([](bool) {});
  UnlockableObjectBase::Load(UnlockableType::Color, 4)->TryUnlock([](bool) {});
  UnlockableObjectBase::Load(UnlockableType::Character, 3)->TryUnlock([](bool) {});
  world.Step();  // the frame that wrote them ends
  Restart();
  EXPECT_EQ(UnlockableObjectBase::GetSelectedIndex(UnlockableType::Character), 3);
  EXPECT_EQ(UnlockableObjectBase::GetSelectedIndex(UnlockableType::Collectible), 1);
  EXPECT_EQ(UnlockableObjectBase::GetSelectedIndex(UnlockableType::Color), 4);
  EXPECT_EQ(UnlockableObjectBase::StatusOf(UnlockableType::Character, 2), UnlockStatus::Unlocked);
  EXPECT_EQ(UnlockableObjectBase::Load(UnlockableType::Character, 3)->UnlockStatus(), UnlockStatus::Selected);
  // Reads the raw key of all 12 characters, so a second key left at "Selected" would show up even
  // though the index names only one.
  int selected = 0;
  for (int i = 0; i < 12; ++i)
    selected += engine::PlayerPrefs::GetString(Key(UnlockableType::Character, i)) == "Selected";
  EXPECT_EQ(selected, 1);
}

// Both strings are unreadable as a status, and the selected index decides between them: item 4 is
// selected, so it must have been owned, while item 5 has nothing to vouch for it and reads as
// locked.
TEST_F(Unlockables, DamagedStatusReadsOwnedWhenSelectedAndIsLeftAsStored) {
  engine::PlayerPrefs::SetString(Key(UnlockableType::Character, 4), "Sel\x01cted");
  engine::PlayerPrefs::SetInt("CharacterSaveSelected", 4);
  engine::PlayerPrefs::SetString(Key(UnlockableType::Character, 5), "garbage");
  EXPECT_EQ(UnlockableObjectBase::StatusOf(UnlockableType::Character, 4), UnlockStatus::Unlocked);
  EXPECT_EQ(UnlockableObjectBase::StatusOf(UnlockableType::Character, 5), UnlockStatus::Locked);
  // Reading a damaged status must not repair it or write over it.
  EXPECT_EQ(engine::PlayerPrefs::GetString(Key(UnlockableType::Character, 5)), "garbage");
}

// Compares three ways to pick the next item for the same owned set. With characters 1 to 3 owned,
// the plain search gives the lowest locked index, 4, the carousel still gives 9, and the
// descending walk gives 5.
TEST_F(Unlockables, NextItemToGiveOverOwnedSets) {
  struct Case {
    UnlockableType type;
    // Item 0 is left out because it is owned by default, with no key written for it.
    std::set<int> owned;  // besides item 0
    int next;             // -1: none
    int carousel;
    int desc;
  };
  using T = UnlockableType;
  const Case cases[] = {
      // 12 characters: the descending walk starts at position 11 (index 2).
      {T::Character, {}, 1, 9, 2},
      {T::Character, {1, 2, 3}, 4, 9, 5},
      {T::Character, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 10, 10, 10},
      {T::Character, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, -1, -1, -1},  // index 12 has no asset
      // 14 colours: the walk starts at position 13 of its order (index 0).
      {T::Color, {}, 1, -1, 1},
      {T::Color, {1}, 2, -1, 2},
      {T::Color, {1, 2}, 3, -1, 5},
      // Positions 0 and 1 (indexes 15 and 7) are never examined: 7 stays locked.
      {T::Color, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}, 7, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Kvh::Unlockables::NameOf(c.type) + " " + std::to_string(c.owned.size()));
    engine::PlayerPrefs::DeleteAll();
    // Writes the status strings directly, so no payment runs and the selection stays on item 0.
    for (int i : c.owned) engine::PlayerPrefs::SetString(Key(c.type, i), "Unlocked");
    auto next = UnlockableObjectBase::GetNextUnlockable(c.type);
    // A null result is turned into -1, so that "none" can stand in the same table column as an
    // index.
    EXPECT_EQ(next ? next->index : -1, c.next);
    auto carousel = UnlockableObjectBase::GetNextUnlockableForCarosel(c.type);
    EXPECT_EQ(carousel ? carousel->index : -1, c.carousel);
    auto desc = UnlockableObjectBase::GetNextUnlockableDesc(c.type);
    EXPECT_EQ(desc ? desc->index : -1, c.desc);
  }
}

// A folder of items written by the test, for content faults.
struct BadContent : ::testing::Test {
  // The process id in the name keeps test runs that go on at the same time out of each other's
  // folder.
  std::string root = (std::filesystem::temp_directory_path() / ("fen-unlock-" + std::to_string(::getpid()))).string();
  // Creates missing folders and replaces an existing file. The stream is a temporary, so the file
  // is closed and complete before the next statement reads it.
  void Write(const std::string& rel, const std::string& text) {
    const auto p = std::filesystem::path(root) / "resources" / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  // Also runs after a failed test. Removing a folder that was never made is not an error.
  void TearDown() override { std::filesystem::remove_all(root); }
};

// Content faults must be reported as a ContentError that names both the file and the key at fault,
// so that the person editing the content can find them.
TEST_F(BadContent, ItemErrorsNameTheFileAndKey) {
  struct Case {
    const char* json;
    const char* key;
  };
  // The last row is cut off in the middle of the JSON, so there is no key to blame and only the
  // file name is looked for.
  const Case cases[] = {
      {R"({"cost": 5})", "unlockWay"},
      {R"({"unlockWay": "Gold"})", "unlockWay"},
      {R"({"unlockWay": "Cash", "cost": -1})", "cost"},
      {R"({"unlockWay": "Cash"})", "cost"},
      {R"({"unlockWay": "Rv", "neededRvCountToUnlockDefault": 0})", "neededRvCountToUnlockDefault"},
      {R"({"unlockWay": "IAP", "bundleType": "FooBundle"})", "bundleType"},
      {R"({"unlockWay": )", "Character/1.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Write("Unlockables/Character/1.json", c.json);
    // Opened after the file is written and closed at the end of each pass, so nothing loaded from
    // an earlier faulty file is used again.
    engine::testing::World world{engine::testing::WorldOptions{.contentDir = root}};
    try {
      UnlockableObjectBase::Load(UnlockableType::Character, 1);
      // Reached only when Load did not throw, which would otherwise pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("Unlockables/Character/1.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
    }
  }
}

}  // namespace
