// Purchases on the booted game: what each store answer grants, restore, and
// a purchase the store charged for surviving a kill before it was granted.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/PlayerPrefs.h"
#include "game/core/MoneyManager.h"
#include "game/core/UnlockNewCharacterSave.h"
#include "game/monetization/framework/NoAdsChecker.h"
#include "game/monetization/purchases/IAPEventChannel.h"
#include "game/monetization/purchases/IAPInitializer.h"
#include "game/monetization/purchases/RestorePurchasesEventChannel.h"
#include "game/ui/TicketWallet.h"
#include "game/ui/UnlockableObjectBase.h"
#include "platform/LocalPublisher.h"
#include "tests/game/monetization/MonetizationFixture.h"

namespace {

namespace IAP = MorvestaFramework::Monetization::In_App_Purchases::IAP;
using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableType;
using Kvh::Unlockables::UnlockStatus;
using MorvestaFramework::Monetization::Common::NoAdsChecker;
using platform::Journal;
using platform::PurchaseOutcome;

constexpr const char* kNoAds = "com.fennoclide.noads";
constexpr const char* kMagician = "com.fennoclide.magicianbundle";
constexpr const char* kCoinPack = "com.fennoclide.coinpack";
constexpr int kMagicianCharacter = 9;

// A snapshot of what a purchase can change. The defaulted comparison covers all four fields, so a
// test also notices a balance that should have stayed the same.
struct Balances {
  int cash, tickets, characters;
  bool noAds;
  bool operator==(const Balances&) const = default;
};
// Lets gtest print the amounts when a comparison fails, instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const Balances& b) {
  return o << "{cash " << b.cash << ", tickets " << b.tickets << ", characters " << b.characters << ", noAds "
           << b.noAds << "}";
}

Balances Now() {
  // The values are matched to the fields by position, so this order must follow the declaration of
  // Balances.
  return {MoneyManager::GetCash(), TicketWallet::Count(), Achievement::Saves::UnlockNewCharacterSave::GetValue(),
          NoAdsChecker::isNoAds};
}

int BoughtEvents(const std::string& name) {
  return static_cast<int>(Journal::FindAll("publisher", "design-event", {{"custom1", "Bought"}, {"custom2", name}}).size());
}

struct PurchasesTest : ::testing::Test {
  monetization_test::Device device;
  std::vector<IAP::IAPEventType> events;

  void SetUp() override {
    ASSERT_TRUE(device.Boot(3));
    Listen();
  }
  // Has to be called again after each restart. The tests that restart first still expect every
  // event once, so an earlier handler does not live on.
  void Listen() {
    IAP::IAPEventChannel::OnIAPEventHappened.Add([this](IAP::IAPEventData d) { events.push_back(d.EventType); });
  }
  static IAP::IAPDataHolderBase& Product(const std::string& id) {
    auto* p = IAP::IAPInitializer::FindProduct(id);
    EXPECT_NE(p, nullptr) << id;
    return *p;
  }
  void Buy(const std::string& id) {
    Product(id).RequestPurchase();
    // The store's answer and the grant arrive in later frames. A test that needs two requests
    // before any answer calls RequestPurchase itself.
    device.world.Step(5);
  }
  void Restore() {
    IAP::RestorePurchasesEventChannel::InvokeRequest();
    device.world.Step(5);
  }
  void Restart() {
    device.Restart();
    events.clear();
    ASSERT_TRUE(device.Boot(3));
    // Receipts left over from the previous run are settled in these frames. Listening starts only
    // afterwards, so their events do not mix with those of the test.
    device.world.Step(5);
    Listen();
  }
};

