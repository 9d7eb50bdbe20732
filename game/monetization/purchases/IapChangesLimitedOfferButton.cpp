/*
 * Runs a timed offer that shows one bundle at a time and keeps its state in the preferences. Start
 * restores the deadline and stage, picks a bundle and may open the panel; Update then draws the
 * countdown and calls SetTimer when less than a second is left. ButtonClick opens the panel and
 * listens for a purchase until ClosePanel. Both SetTimer and such a purchase raise the stage,
 * which is the offset into the order list, and call DayOn to pick again. Buying the whole bundle
 * hides the button, and later starts keep it hidden.
 */
#include "game/monetization/purchases/IapChangesLimitedOfferButton.h"

#include <cmath>

#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "game/core/SaveSystem.h"
#include "game/core/TimerHackEvent.h"
#include "game/core/KvhVib.h"
#include "game/core/SoundManager.h"
#include "game/monetization/framework/NoAdsChecker.h"
#include "game/monetization/purchases/IAPEventChannel.h"

namespace {
using engine::PlayerPrefs;
using MorvestaFramework::Monetization::Common::NoAdsChecker;
using MorvestaFramework::Monetization::In_App_Purchases::IAP::IAPEventChannel;
using MorvestaFramework::Monetization::In_App_Purchases::IAP::IAPEventType;

// The stage and the last index feed the list arithmetic in CheckAvailableBundle, so a negative
// stored value must not get through.
constexpr PlayerPrefs::IntRange kNonNegative{0, INT_MAX, PlayerPrefs::Outside::Default, PlayerPrefs::Outside::Nearest};
constexpr const char* kWholeBundleTitle = "WholeBundle";

// The button's vibration and sound.
void Feedback() {
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (auto* sound = Kvh::Core::SoundManager::instance.get()) sound->PlayButtonPressSound();
}

// The null test lets a handler read the product's title as soon as this has returned true.
bool IsSuccess(const IapChangesLimitedOfferButton::EventData& d) {
  return d.EventType == IAPEventType::Success && d.IAPDataHolderBase;
}
}  // namespace

void IapChangesLimitedOfferButton::Start() {
  const int firstInit = PlayerPrefs::GetInt(kFirstInitKey, 0);
  isWholePurchased = PlayerPrefs::GetInt(kWholePurchasedKey, 0) == 1;
  // Leaves before a handler is added or started_ is set, so Update stays idle from then on.
  if (isWholePurchased) {
    ShowButton(false);
    return;
  }
  IAPEventChannel::OnIAPEventHappened.Add(this, &IapChangesLimitedOfferButton::WholeIAPPurchased);
  timerStage = PlayerPrefs::GetCheckedInt(kTimerStageKey, 0, kNonNegative);
  isPayer = NoAdsChecker::isNoAds;
  if (!isPayer) IAPEventChannel::OnIAPEventHappened.Add(this, &IapChangesLimitedOfferButton::FirsPurchace);
  // Has to come before the deadline is read further down; otherwise a first start would find no
  // date and take the warning path.
  if (firstInit == 0) {
    PlayerPrefs::SetInt(kFirstInitKey, 1);
    PlayerPrefs::SetString(kTimerKey, engine::Invariant::FormatDate(engine::WallClock::UtcNow() + kPeriod));
  }
  dayOff = PlayerPrefs::GetInt(kDayOffKey, 0) == 1;
  if (dayOff)
    ShowButton(false);
  else
    DayOn();
  const std::string stored = PlayerPrefs::GetCheckedString(kTimerKey);
  if (auto t = engine::Invariant::ParseDate(stored)) {
    targetDate = *t;
  } else {
    // A lost deadline starts a fresh period rather than ending the offer.
    engine::Log::Warning(std::string("Preferences: '") + kTimerKey + "' holds no valid date ('" + stored +
                         "'); the limited offer starts a new period");
    targetDate = engine::WallClock::UtcNow() + kPeriod;
    PlayerPrefs::SetString(kTimerKey, engine::Invariant::FormatDate(targetDate));
  }
  activeBundleIndex = CheckAvailableBundle();
  if (activeBundleIndex == -1) ShowButton(false);
  CallLimitedOfferPanel();
  TimerHackEvent::Timer.Add(this, &IapChangesLimitedOfferButton::Hack);
  started_ = true;
}

void IapChangesLimitedOfferButton::Update() {
  if (!started_) return;
  const auto left = targetDate - engine::WallClock::UtcNow();
  if (!dayOff && tmpTimer) {
    auto [format, numbers] = CountdownText(left);
    tmpTimer->SetText(format, {static_cast<double>(numbers.first), static_cast<double>(numbers.second)});
  }
  // The countdown is drawn first: with 0.4 seconds left it shows 0m 0s, and then the new period
  // begins.
  if (left < std::chrono::seconds(1)) SetTimer();
#ifndef NDEBUG
  if (engine::Input::GetKeyDown(engine::KeyCode::D)) Hack(0);
  if (engine::Input::GetKeyDown(engine::KeyCode::H)) Hack(1);
  if (engine::Input::GetKeyDown(engine::KeyCode::M)) Hack(2);
#endif
}

