/*
 * Offers a rolling theme picked from the saved level and, once claimed, starts a snow race in it.
 * Start fixes the index that the text, the picture, the stored preferences and the claim all use.
 * A press goes through ButtonClick to AfterRv, which stores the race flags before it loads the
 * next scene.
 */
#include "game/results/EndSnowPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/KvhVib.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/localization/RollingAssetLoader.h"
#include "game/monetization/analytics/AllDesignEvent.h"

using Kvh::Save::SaveSystem;

int EndSnowPanel::ThemeAt(int level, int themeCount) {
  if (themeCount <= 0) return -1;
  // Below level 5 the step is -1: it wraps to the last theme, never below 0.
  const int step = level / 5 - 1;
  // With 3 themes, level 5 gives step 0 and theme 0, while level 20 gives step 3 and wraps to
  // theme 0. Level 3 gives step -1, and adding the count before the second remainder turns that
  // into theme 2.
  return ((step % themeCount) + themeCount) % themeCount;
}

void EndSnowPanel::Start() {
  index = ThemeAt(SaveSystem::Level(), static_cast<int>(messages.size()));
  if (index < 0) {
    engine::Log::Error("EndSnowPanel: no theme messages; nothing to offer");
    if (spriteRenderer) spriteRenderer->gameObject()->SetActive(false);
    if (tmp) tmp->gameObject()->SetActive(false);
    return;
  }
  engine::PlayerPrefs::SetInt("SnowThemeProgress", index);
  if (tmp) tmp->SetText(messages[static_cast<size_t>(index)]);
  // Tries the picture at once; later frames retry until the loader has a sprite.
  Update();
  UpdateValues();
}

// The picture may still be loading when the panel opens.
void EndSnowPanel::Update() {
  if (!spriteRenderer || spriteRenderer->sprite) return;
  if (auto* loader = RollingAssetLoader::Instance.get()) spriteRenderer->sprite = loader->SpriteOf(index);
}

void EndSnowPanel::UpdateValues() {
  if (auto* loader = RollingAssetLoader::Instance.get()) loader->UpdateAssets(index);
  engine::PlayerPrefs::SetInt("SnowTheme", index);
}

void EndSnowPanel::ButtonClick() {
  if (claimed_ || index < 0 || messages.empty()) return;
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
  AfterRv();
}

void EndSnowPanel::AfterRv() {
  // One race per claim, whatever the presses.
  if (claimed_ || index < 0 || static_cast<size_t>(index) >= messages.size()) return;
  // Set before the scene load, so a further press returns early.
  claimed_ = true;
  AllDesignEvent::Click("ClaimRolling_" + messages[static_cast<size_t>(index)], 1);
  engine::PlayerPrefs::SetInt("SnowThemeActive", 1);
  SaveSystem::SetSnowRace(1);
  Kvh::Core::GameManager::LoadNextScene();
}
