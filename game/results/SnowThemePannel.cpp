/*
 * Runs the cards of the theme choice. Each opening rebuilds `unlocked_` from the saved level, the
 * retest variant and the preferences left by paid videos, and the card taps are checked against
 * it. SetSnowTheme leads to StartRace, at once or after a video, while UnlockRv only opens a card.
 * `chosen_` limits an opening to one race, and the pictures are filled in from Update once the
 * loader exists.
 */
#include "game/results/SnowThemePannel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/KvhVib.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"
#include "game/core/SoundManager.h"
#include "game/localization/RollingAssetLoader.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"

using Kvh::Save::SavedRange;
using Kvh::Save::SaveSystem;

namespace {
template <class T>
T* At(const std::vector<engine::Ref<T>>& v, int i) {
  // An index past the end of a shorter list, or a negative one, yields null, so callers skip that
  // piece of the card instead of failing.
  return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)].get() : nullptr;
}
}  // namespace

void SnowThemePannel::OnEnable() {
  chosen_ = false;
  Refresh();
}

void SnowThemePannel::Refresh() {
  const int count = ThemeCount();
  for (int i = 0; i < count; ++i)
    if (auto* t = At(texts, i)) t->SetText(cta[static_cast<size_t>(i)]);
  ShowPictures();
  lastLvlIndex = SaveSystem::Level();
  const bool videoChoices = SaveSystem::SnowRetest() == 4;
  // One theme opens per five saved levels: level 12 gives 12 / 5 = 2, so themes 0 and 1 are open.
  // The clamp stops the count at the number of themes.
  const int byLevel = std::clamp(lastLvlIndex / 5, 0, count);
  unlocked_.assign(static_cast<size_t>(count), false);
  for (int i = 0; i < count; ++i) {
    // A theme paid with a video stays open: the key is what the video bought.
    const bool paid = SavedRange::Flag(UnlockKey(i));
    unlocked_[static_cast<size_t>(i)] = videoChoices || i < byLevel || paid;
    Lock(i, !unlocked_[static_cast<size_t>(i)]);
    if (auto* rv = At(RvStatusShower, i)) rv->SetActive(videoChoices);
  }
}

void SnowThemePannel::Lock(int index, bool locked) {
  if (auto* g = At(lockObjects, index)) g->SetActive(locked);
  const engine::Color c = locked ? lockColor : engine::Color::white();
  if (auto* img = At(lockImage1, index)) img->color = c;
  if (auto* img = At(lockImage2, index)) img->color = c;
  if (auto* t = At(tmpLock, index)) t->color = c;
}

void SnowThemePannel::ShowPictures() {
  auto* loader = RollingAssetLoader::Instance.get();
  if (!loader) return;
  for (int i = 0; i < static_cast<int>(spriteRenderers.size()); ++i) {
    auto* img = At(spriteRenderers, i);
    // Only an image without a sprite is filled, so the repeated calls from Update leave pictures
    // already set alone.
    if (img && !img->sprite) img->sprite = loader->SpriteOf(i);
  }
}

// The pictures arrive a few frames after the panel may have opened.
void SnowThemePannel::Update() { ShowPictures(); }

bool SnowThemePannel::IsUnlocked(int index) const {
  return index >= 0 && static_cast<size_t>(index) < unlocked_.size() && unlocked_[static_cast<size_t>(index)];
}

void SnowThemePannel::UnlockRv(int index) {
  if (index < 0 || index >= ThemeCount()) {
    engine::Log::Error("SnowThemePannel: no theme " + std::to_string(index) + " to unlock");
    return;
  }
  if (IsUnlocked(index)) return;
  lastIndex = index;
  std::weak_ptr<bool> alive = alive_;
  MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel::InvokeEvent(kVideo, [this, alive, index] {
    if (!alive.lock()) return;
    // The preference is stored as well as the list entry, because Refresh rebuilds the list at the
    // next opening and would otherwise lock the theme again.
    engine::PlayerPrefs::SetInt(UnlockKey(index), 1);
    if (static_cast<size_t>(index) < unlocked_.size()) unlocked_[static_cast<size_t>(index)] = true;
    Lock(index, false);
  });
}

void SnowThemePannel::SetSnowTheme(int index) {
  if (index < 0 || index >= ThemeCount()) {
    engine::Log::Error("SnowThemePannel: no theme " + std::to_string(index) + " to play");
    return;
  }
  // A locked card sits under its lock; one race per opening.
  if (!IsUnlocked(index) || chosen_) return;
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
  if (auto* loader = RollingAssetLoader::Instance.get()) loader->UpdateAssets(index);
  // The loader and SnowThemeProgress move to the picked theme before any video is requested;
  // SnowTheme and SnowThemeActive are written only when the race starts.
  engine::PlayerPrefs::SetInt("SnowThemeProgress", index);
  if (SaveSystem::SnowRetest() != 4) {
    StartRace(index);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel::InvokeEvent(kVideo, [this, alive, index] {
    if (alive.lock()) StartRace(index);
  });
}

void SnowThemePannel::StartRace(int index) {
  // Checked again here because several taps can each have a video request waiting. The first
  // answer starts the race and later ones stop at this line.
  if (chosen_) return;
  chosen_ = true;
  engine::PlayerPrefs::SetInt("SnowTheme", index);
  engine::PlayerPrefs::SetInt("SnowThemeActive", 1);
  AllDesignEvent::Click("RollingTheme_" + cta[static_cast<size_t>(index)], 1);
  SaveSystem::SetSnowRace(1);
  Kvh::Core::GameManager::LoadNextScene();
}