// Examples: 5400 s gives 1h 30m. Exactly 86400 s still counts as hours and gives 24h 0m, while
// 90000 s gives 1d 1h, as 90000 / 86400 is 1 and 25 % 24 is 1.
std::pair<std::string, std::pair<int, int>> IapChangesLimitedOfferButton::CountdownText(
    engine::WallClock::duration left) {
  const long long s = std::max<long long>(0, std::chrono::duration_cast<std::chrono::seconds>(left).count());
  const double totalHours = s / 3600.0;
  if (totalHours < 1) return {"{0}m {1}s", {static_cast<int>(s / 60), static_cast<int>(s % 60)}};
  if (totalHours <= 24) return {"{0}h {1}m", {static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60)}};
  return {"{0}d {1}h", {static_cast<int>(s / 86400), static_cast<int>(s / 3600 % 24)}};
}

// Returns an index into the product list, or -1 when there is nothing to offer. It also refreshes
// timerStage and isPayer from the preferences and stores the position where the search stopped, so
// a call is more than a query.
int IapChangesLimitedOfferButton::CheckAvailableBundle() {
  if (PlayerPrefs::GetInt(kWholePurchasedKey, 0) == 1) return -1;
  timerStage = PlayerPrefs::GetCheckedInt(kTimerStageKey, 0, kNonNegative);
  isPayer = PlayerPrefs::GetInt(NoAdsChecker::kNoAdsWithoutSsKey, 0) == 1;
  const auto& order = isPayer ? skinUnlockOrder_Payer : skinUnlockOrder_nonPayer;
  // An empty list offers nothing.
  if (order.empty()) return -1;
  const int products = static_cast<int>(IAPDataHolderBase.size());
  // Example with three products, order {2, 0, 1}, stage 1 and k = 0: order[1] is product 0. If
  // that one is hidden, k becomes 1, order[2] is product 1, and 1 is both stored as the last index
  // and returned.
  for (int k = PlayerPrefs::GetCheckedInt(kLastIndexKey, 0, kNonNegative); k < products; ++k) {
    // The sum is made in long long because two large stored values could overflow an int; the
    // modulo then wraps it into the list.
    const int r = order[(static_cast<long long>(k) + timerStage) % static_cast<long long>(order.size())];
    // A list entry past the products is a content slip: skipped.
    if (r < 0 || r >= products || !IAPDataHolderBase[r]) continue;
    // The flag defaults to 1, so a product counts as available until another value is stored for
    // it.
    if (PlayerPrefs::GetInt(IAPDataHolderBase[r]->VisibilityKey(), 1) == 1) {
      PlayerPrefs::SetInt(kLastIndexKey, k);
      return r;
    }
  }
  return -1;
}

void IapChangesLimitedOfferButton::DayOn() {
  activeBundleIndex = CheckAvailableBundle();
  if (activeBundleIndex == -1) {
    ShowButton(false);
    return;
  }
  isPayer = NoAdsChecker::isNoAds;
  // A bundle without a matching sprite leaves the image as it was, and the button is still shown.
  if (buttonImage && activeBundleIndex < static_cast<int>(bundleSprites.size()))
    buttonImage->sprite = bundleSprites[activeBundleIndex];
  ShowButton(true);
}

void IapChangesLimitedOfferButton::SetTimer() {
  PlayerPrefs::SetInt(kDayOffKey, PlayerPrefs::GetInt(kDayOffKey, 0) == 0 ? 1 : 0);
  // Counted from now and not from the old deadline: however long the game was closed, one call
  // moves the stage by one and a full 48 hours begin.
  const auto deadline = engine::WallClock::UtcNow() + kPeriod;
  // Raised before DayOn, because the pick reads the stage back from the preferences.
  IncreasedLimitedOfferStage();
  DayOn();
  PlayerPrefs::SetString(kTimerKey, engine::Invariant::FormatDate(deadline));
  targetDate = deadline;
}

// Up to level 70 the list decides. Above it each twentieth level matches: 90, 110, 130, since (90
// - 10) % 20 is 0.
bool IapChangesLimitedOfferButton::IsPopUpLevel(int level) const {
  if (level <= 70) return std::find(popLvlIndex.begin(), popLvlIndex.end(), level) != popLvlIndex.end();
  return (level - 10) % 20 == 0;
}

void IapChangesLimitedOfferButton::CallLimitedOfferPanel() {
  const int level = Kvh::Save::SaveSystem::Level();
  if (!IsPopUpLevel(level)) return;
  const std::string key = kPopUpLevelKey + std::to_string(level);
  if (PlayerPrefs::GetInt(key, 0) == 1) return;
  // Marked before the bundle and panel are tested, so a level uses up its one chance even when
  // nothing can be shown.
  PlayerPrefs::SetInt(key, 1);
  if (activeBundleIndex != -1 && IapBundlesPanel) IapBundlesPanel->ActivePopUp(activeBundleIndex);
}

