/*
 * Runs one visit to the chest room. ChestOpened spends a key and a chest and stores the reward at
 * once. When the keys run out, KeysFinished shows the next controls, reports the sum and starts
 * FlyCoins, which only moves the counter. From there ShowExtraKeyAdd can lead through the ticket
 * or video control to AddExtraKeys and more chests, or NextState asks for an interstitial and ends
 * in Leave. The flags leaving_ and left_ order the exit: the first stops further play, the second
 * lets Leave act once.
 */
#include "game/results/ChestManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/KvhVib.h"
#include "game/core/MoneyManager.h"
#include "game/core/RewardAnimationCallEventChannel.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/monetization/framework/InterstitialRequestEventChannel.h"
#include "game/monetization/framework/InterstitialShower.h"
#include "game/ui/RewardSpawner.h"
#include "game/ui/TicketAwareControl.h"
#include "game/ui/UnlockableObjectBase.h"

using Kvh::Save::SavedRange;
using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableType;
using MorvestaFramework::Monetization::Ads::Interstitials::InterstitialData;
using MorvestaFramework::Monetization::Ads::Interstitials::InterstitialRequestEventChannel;
using MorvestaFramework::Monetization::Ads::Interstitials::InterstitialShower;

namespace {

constexpr const char* kLeaveInterstitial = "KeyChest";

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

// Each lower bound belongs to the higher step: level 9 gives 1, level 10 gives 2 and level 160
// gives 32.
int Tier(int level) {
  if (level < 10) return 1;
  if (level < 20) return 2;
  if (level < 40) return 4;
  if (level < 80) return 8;
  if (level < 160) return 16;
  return 32;
}

void StoreKeys(int keys) { engine::PlayerPrefs::SetInt(ChestManager::kKeyCountKey, std::max(0, keys)); }

}  // namespace

ChestManager::ChestManager() = default;
ChestManager::~ChestManager() = default;

// The middle factor is a whole-number division, at least 1 and at most 50 / 8 = 6. With base 10,
// level 12 gives 10 * 1 * 2 = 20 and level 45 gives 10 * 5 * 8 = 400. Past level 50 only Tier
// still grows, up to level 160.
float ChestManager::CoinAmount(int base, int level) {
  const int l = std::max(0, level);
  return static_cast<float>(base) * static_cast<float>(std::max(1, std::min(l, 50) / 8)) *
         static_cast<float>(Tier(l));
}

void ChestManager::Awake() {
  // The callback holds a plain this, so OnDestroy has to unsubscribe the control before the room
  // is gone.
  extraKeys_ = std::make_unique<TicketAwareControl>(OnTicketClick, "Extra_Keys", [this] { AddExtraKeys(); });
}

void ChestManager::OnEnable() {
  rewards.clear();
  currentKeyCount = maxKeyCount;
  currentChestCount = maxChestCount;
  collectibleQueueIndex = SavedRange::Int(kClaimIndexKey, kDefaultClaimIndex, SavedRange::kAny);
  collectibleObject = UnlockableObjectBase::GetNextUnlockable(UnlockableType::Character);
  collectibleGiven = false;
  leaving_ = false;
  left_ = false;
  paidCoins_ = 0;
  if (coinAmounts.empty()) engine::Log::Error("ChestManager: the chest room has no coin amounts; chests give 0");
  if (cashText) cashText->SetText(std::to_string(MoneyManager::GetCash()));
  OnKeyAmountChanged(currentKeyCount);
}

Reward ChestManager::ChestOpened() {
  Reward reward;
  // A refused call returns an empty reward and spends nothing, so a tap without a key or during
  // the exit has no effect.
  if (currentKeyCount <= 0 || currentChestCount <= 0 || leaving_) return reward;
  --currentKeyCount;
  --currentChestCount;
  // The keys left are the player's until the room is left.
  StoreKeys(currentKeyCount);
  if (currentChestCount <= 0) {
    Show(adButton, false);
    Show(noThanksHolder, false);
  }
  OnKeyAmountChanged(currentKeyCount);
  OnChestOpened();

  // Counts from 1 because the chest is already taken off: with nine chests the first gives 9 - 8 =
  // 1, so a claim index of 3 means the third chest.
  const int opened = maxChestCount - currentChestCount;
  // The character takes the place of the coins. With no next unlockable the same chest falls
  // through to the coin branch.
  if (collectibleQueueIndex == opened && !collectibleGiven && collectibleObject) {
    collectibleGiven = true;
    reward.collectableObject = collectibleObject;
    reward.collectibleIndex = collectibleObject->index;
    UnlockableObjectBase::Grant(UnlockableType::Character, collectibleObject->index);
    // Moves the character one chest later for a following visit and stops at maxChestCount - 1, so
    // with nine chests an index of 8 stays 8. The member keeps its old value during this visit.
    engine::PlayerPrefs::SetInt(kClaimIndexKey, std::min(collectibleQueueIndex + 1, maxChestCount - 1));
  } else if (!coinAmounts.empty()) {
    const int base = coinAmounts[engine::Random::Range(0, static_cast<int>(coinAmounts.size()))];
    reward.coinAmount = CoinAmount(base, Kvh::Save::SaveSystem::Level());
    // Stored now: a room left before the coins fly keeps them.
    const int coins = static_cast<int>(std::floor(reward.coinAmount));
    MoneyManager::AddCash(coins);
    paidCoins_ += coins;
  }
  rewards.push_back(reward);
  // Must follow the push_back, since KeysFinished sums and clears the list and would otherwise
  // miss this last reward.
  if (currentKeyCount <= 0) KeysFinished();
  return reward;
}

