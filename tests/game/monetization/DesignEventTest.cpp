// The publisher's design events: one event per operation, ten text fields.
#include <array>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"
#include "game/core/MoneyManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "platform/Journal.h"
#include "platform/JournalEntry.h"

namespace {

using Kvh::Save::SaveSystem;
using Fields = std::array<std::string, 10>;

// Reads back the newest event only. Slot i holds "custom" plus i + 1, so index 5 is custom6. With
// no event at all every slot is empty; a field absent from an event reads "<missing>", which keeps
// it apart from one sent empty.
Fields LastDesignEvent() {
  Fields f;
  const auto all = platform::Journal::FindAll("publisher", "design-event");
  if (all.empty()) return f;
  for (size_t i = 0; i < f.size(); ++i) f[i] = all.back()->args.value("custom" + std::to_string(i + 1), "<missing>");
  return f;
}

// Brackets keep empty fields visible in a failure message: a click with no name starts
// [Click][][][2].
std::string Show(const Fields& f) {
  std::string s;
  for (const auto& x : f) s += "[" + x + "]";
  return s;
}

struct DesignEventTest : ::testing::Test {
  engine::testing::World world;
  void SetUp() override {
    // A player at saved level 4 with 1234 coins who has spent 300.
    SaveSystem::SetLevel(4);
    MoneyManager::SetCash(1234);
    SaveSystem::SetTotalCoinSpent(300);
    // Cleared last, so nothing the setters above may have journaled counts as an event of the
    // test.
    platform::Journal::Clear();
  }
};

TEST_F(DesignEventTest, EachOperationSendsOneEventWithItsTenFields) {
  struct Case {
    const char* name;
    std::function<void()> trigger;
    // Fields 1 and 2 are the operation and its name. ShowScreen, Click, Change and Bought put
    // their number in field 4; Spend, Earn, Collect, Interstitial and FireRvAb put it in field 3.
    // Then come balance (6), saved level (7) and coins spent (8); 5, 9 and 10 stay empty.
    Fields expected;
  };
  // The rows run in order on one fixture, so they also show that sending leaves the reported
  // context alone: after Spend of 250 the next rows still expect balance 1234 and 300 spent.
  const Case cases[] = {
      {"show screen", [] { AllDesignEvent::ShowScreenEvent("EndLevelWinnings", 1); },
       {"ShowScreen", "EndLevelWinnings", "", "1", "", "1234", "4", "300", "", ""}},
      {"show screen with a count", [] { AllDesignEvent::ShowScreenEvent("PlayerBlockCountOnWin", 17); },
       {"ShowScreen", "PlayerBlockCountOnWin", "", "17", "", "1234", "4", "300", "", ""}},
      {"click", [] { AllDesignEvent::Click("Plus_Ten", 1); },
       {"Click", "Plus_Ten", "", "1", "", "1234", "4", "300", "", ""}},
      {"language change carries the level only", [] { AllDesignEvent::ChangeLanguage("German"); },
       {"Change", "German", "", "1", "", "", "4", "", "", ""}},
      {"bought", [] { AllDesignEvent::Bought("Coin500"); },
       {"Bought", "Coin500", "", "1", "", "1234", "4", "300", "", ""}},
      {"spend puts the amount in the third field", [] { AllDesignEvent::Spend("SkinShop", 250); },
       {"Spend", "SkinShop", "250", "", "", "1234", "4", "300", "", ""}},
      {"earn", [] { AllDesignEvent::Earn("TimerChest", 1500); },
       {"Earn", "TimerChest", "1500", "", "", "1234", "4", "300", "", ""}},
      {"earn of nothing still goes out", [] { AllDesignEvent::Earn("TimerChest", 0); },
       {"Earn", "TimerChest", "0", "", "", "1234", "4", "300", "", ""}},
      {"collect", [] { AllDesignEvent::Collect("Key", 1); },
       {"Collect", "Key", "1", "", "", "1234", "4", "300", "", ""}},
      {"interstitial", [] { AllDesignEvent::InterstitialEvent("MidLvl"); },
       {"Interstitial", "MidLvl", "1", "", "", "1234", "4", "300", "", ""}},
      {"no-touch interstitial without a game manager", [] { AllDesignEvent::InterstitialEvent("NoTouch"); },
       {"Interstitial", "NoTouch", "1", "", "", "1234", "4", "300", "", ""}},
      {"fire-RV test", [] { AllDesignEvent::FireRvAb("Group2"); },
       {"FireRvAb", "Group2", "1", "", "", "1234", "4", "300", "", ""}},
      {"an empty name stays empty", [] { AllDesignEvent::Click("", 2); },
       {"Click", "", "", "2", "", "1234", "4", "300", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The journal grows from row to row, so the count is taken as a difference. An operation that
    // sent two events would fail here even if the last one had the right fields.
    const int before = platform::Journal::Count("publisher", "design-event");
    c.trigger();
    EXPECT_EQ(platform::Journal::Count("publisher", "design-event"), before + 1);
    const Fields got = LastDesignEvent();
    EXPECT_EQ(got, c.expected) << Show(got);
  }
}

TEST_F(DesignEventTest, EarnAddsToTheEarnedTotalAndReportsTheBalanceAsTheCallerLeftIt) {
  // Read first because the test compares differences and does not assume that the earned total
  // starts at zero.
  const int earned = SaveSystem::TotalCoinEarn();
  AllDesignEvent::Earn("EndLevelWinnings", 90);
  EXPECT_EQ(SaveSystem::TotalCoinEarn(), earned + 90);
  // The coins are the caller's to add: the event does not touch the balance.
  EXPECT_EQ(MoneyManager::GetCash(), 1234);
  // Index 5 is the balance: still 1234, not 1324, after earning 90.
  EXPECT_EQ(LastDesignEvent()[5], "1234");

  // An amount of zero is sent like any other but must leave the total at earned + 90.
  AllDesignEvent::Earn("EndLevelWinnings", 0);
  EXPECT_EQ(SaveSystem::TotalCoinEarn(), earned + 90);
  // Other operations leave the earned total alone.
  AllDesignEvent::Spend("BlockShop", 50);
  AllDesignEvent::Collect("Key", 1);
  EXPECT_EQ(SaveSystem::TotalCoinEarn(), earned + 90);
}

TEST_F(DesignEventTest, ContextIsReadAtTheCallNotCached) {
  // This first click gives any cached context the chance to be filled with the SetUp values before
  // they change.
  AllDesignEvent::Click("A", 1);
  MoneyManager::SetCash(10);
  SaveSystem::SetLevel(9);
  // SetTotalCoinSpent adds to the stored total instead of replacing it: 300 from SetUp plus 5
  // gives the 305 expected below. SetCash and SetLevel replace their values.
  SaveSystem::SetTotalCoinSpent(5);
  AllDesignEvent::Click("B", 1);
  const Fields got = LastDesignEvent();
  EXPECT_EQ(got[5], "10");
  EXPECT_EQ(got[6], "9");  // zero-based, not level + 1
  EXPECT_EQ(got[7], "305");
}

// The no-touch name carries the game state the request came in.
TEST(DesignEventStateTest, NoTouchInterstitialNamesTheGameState) {
  // Builds its own world with the game content, since the suffix needs a running game manager;
  // without one the name stays plain "NoTouch", as the table above expects.
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  content::RegisterAll();
  engine::Settings::Set("probe.url", "");
  SaveSystem::SetLevel(3);
  engine::SceneManager::LoadScene(0);
  world.Step();
  // Scene 0 hands over to a later scene. Waiting for an index above 0 with no load pending, and
  // stopping the test if that never comes, keeps the UIManager::instance call below from running
  // before the scene is there.
  ASSERT_TRUE(world.StepUntil(
      [] { return engine::SceneManager::ActiveIndex() > 0 && !engine::SceneManager::LoadPending(); }, 2000));
  world.StepSeconds(1.f);

  AllDesignEvent::InterstitialEvent("NoTouch");
  EXPECT_EQ(LastDesignEvent()[1], "NoTouchMenu");

  ::UIManager::instance->StartToGameCanvas();
  // Moves the game from menu to race, so the same call now yields "NoTouchInGame" instead of
  // "NoTouchMenu".
  Kvh::Core::GameManager::StartGame();
  world.Step();
  AllDesignEvent::InterstitialEvent("NoTouch");
  EXPECT_EQ(LastDesignEvent()[1], "NoTouchInGame");
  // Only the no-touch placement gets the suffix.
  AllDesignEvent::InterstitialEvent("MidLvl");
  EXPECT_EQ(LastDesignEvent()[1], "MidLvl");
}

}  // namespace