void IapChangesLimitedOfferButton::IncreasedLimitedOfferStage() {
  timerStage = PlayerPrefs::GetCheckedInt(kTimerStageKey, 0, kNonNegative) + 1;
  PlayerPrefs::SetInt(kTimerStageKey, timerStage);
}

// The moved date is stored too, so a restart keeps it; if it is now past, the next Update starts a
// new period.
void IapChangesLimitedOfferButton::MoveDeadline(engine::WallClock::duration earlier) {
  targetDate -= earlier;
  PlayerPrefs::SetString(kTimerKey, engine::Invariant::FormatDate(targetDate));
}

void IapChangesLimitedOfferButton::Hack(int step) {
  if (step == 0) MoveDeadline(std::chrono::hours(24));
  if (step == 1) MoveDeadline(std::chrono::hours(1));
  if (step == 2) MoveDeadline(std::chrono::minutes(1));
}

void IapChangesLimitedOfferButton::ShowButton(bool shown) {
  if (auto* b = button.get()) b->SetActive(shown);
}

void IapChangesLimitedOfferButton::ButtonClick() {
  Feedback();
  isPayer = NoAdsChecker::isNoAds;
  // The flag keeps repeated clicks from adding the handler again before ClosePanel removes it.
  if (!IapEventSub) {
    IAPEventChannel::OnIAPEventHappened.Add(this, &IapChangesLimitedOfferButton::IAPPurchased);
    IapEventSub = true;
  }
  if (activeBundleIndex != -1 && IapBundlesPanel) IapBundlesPanel->ActivePopUp(activeBundleIndex);
}

// IAPPurchased calls this too, so the handler can be removed while its own event is still being
// delivered.
void IapChangesLimitedOfferButton::ClosePanel() {
  Feedback();
  if (IapEventSub) IAPEventChannel::OnIAPEventHappened.Remove(this, &IapChangesLimitedOfferButton::IAPPurchased);
  IapEventSub = false;
}

void IapChangesLimitedOfferButton::IAPPurchased(EventData data) {
  if (!IsSuccess(data)) return;
  if (data.IAPDataHolderBase->title == kWholeBundleTitle) PlayerPrefs::SetInt(kWholePurchasedKey, 1);
  // Tests the stored flag and not the title, so a whole-bundle purchase noted earlier by
  // WholeIAPPurchased ends here as well.
  if (PlayerPrefs::GetInt(kWholePurchasedKey, 0) == 1) {
    ShowButton(false);
    ClosePanel();
    if (IapBundlesPanel) IapBundlesPanel->DeactivePanel();
    return;
  }
  IncreasedLimitedOfferStage();
  DayOn();
  ClosePanel();
  if (IapBundlesPanel) IapBundlesPanel->DeactivePanel();
  if (PlayerPrefs::GetInt(kFirstPurchKey, 0) == 0) {
    PlayerPrefs::SetInt(kFirstPurchKey, 1);
    PlayerPrefs::SetInt(kTimerStageKey, 0);
    timerStage = 0;
  }
}

// Subscribed from Start, whether or not the panel was opened, so a whole bundle bought elsewhere
// also hides the button.
void IapChangesLimitedOfferButton::WholeIAPPurchased(EventData data) {
  if (!IsSuccess(data) || data.IAPDataHolderBase->title != kWholeBundleTitle) return;
  PlayerPrefs::SetInt(kWholePurchasedKey, 1);
  IAPEventChannel::OnIAPEventHappened.Remove(this, &IapChangesLimitedOfferButton::WholeIAPPurchased);
  ShowButton(false);
}

// Works once. The pick reads the payer flag anew, so after a first purchase the offer can move to
// the payer's order list.
void IapChangesLimitedOfferButton::FirsPurchace(EventData data) {
  if (!IsSuccess(data)) return;
  DayOn();
  IAPEventChannel::OnIAPEventHappened.Remove(this, &IapChangesLimitedOfferButton::FirsPurchace);
}

// Some of these handlers may never have been added or may already be gone, so Remove has to accept
// that.
void IapChangesLimitedOfferButton::OnDestroy() {
  IAPEventChannel::OnIAPEventHappened.Remove(this, &IapChangesLimitedOfferButton::WholeIAPPurchased);
  IAPEventChannel::OnIAPEventHappened.Remove(this, &IapChangesLimitedOfferButton::FirsPurchace);
  IAPEventChannel::OnIAPEventHappened.Remove(this, &IapChangesLimitedOfferButton::IAPPurchased);
  TimerHackEvent::Timer.Remove(this, &IapChangesLimitedOfferButton::Hack);
}