void ChestManager::KeysFinished() {
  if (currentChestCount <= 0) {
    Show(continueButton, true);
  } else {
    Show(adButton, true);
    Show(noThanksHolder, true);
  }
  int total = 0;
  // Rounds down per chest, as ChestOpened did when paying, so the reported total matches the
  // stored coins.
  for (const Reward& r : rewards) total += static_cast<int>(std::floor(r.coinAmount));
  rewards.clear();
  AllDesignEvent::Earn("Chest", total);
  OnKeysFinished();
  StartRoutine(FlyCoins(total));
}

engine::Routine ChestManager::FlyCoins(int total) {
  co_await engine::Wait(kPayoutDelaySeconds);
  // The coins are stored already; the counter climbs to the balance.
  const int target = MoneyManager::GetCash();
  // Shared between copies of the callback and kept on the heap, because the images may still be
  // arriving after this routine has ended.
  auto shown = std::make_shared<int>(target - total);
  const int perImage = Kvh::UI::RewardSpawner::CoinCount > 0 ? Kvh::UI::RewardSpawner::CoinCount : 1;
  // Rounded up, so the climb may overshoot: 100 coins over 30 images give steps of 4 and a sum of
  // 120. The last callback corrects this by writing the real balance.
  const int step = (total + perImage - 1) / perImage;
  engine::Ref<engine::Text> text = cashText;
  Kvh::EventChannels::RewardAnimationCallEventChannel::RequestReward(
      Kvh::UI::RewardType::Coin, coinTarget.get(),
      [text, shown, step] {
        *shown += step;
        if (text) text->SetText(std::to_string(*shown));
      },
      [text] {
        if (text) text->SetText(std::to_string(MoneyManager::GetCash()));
      });
}

void ChestManager::ShowExtraKeyAdd() {
  if (leaving_ || currentChestCount <= 0 || currentKeyCount > 0 || !extraKeys_) return;
  extraKeys_->Press();
}

void ChestManager::AddExtraKeys() {
  // A video or ticket answered after the exit began must not store keys again.
  if (leaving_) return;
  currentKeyCount += maxKeyCount;
  StoreKeys(currentKeyCount);
  OnKeyAmountChanged(currentKeyCount);
  AllDesignEvent::Collect("ExtraKeys", maxKeyCount);
}

void ChestManager::NextState() {
  if (leaving_) return;
  // Set before the request, so a second press cannot ask for another interstitial.
  leaving_ = true;
  if (extraKeys_) extraKeys_->Unsub();
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
  InterstitialData data;
  data.interstitialName = kLeaveInterstitial;
  engine::Ref<ChestManager> self(this);
  data.InterstitialCallbackData.OnInterstitialClose = [self] {
    if (self) self->Leave();
  };
  // Leaving waits for the close callback only if the request has a listener and its placement is
  // not dropped; otherwise the room would never be left.
  const bool callsBack =
      !InterstitialShower::IsDroppedByFireGroup(kLeaveInterstitial) && InterstitialRequestEventChannel::OnRequest.HasSubscribers();
  InterstitialRequestEventChannel::InvokeEvent(data);
  if (!callsBack) Leave();
}

void ChestManager::Leave() {
  if (left_) return;
  left_ = true;
  StoreKeys(0);
  Kvh::Core::GameManager::LoadNextScene();
  if (auto* ui = ::UIManager::instance.get()) ui->ChestToLoadingCanvas();
}

void ChestManager::OnDestroy() {
  if (extraKeys_) extraKeys_->Unsub();
}