TEST_F(PurchasesTest, EachStoreAnswerGrantsOnlyOnSuccess) {
  struct Case {
    const char* product;
    PurchaseOutcome outcome;
    int cash, tickets, characters;  // granted
    bool noAds;
  };
  // Pending and Deferred are treated like a refusal: nothing is granted and the game hears Fail.
  const Case cases[] = {
      {kCoinPack, PurchaseOutcome::Success, 5000, 5, 0, false},
      {kMagician, PurchaseOutcome::Success, 2000, 0, 1, true},
      {kNoAds, PurchaseOutcome::Success, 0, 0, 0, true},
      {kCoinPack, PurchaseOutcome::Cancel, 0, 0, 0, false},
      {kMagician, PurchaseOutcome::Fail, 0, 0, 0, false},
      {kNoAds, PurchaseOutcome::Pending, 0, 0, 0, false},
      {kMagician, PurchaseOutcome::Deferred, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.product) + " outcome " + std::to_string(static_cast<int>(c.outcome)));
    Restart();
    // Cleared after the restart and before the purchase, so the counts below belong to this case
    // alone.
    Journal::Clear();
    platform::local::Publisher().SetPurchaseOutcome(c.product, c.outcome);
    const Balances before = Now();
    Buy(c.product);
    const bool ok = c.outcome == PurchaseOutcome::Success;
    // The cases share one data folder, so balances add up and are compared as differences. No-ads
    // cannot be taken back: after the first Magician case it is already true before the next
    // purchase, hence the "or".
    EXPECT_EQ(Now(), (Balances{before.cash + c.cash, before.tickets + c.tickets, before.characters + c.characters,
                               before.noAds || c.noAds}));
    // The click is announced before the store is asked, then exactly one result follows.
    EXPECT_EQ(events, (std::vector{IAP::IAPEventType::Click, ok ? IAP::IAPEventType::Success : IAP::IAPEventType::Fail}));
    EXPECT_EQ(Journal::Count("monetization", "purchase-grant"), ok ? 1 : 0);
    EXPECT_EQ(BoughtEvents(Product(c.product).name), ok ? 1 : 0);
    // The click is reported for every outcome, the purchase only for a successful one.
    EXPECT_NE(Journal::Find("game-analytics", "design", {{"eventId", Product(c.product).gaEventName + ":Click"}}), nullptr);
    EXPECT_EQ(Journal::Find("game-analytics", "design", {{"eventId", Product(c.product).gaEventName + ":Purchase"}}) != nullptr, ok);
    EXPECT_TRUE(platform::Publisher().UnfinishedPurchases().empty()) << "a granted purchase is finished with the store";
  }
}

TEST_F(PurchasesTest, ACoinPackPaysWithoutAnyScreenAndReportsEachElement) {
  Buy(kCoinPack);
  // One purchase is reported under three names: the pack itself, its 5000 coins and its 5 tickets.
  EXPECT_EQ(BoughtEvents("CoinPack"), 1);
  EXPECT_EQ(BoughtEvents("Coin5000"), 1);
  EXPECT_EQ(BoughtEvents("Ticket5"), 1);
  // A consumable is used up: it can be bought again and pays again.
  const int cash = MoneyManager::GetCash();
  Buy(kCoinPack);
  EXPECT_EQ(MoneyManager::GetCash(), cash + 5000);
}

TEST_F(PurchasesTest, ADoublePressPaysOnce) {
  const Balances before = Now();
  // Both requests go out with no frame between them, so the second arrives while the first is
  // still open. It gets its own click and then a Fail, and the pack pays 5000 once.
  Product(kCoinPack).RequestPurchase();
  Product(kCoinPack).RequestPurchase();
  device.world.Step(5);
  EXPECT_EQ(Now(), (Balances{before.cash + 5000, before.tickets + 5, before.characters, before.noAds}));
  EXPECT_EQ(events, (std::vector{IAP::IAPEventType::Click, IAP::IAPEventType::Click, IAP::IAPEventType::Success,
                                 IAP::IAPEventType::Fail}));
}

// A run killed after the grant was stored but before the store heard of it:
// the next start only finishes the receipt.
TEST_F(PurchasesTest, AReceiptAlreadyGrantedIsFinishedWithoutPayingAgain) {
  device.Restart();  // not booted: the game hears nothing of the purchase
  platform::Publisher().BuyProduct(kCoinPack, nullptr);
  device.world.Step(3);
  const auto receipts = platform::Publisher().UnfinishedPurchases();
  ASSERT_EQ(receipts.size(), 1u);
  // Puts the receipt on the list of granted ones, which is the state a run leaves behind when it
  // stored the grant but never told the store.
  engine::PlayerPrefs::SetString(IAP::IAPInitializer::kGrantedReceiptsKey, receipts[0].transactionId);
  const Balances before = Now();
  ASSERT_TRUE(device.Boot(3));
  device.world.Step(5);
  EXPECT_EQ(Now(), before);
  // The receipt was looked at and journaled as not granted, which tells this path from one where
  // the boot ignored it.
  EXPECT_NE(Journal::Find("monetization", "purchase-grant", {{"productId", kCoinPack}, {"granted", false}}), nullptr);
  EXPECT_TRUE(platform::Publisher().UnfinishedPurchases().empty());
  // The id leaves the list once the store has finished the receipt, so the list does not grow with
  // each purchase.
  EXPECT_EQ(engine::PlayerPrefs::GetString(IAP::IAPInitializer::kGrantedReceiptsKey), "");
}

