/*
 * Takes the skin progress screen from stored player state to its exits: the claim, the no-thanks
 * and the pass that leads on by itself. The progress and index keys are written before the level
 * is loaded and the screen opened, so the visit finds them, and they are read back afterwards.
 * Loops over cases begin with Fresh, which empties the stored data, so the setup of a case has to
 * follow it. Time moves only when the world is stepped, and scene loads are counted to show that
 * an exit is taken once.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "game/ui/TicketWallet.h"
#include "game/ui/UISkinProgress.h"
#include "game/ui/UnlockableObjectBase.h"
#include "tests/game/ui/StartScreenFixture.h"

namespace {

using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableType;
using Kvh::Unlockables::UnlockStatus;

// The level scene's skin progress screen, opened as the end screen opens it.
struct SkinProgressTest : start_test::LevelSceneTest {
  // Writes the status strings straight into the prefs under the unlockables' own keys, so a
  // character counts as owned without a purchase or a claim.
  void Own(const std::vector<int>& characters) {
    for (int i : characters) engine::PlayerPrefs::SetString(UnlockableObjectBase::SaveName(UnlockableType::Character, std::to_string(i)), "Unlocked");
  }
  static void Stored(int progress, int index) {
    engine::PlayerPrefs::SetInt(UISkinProgress::kProgressKey, progress);
    engine::PlayerPrefs::SetInt(UISkinProgress::kIndexKey, index);
  }
  static int Progress() { return engine::PlayerPrefs::GetInt(UISkinProgress::kProgressKey, 0); }
  // The default of -1 keeps "no index stored" apart from character 0.
  static int Index() { return engine::PlayerPrefs::GetInt(UISkinProgress::kIndexKey, -1); }
  UISkinProgress* Open() {
    Ui().EndToSkinUnlockCanvas();
    return engine::FindObjectOfType<UISkinProgress>(true);
  }
};

// The text in shown is read right after opening, before the world steps, so it is the progress
// before this visit's step: stored 80 still shows "80%" while the key already holds 100.
struct VisitCase {
  const char* what;
  int storedProgress, storedIndex;
  std::vector<int> owned;  // characters besides 0
  int progressAfter, indexAfter;
  bool offers;  // stays up with the claim; else leads on at once
  std::string shown;
};

TEST_F(SkinProgressTest, VisitAddsOneStepTowardTheNextLockedCharacter) {
  // A step is 20. Below 100 the stored index is the character being worked on; from 100 up it has
  // moved one past the offered one, so 80 with index 3 becomes 100 with index 4 while character 3
  // is offered. A target that is already owned restarts the count: 40 toward 2, with 1 and 2
  // owned, falls to 0, steps to 20 and moves to 3.
  const std::vector<VisitCase> cases = {
      {"new player", 0, -1, {}, 20, 1, false, "0%"},
      {"one step short", 80, 3, {}, 100, 4, true, "80%"},
      {"target bought in the shop", 40, 2, {1, 2}, 20, 3, false, "0%"},
      {"left on the offer", 100, 5, {}, 120, 6, true, "100%"},
      {"left on the offer, next owned", 100, 2, {2}, 20, 1, false, "0%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Own(c.owned);
    Stored(c.storedProgress, c.storedIndex);
    Load(4);
    UISkinProgress* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Progress(), c.progressAfter);
    EXPECT_EQ(Index(), c.indexAfter);
    EXPECT_EQ(screen->Offering(), c.offers);
    EXPECT_EQ(screen->progressText->text(), c.shown);
    // Taken after Open because Load has already raised the counter.
    const int loadsBefore = sceneLoads;
    world.Step(3);
    EXPECT_EQ(sceneLoads - loadsBefore, c.offers ? 0 : 1);
    // The offer waits for the player; a pass leaves nothing asked of the ads.
    EXPECT_EQ(Requests(UISkinProgress::kInterstitial), 0);
  }
}

// No locked character left: the screen leads on and changes no key.
TEST_F(SkinProgressTest, NoLockedCharacterLeftLeadsOnWithoutChangingTheKeys) {
  UnlockableObjectBase::UnlockAll("Unlockables/Character");
  Stored(40, 2);
  Load(4);
  Open();
  const int loadsBefore = sceneLoads;
  world.Step(3);
  EXPECT_EQ(sceneLoads - loadsBefore, 1);
  EXPECT_EQ(Progress(), 40);
  EXPECT_EQ(Index(), 2);
}

// Stored progress 80: the count reaches 100 % in 1.05 s; the stars follow
// the 2 s fill.
TEST_F(SkinProgressTest, FullStepCountsToOneHundredAndShowsTheStarsAfterTheFill) {
  Stored(80, 3);
  Load(4);
  UISkinProgress* screen = Open();
  ASSERT_NE(screen, nullptr);
  // The checks fall at 0.5 s, 1.15 s and 2.15 s: before the count ends, after it but still inside
  // the fill, and after the fill.
  world.StepSeconds(0.5f);
  EXPECT_NE(screen->progressText->text(), "100%");
  world.StepSeconds(0.65f);
  EXPECT_EQ(screen->progressText->text(), "100%");
  EXPECT_FALSE(screen->starsObject->activeSelf());
  world.StepSeconds(1.f);
  EXPECT_TRUE(screen->starsObject->activeSelf());
}

struct ClaimCase {
  const char* what;
  int ticketMode, tickets;
  bool watchVideo;
};

// The claim grants the full target once, by ticket or by video, and leads
// on 2 s later; a second press pays nothing more.
TEST_F(SkinProgressTest, ClaimGrantsTheCharacterOnceAndLoadsTheNextLevel) {
  const ClaimCase cases[] = {{"ticket", 5, 2, false}, {"video", 0, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    std::vector<MorvestaFramework::Monetization::Ads::Rewarded::RewardedData> videos;
    // Subscribed after Fresh, since the restart drops earlier listeners. The handler refers to
    // this pass's vector, so it must not be called once the pass is over.
    MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel::OnRequest.Add(
        [&](MorvestaFramework::Monetization::Ads::Rewarded::RewardedData d) { videos.push_back(std::move(d)); });
    Kvh::Save::SaveSystem::SetIsDebug(true);
    Kvh::Save::SaveSystem::SetABOverride(true);
    Kvh::Save::SaveSystem::SetTicketAb(c.ticketMode);
    engine::PlayerPrefs::SetInt(TicketWallet::kTicketCountKey, c.tickets);
    Stored(80, 3);
    Load(4);
    UISkinProgress* screen = Open();
    ASSERT_TRUE(screen && screen->Offering());
    screen->claim->Click();
    screen->claim->Click();
    if (c.watchVideo) {
      ASSERT_FALSE(videos.empty());
      EXPECT_EQ(videos.front().RewardedPlacementName, "Unlock_Gift");
      // Ends every video asked for, so a second request from the double press would also have to
      // leave the grant at one.
      for (auto& v : videos) v.OnRvEndSuccessfully();
    }
    EXPECT_EQ(UnlockableObjectBase::GetSelectedIndex(UnlockableType::Character), 3);
    EXPECT_EQ(UnlockableObjectBase::StatusOf(UnlockableType::Character, 3), UnlockStatus::Selected);
    // With two tickets a press that paid twice would leave 0 instead of 1; the video case starts
    // and stays at 0.
    EXPECT_EQ(TicketWallet::Count(), c.tickets > 0 ? c.tickets - 1 : 0);
    EXPECT_EQ(Index(), 4);
    EXPECT_EQ(Progress(), 0);
    EXPECT_FALSE(screen->noThanks->gameObject()->activeSelf());
    int loads = 0;
    engine::SceneManager::sceneLoaded.Add([&](engine::Scene, engine::LoadSceneMode) { ++loads; });
    // The checks at 1.5 s and 2.5 s bracket the 2 s delay before the load.
    world.StepSeconds(1.5f);
    EXPECT_EQ(loads, 0);
    world.StepSeconds(1.f);
    EXPECT_EQ(loads, 1);
  }
}

struct DeclineCase {
  const char* what;
  int savedLevel, fireGroup;
  int requests;
};

// A double no-thanks on a full target: one decline, one scene load.
TEST_F(SkinProgressTest, DoubleNoThanksLoadsTheNextSceneOnce) {
  // Saved level 2 is the case without an ad request, so there the load has to come from the press
  // itself.
  const DeclineCase cases[] = {{"with the ad", 5, 0, 1}, {"third level", 2, 0, 0}, {"fire group 3", 5, 3, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    SetFireGroup(c.fireGroup);
    Stored(80, 3);
    Load(c.savedLevel);
    UISkinProgress* screen = Open();
    ASSERT_TRUE(screen && screen->Offering());
    int loads = 0;
    engine::SceneManager::sceneLoaded.Add([&](engine::Scene, engine::LoadSceneMode) { ++loads; });
    screen->noThanks->Click();
    screen->noThanks->Click();
    EXPECT_EQ(Requests(UISkinProgress::kInterstitial), c.requests);
    // CloseAds does not clear the kept requests, so the second call runs the same continuation
    // again. The load count must stay at one even then.
    CloseAds();
    CloseAds();
    world.StepSeconds(0.5f);
    EXPECT_EQ(loads, 1);
    // Declined: the character stays locked and the progress starts over.
    EXPECT_EQ(UnlockableObjectBase::StatusOf(UnlockableType::Character, 3), UnlockStatus::Locked);
    EXPECT_EQ(Progress(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(UISkinProgress::kLastUnclaimedKey, 0), 4);
  }
}

}  // namespace
