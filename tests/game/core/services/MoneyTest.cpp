/*
 * Checks the cash balance and the coin counter, from the change itself to the listeners told about
 * it. Cash lives in PlayerPrefs under "Cash" with a static mirror in MoneyManager; a change is
 * computed from the store, clamped, written back and then announced. Coins are held by a
 * CoinManager component, whose event a UICoinCounter joins when it starts and turns into label
 * text. Both halves also check that listeners destroyed with their object drop out of the event.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/testing/World.h"
#include "engine/ui/Text.h"
#include "game/core/CoinManager.h"
#include "game/core/MoneyManager.h"
#include "game/ui/UICoinCounter.h"

using engine::PlayerPrefs;

namespace {
// Counts OnMoneyChange raises and the stored balance each one saw.
struct MoneyWatch {
  int raises = 0;
  // Starts at -1, a balance the manager never stores, so a missing raise or a missing key cannot
  // pass for a stored 0.
  int storedAtRaise = -1;
  engine::EventToken token;
  MoneyWatch() {
    // The lambda keeps this, so a watch must stay where it was built and must unsubscribe in its
    // destructor; the event is static and outlives it.
    token = MoneyManager::OnMoneyChange.Add([this] {
      ++raises;
      storedAtRaise = PlayerPrefs::GetInt("Cash", -1);
    });
  }
  ~MoneyWatch() { MoneyManager::OnMoneyChange.Remove(token); }
};
}  // namespace

TEST(MoneyManager, ChangesAreStoredThenAnnouncedOnceWithPurchaseFlooredAtZero) {
  engine::testing::World world;
  MoneyWatch watch;
  EXPECT_EQ(MoneyManager::GetCash(), 500);  // a new player
  EXPECT_EQ(watch.raises, 0);               // reading is silent

  // The steps build on each other, each starting from the balance the last one left: 500 + 100 =
  // 600, then 600 - 700 stops at 0. Reordering the rows changes the expected values.
  struct Step {
    const char* what;
    int (*op)();
    int expected;
  };
  const Step steps[] = {
      {"AddCash(100)", [] { return MoneyManager::AddCash(100); }, 600},
      {"Purchase(700) on 600", [] { MoneyManager::Purchase(700); return MoneyManager::Cash; }, 0},
      {"SetCash(0)", [] { MoneyManager::SetCash(0); return MoneyManager::Cash; }, 0},
      {"AddCash(-30) on 0 stops at 0", [] { return MoneyManager::AddCash(-30); }, 0},
      {"Purchase(5) on 0", [] { MoneyManager::Purchase(5); return MoneyManager::Cash; }, 0},
      {"SetCash(250)", [] { MoneyManager::SetCash(250); return MoneyManager::Cash; }, 250},
      {"Purchase(250) exactly", [] { MoneyManager::Purchase(250); return MoneyManager::Cash; }, 0},
  };
  int raises = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    EXPECT_EQ(s.op(), s.expected);
    // One raise per call is expected even when the balance stays the same, as for SetCash(0) on 0.
    EXPECT_EQ(watch.raises, ++raises);
    EXPECT_EQ(watch.storedAtRaise, s.expected);  // stored before the event
    EXPECT_EQ(MoneyManager::GetCash(), s.expected);
  }
  // A stored 0 is not the default: it survives a restart as 0.
  world.Step();
  world.Restart();
  EXPECT_EQ(MoneyManager::GetCash(), 0);
}

TEST(MoneyManager, WritesStartFromTheStoreNotTheMirrorAndNeverWrapAround) {
  engine::testing::World world;
  MoneyManager::SetCash(100);
  PlayerPrefs::SetInt("Cash", 1000);  // changed elsewhere
  EXPECT_EQ(MoneyManager::Cash, 100);
  // 1000 from the store plus 5 gives 1005; starting from the mirror would give 105 and lose the
  // outside change.
  EXPECT_EQ(MoneyManager::AddCash(5), 1005);

  MoneyManager::SetCash(INT_MAX - 10);
  EXPECT_EQ(MoneyManager::AddCash(1000), INT_MAX);
  MoneyManager::SetCash(10);
  // 10 + INT_MIN is far below zero, so the result is clamped to 0.
  EXPECT_EQ(MoneyManager::AddCash(INT_MIN), 0);  // no balance below 0
  MoneyManager::SetCash(-5);
  EXPECT_EQ(MoneyManager::GetCash(), 0);
  MoneyManager::SetCash(5);
  // The true result is 5 + 2147483648 = 2147483653, six above INT_MAX, so it is clamped instead of
  // wrapping to a negative balance.
  MoneyManager::Purchase(INT_MIN);  // 5 - INT_MIN does not fit an int
  EXPECT_EQ(MoneyManager::GetCash(), INT_MAX);
}

TEST(MoneyManager, ASubscriberDestroyedWithoutUnsubscribingIsNeverCalled) {
  engine::testing::World world;
  struct Label : engine::Behaviour {
    int* calls = nullptr;
    void OnMoneyChange() { ++*calls; }
  };
  int calls = 0;
  auto* obj = engine::GameObject::Create("label");
  auto* label = obj->AddComponent<Label>();
  label->calls = &calls;
  // No token is kept: the event gets the behaviour itself and so can tell that it has been
  // destroyed.
  MoneyManager::OnMoneyChange.Add(label, &Label::OnMoneyChange);
  MoneyManager::AddCash(1);
  EXPECT_EQ(calls, 1);
  engine::Destroy(obj);
  world.Step();
  MoneyManager::AddCash(1);  // the freed label is skipped and dropped
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(MoneyManager::OnMoneyChange.HasSubscribers());
}

TEST(CoinManager, AddCoinRaisesTheTotalThatTheCounterLabelShows) {
  engine::testing::World world;
  auto* managerObj = engine::GameObject::Create("coins");
  auto* manager = managerObj->AddComponent<CoinManager>();
  auto* labelObj = engine::GameObject::Create("counter");
  // The Text sits on the same object as the counter, which writes the total into it.
  auto* text = labelObj->AddComponent<engine::Text>();
  labelObj->AddComponent<UICoinCounter>();
  world.Step();  // the counter subscribes when it starts
  manager->AddCoin(3);
  manager->AddCoin(4);
  EXPECT_EQ(manager->currentCoins, 7);
  EXPECT_EQ(manager->totalCoins, 7);
  EXPECT_EQ(text->text(), "7");

  engine::Destroy(labelObj);
  world.Step();
  manager->AddCoin(1);  // the destroyed counter is gone from the event
  EXPECT_FALSE(manager->OnCoinAdded.HasSubscribers());

  // A counter in a scene without a coin manager stays quiet.
  engine::Destroy(managerObj);
  world.Step();
  auto* lone = engine::GameObject::Create("lone");
  lone->AddComponent<engine::Text>();
  lone->AddComponent<UICoinCounter>();
  world.Step();
  EXPECT_EQ(lone->GetComponent<engine::Text>()->text(), "");
}