TEST_F(PurchasesTest, ABundleSelectsItsCharacterOnPurchaseAndRestoreKeepsTheSelection) {
  Buy(kMagician);
  EXPECT_EQ(UnlockableObjectBase::StatusOf(UnlockableType::Character, kMagicianCharacter), UnlockStatus::Selected);
  EXPECT_EQ(Product(kMagician).IsVisible(), true) << "a non-consumable stays on offer";

  // The player picks another character, then loses the bundle's item (a
  // cleared shop) and restores.
  UnlockableObjectBase::Load(UnlockableType::Character, 0)->SetUnlockStatusData(UnlockStatus::Selected);
  UnlockableObjectBase::Load(UnlockableType::Character, kMagicianCharacter)->SetUnlockStatusData(UnlockStatus::Locked);
  Restore();
  // Unlocked and not Selected: restore gives the character back but leaves the player's own
  // choice, character 0, in place.
  EXPECT_EQ(UnlockableObjectBase::StatusOf(UnlockableType::Character, kMagicianCharacter), UnlockStatus::Unlocked);
  EXPECT_EQ(UnlockableObjectBase::GetSelectedIndex(UnlockableType::Character), 0);
}

TEST_F(PurchasesTest, RestoreGivesBackOnlyWhatIsKeptAndTwiceGivesNothingMore) {
  // One product that is kept and one that is used up, so the restore has to tell them apart.
  Buy(kMagician);
  Buy(kCoinPack);
  Restart();
  // After a restart the SDK's own answer knows no no-ads; the owned bundle does.
  EXPECT_TRUE(NoAdsChecker::isNoAds);
  const Balances before = Now();
  Restore();
  EXPECT_EQ(Now(), before) << "coins, tickets and counters are paid once, with the purchase";
  EXPECT_NE(Journal::Find("monetization", "purchase-restore", {{"productId", kMagician}}), nullptr);
  EXPECT_EQ(Journal::Find("monetization", "purchase-restore", {{"productId", kCoinPack}}), nullptr)
      << "a consumable is not restored";
  Restore();
  EXPECT_EQ(Now(), before);
  // The journal here covers only the run since the restart, so the two purchases above do not
  // count. Restoring writes its own kind of entry and no grant.
  EXPECT_EQ(Journal::Count("monetization", "purchase-grant"), 0);
}

TEST_F(PurchasesTest, RestoreOnANewDeviceSwitchesAdsOffWithoutPaying) {
  // Marks the products as owned at the store without any purchase in this game, as on a new
  // device. The coin pack is there to show that an owned consumable is passed over.
  platform::local::Publisher().SetOwned(kNoAds, true);
  platform::local::Publisher().SetOwned(kCoinPack, true);
  const Balances before = Now();
  Restore();
  EXPECT_EQ(Now(), (Balances{before.cash, before.tickets, before.characters, true}));
  // One Success for the no-ads product and no Click, because nobody pressed a buy button.
  EXPECT_EQ(events, std::vector{IAP::IAPEventType::Success});
}

// The store has charged and kept its receipt; the process dies at `where`
// before the grant reached the disk. Every later start grants it exactly once.
TEST_F(PurchasesTest, AChargedPurchaseSurvivesAKillBeforeItsGrant) {
  for (const char* where : {"store answer", "grant"}) {
    SCOPED_TRACE(where);
    Restart();
    const Balances before = Now();
    device.world.Step();  // nothing of this run waits to be written
    // The child gets a copy of the game's memory but writes to the same data folder. Whatever the
    // parent finds after its restart can therefore only have come from the disk.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (std::string(where) == "store answer") {
        // Talks to the store directly, so the process dies inside the store's answer, before the
        // game's own purchase code has seen it.
        platform::Publisher().BuyProduct(kCoinPack, [](const std::string&, bool, const std::string&) {
          ::kill(::getpid(), SIGKILL);
        });
      } else {
        // Goes through the game's normal path and dies when the success is announced.
        IAP::IAPEventChannel::OnIAPEventHappened.Add([](IAP::IAPEventData d) {
          if (d.EventType == IAP::IAPEventType::Success) ::kill(::getpid(), SIGKILL);
        });
        Product(kCoinPack).RequestPurchase();
      }
      device.world.Step(10);
      // Leaves without running destructors or the rest of the test program in the child. The
      // normal exit also makes the WIFSIGNALED check in the parent fail if the kill never came.
      _exit(0);  // not reached when the kill works
    }
    int status = 0;
    // Waiting also makes sure the child no longer writes to the data folder when the parent
    // restarts on it.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    Restart();
    EXPECT_EQ(Now(), (Balances{before.cash + 5000, before.tickets + 5, before.characters, before.noAds}));
    EXPECT_NE(Journal::Find("monetization", "purchase-grant", {{"productId", kCoinPack}, {"granted", true}}), nullptr);
    // A second start must find the receipt settled: the balance stays at 5000 coins and 5 tickets
    // above the old one and does not rise to 10000 and 10.
    Restart();
    EXPECT_EQ(Now(), (Balances{before.cash + 5000, before.tickets + 5, before.characters, before.noAds}));
  }
}

}  // namespace
