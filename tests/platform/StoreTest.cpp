// The local store: what each purchase outcome charges, the receipts it keeps
// until the game finishes them, and that they outlive a restart.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Settings.h"
#include "engine/testing/World.h"
#include "platform/Journal.h"
#include "platform/JournalEntry.h"
#include "platform/LocalPublisher.h"
#include "platform/Platform.h"

using platform::Journal;
using platform::PurchaseOutcome;

namespace {

// Purchases go through platform::Publisher(), as in the game, while platform::local::Publisher()
// decides how they end. Both helpers fetch the publisher anew on every call, so they also work
// after world.Restart().
struct StoreTest : ::testing::Test {
  engine::testing::World world;

  // Buys `id` and steps until the store answered; the callback's (purchased, reason).
  std::pair<bool, std::string> Buy(const std::string& id) {
    // Starts with a reason no outcome gives, so a store that never answers is not mistaken for a
    // refused purchase.
    std::pair<bool, std::string> got{false, "<no answer>"};
    platform::Publisher().BuyProduct(id, [&](const std::string&, bool ok, const std::string& reason) {
      got = {ok, reason};
    });
    // The callback writes into a local of this function, so the answer has to arrive within these
    // steps, before Buy returns.
    world.Step(3);
    return got;
  }
  // Product ids of the open receipts in the store's order; a product bought twice appears twice.
  static std::vector<std::string> Receipts() {
    std::vector<std::string> out;
    for (const auto& r : platform::Publisher().UnfinishedPurchases()) out.push_back(r.productId);
    return out;
  }
};

TEST_F(StoreTest, EachOutcomeChargesOnlyOnSuccessAndIsJournaledWithItsReason) {
  struct Case {
    PurchaseOutcome outcome;
    bool purchased;
    const char* reason;
  };
  for (const Case& c : {Case{PurchaseOutcome::Success, true, ""}, Case{PurchaseOutcome::Cancel, false, "user cancelled"},
                        Case{PurchaseOutcome::Fail, false, "purchase failed"},
                        Case{PurchaseOutcome::Pending, false, "purchase pending"},
                        Case{PurchaseOutcome::Deferred, false, "purchase deferred"}}) {
    SCOPED_TRACE(c.reason);
    // A product per outcome, such as "com.test.ok" or "com.test.purchase failed", so the ownership
    // check and the journal lookup cannot hit another case's purchase.
    const std::string id = std::string("com.test.") + (c.purchased ? "ok" : c.reason);
    platform::local::Publisher().SetPurchaseOutcome(id, c.outcome);
    EXPECT_EQ(Buy(id), std::make_pair(c.purchased, std::string(c.reason)));
    EXPECT_EQ(platform::Publisher().IsProductOwned(id), c.purchased);
    const auto* entry = Journal::Find("publisher", "purchase-finished", {{"productId", id}});
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->args["reason"], c.reason);
    // A transaction id exists only where something was charged; pending and deferred purchases get
    // none.
    EXPECT_EQ(entry->args.contains("transactionId"), c.purchased);
  }
  EXPECT_EQ(Receipts(), std::vector<std::string>{"com.test.ok"}) << "only the charged purchase waits for the game";
}

TEST_F(StoreTest, PricesFromTheSettingsAreJournaledWithTheBuy) {
  // The blank after the comma must not become part of the second product's id. A product missing
  // from the list is still bought and journaled, with an empty price.
  engine::Settings::Set("platform.publisher.prices", "com.test.a=1.99, com.test.b=4.99");
  Buy("com.test.b");
  Buy("com.test.c");
  EXPECT_NE(Journal::Find("publisher", "buy", {{"productId", "com.test.b"}, {"price", "4.99"}}), nullptr);
  EXPECT_NE(Journal::Find("publisher", "buy", {{"productId", "com.test.c"}, {"price", ""}}), nullptr);
}

TEST_F(StoreTest, ReceiptsOutliveARestartUntilFinishedAndConsumingEndsOwnership) {
  Buy("com.test.pack");
  Buy("com.test.pack");
  Buy("com.test.bundle");
  const auto before = platform::Publisher().UnfinishedPurchases();
  ASSERT_EQ(before.size(), 3u);
  EXPECT_NE(before[0].transactionId, before[1].transactionId) << "two purchases of one product are two receipts";

  world.Restart();
  const auto after = platform::Publisher().UnfinishedPurchases();
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0].transactionId, before[0].transactionId);

  auto& store = platform::Publisher();
  // true consumes the product, false only closes the receipt. Ownership of the pack ends with its
  // last open receipt, so the first call leaves it owned and the second ends it; the bundle is
  // closed with false and stays owned.
  store.FinishTransaction(after[0].transactionId, true);
  EXPECT_TRUE(store.IsProductOwned("com.test.pack")) << "a second receipt of the pack is still open";
  store.FinishTransaction(after[1].transactionId, true);
  store.FinishTransaction(after[2].transactionId, false);
  store.FinishTransaction(after[2].transactionId, false);  // twice: the second is unknown and changes nothing
  EXPECT_FALSE(store.IsProductOwned("com.test.pack"));
  EXPECT_TRUE(store.IsProductOwned("com.test.bundle"));
  EXPECT_NE(Journal::Find("publisher", "finish-transaction", {{"known", false}}), nullptr);

  world.Restart();
  // Closed receipts have to be saved as closed, or the game would grant the same purchases again
  // on its next start.
  EXPECT_TRUE(Receipts().empty());
  EXPECT_TRUE(platform::Publisher().IsProductOwned("com.test.bundle"));
  // A new purchase after the restart gets a receipt of its own.
  Buy("com.test.pack");
  ASSERT_EQ(platform::Publisher().UnfinishedPurchases().size(), 1u);
  // The receipt list was empty before this purchase, so numbering by what is still open would hand
  // out the first id a second time.
  EXPECT_NE(platform::Publisher().UnfinishedPurchases()[0].transactionId, before[0].transactionId);
}

}  // namespace
