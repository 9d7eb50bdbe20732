/*
 * Compares a stored date with the UTC clock to decide whether the weekly gift opens. The first
 * Start in a run does the check, and every path that finds the date missing, unreadable or due
 * writes a new one.
 */
#include "game/results/WeeklyGifter.h"

#include <chrono>

#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/WallClock.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"

void WeeklyGifter::Start() {
  // The flag is shared by the whole class, so a second instance or a reloaded scene doesn't check
  // again in the same run.
  if (didCheckForGift) return;
  didCheckForGift = true;
  using namespace std::chrono_literals;
  const auto now = engine::WallClock::UtcNow();
  const std::string next = engine::Invariant::FormatDate(now + 24h * 7);
  const std::string stored = engine::PlayerPrefs::GetString(kNextGiftDateKey, "");
  if (stored.empty()) {
    engine::PlayerPrefs::SetString(kNextGiftDateKey, next);
    return;
  }
  const auto date = engine::Invariant::ParseDate(stored);
  if (!date) {
    engine::Log::Warning(std::string("WeeklyGifter: \"") + kNextGiftDateKey + "\" holds no date; the week starts over");
    engine::PlayerPrefs::SetString(kNextGiftDateKey, next);
    return;
  }
  // Whole days until the date below 0: it lies a day or more in the past.
  if (*date - now > -24h) return;
  // The new date counts from now, not from the old date, so several missed weeks bring one gift.
  engine::PlayerPrefs::SetString(kNextGiftDateKey, next);
  if (auto* ui = ::UIManager::instance.get()) ui->WeeklyGiftToggle(true);
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlaySkinProgressFullSound();
}
