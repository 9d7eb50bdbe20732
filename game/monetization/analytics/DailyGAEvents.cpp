/*
 * Runs a repeating report timer whose deadline and last reported totals live in the preferences.
 * Start restores the deadline, CheckTick compares it with UTC time at start and on each Update,
 * and DayUpdate sends the report, raises the day number and saves the next deadline. Amounts are
 * differences between the current save and the totals stored at an earlier report.
 */
#include "game/monetization/analytics/DailyGAEvents.h"

#include <chrono>

#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "game/core/MoneyManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"
#include "game/monetization/analytics/GAEventHandler.h"

using engine::PlayerPrefs;
using Kvh::Save::SaveSystem;

namespace {
constexpr auto kDayLength = std::chrono::minutes(10);

// a - b for saved values of any size; a damaged store must not overflow.
int Diff(int a, int b) {
  // Widened before the negation, since negating the smallest int would overflow.
  return Kvh::Save::SavedRange::Add(a, -static_cast<long long>(b), Kvh::Save::SavedRange::kAny);
}
int Stored(const char* key, int def) {
  return engine::PlayerPrefs::GetCheckedInt(key, def, Kvh::Save::SavedRange::kAny);
}
}  // namespace

void DailyGAEvents::Start() {
  if (PlayerPrefs::GetInt(kFirstInitKey, 0) == 0) {
    PlayerPrefs::SetInt(kFirstInitKey, 1);
    // Writes the deadline that is read just below, so the very first start finds a date.
    DayUpdate();
  }
  const std::string stored = PlayerPrefs::GetCheckedString(kTargetDateKey);
  if (auto t = engine::Invariant::ParseDate(stored)) {
    targetDate = *t;
  } else {
    // A damaged tick is taken as due: the day report runs now and rewrites it.
    engine::Log::Warning(std::string("Preferences: '") + kTargetDateKey + "' holds no valid date ('" + stored +
                         "'); the analytics day starts again now");
    targetDate = engine::WallClock::UtcNow();
  }
  CheckTick();
}

void DailyGAEvents::Update() {
  CheckTick();
#ifndef NDEBUG
  // Developer aid: fast-forward the analytics day.
  if (engine::Input::GetKeyDown(engine::KeyCode::H)) targetDate -= std::chrono::hours(1);
#endif
}

void DailyGAEvents::CheckTick() {
  // A deadline already past gives a negative difference and is due too.
  if (targetDate - engine::WallClock::UtcNow() < std::chrono::seconds(1)) DayUpdate();
}

void DailyGAEvents::DayUpdate() {
  SendDailyEvents();
  SaveSystem::SetPlayerDaySession(Kvh::Save::SavedRange::Add(SaveSystem::PlayerDaySession(), 1, Kvh::Save::SavedRange::kCount));
  // Counted from now and not from the old deadline, so a long absence yields one report, not one
  // per missed period.
  targetDate = engine::WallClock::UtcNow() + kDayLength;
  PlayerPrefs::SetString(kTargetDateKey, engine::Invariant::FormatDate(targetDate));
}

void DailyGAEvents::SendDailyEvents() {
  const int d = SaveSystem::PlayerDaySession();
  const int lvl = SaveSystem::Level();
  // With no stored level the default is the current one and n is 0; stored 5 and current 7 give 2.
  const int n = Diff(lvl, Stored(kLastLevelKey, lvl));
  if (d > 0) {
    PlayerPrefs::SetInt(kLastLevelKey, lvl);
    GAEventHandler::CompletedLvlDaily(d, n);
    GAEventHandler::BalanceStartDay(d, MoneyManager::GetCash(), lvl);
    const int spent = SaveSystem::TotalCoinSpent();
    const int earned = SaveSystem::TotalCoinEarn();
    // Nothing stored counts as 0, so a first report carries the whole total so far.
    const int s = Diff(spent, Stored(kSpendKey, 0));
    const int e = Diff(earned, Stored(kEarnKey, 0));
    PlayerPrefs::SetInt(kSpendKey, spent);
    PlayerPrefs::SetInt(kEarnKey, earned);
    // The last argument is the number of levels completed since the last report.
    GAEventHandler::DailySpend(d, s, n);
    GAEventHandler::DailyEarn(d, e, n);
  }
  // With fewer than two new levels a castle count already stored stays, so castles finished
  // meanwhile show up in a later difference.
  if (n > 1) {
    const int c = SaveSystem::TotalCompletedCastle();
    GAEventHandler::CompletedCastleDaily(d, Diff(c, Stored(kLastCastleKey, c)));
    PlayerPrefs::SetInt(kLastCastleKey, c);
  }
}
