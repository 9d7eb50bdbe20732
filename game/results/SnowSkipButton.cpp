/*
 * Runs the replay button shown after a snow race. Start settles whether a replay costs a video,
 * and LoadSnow turns a tap into a replay either directly or through a video request. Both routes
 * meet in Again, which stores what kind of snow race comes next and then loads the scene.
 */
#include "game/results/SnowSkipButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/KvhVib.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"

using Kvh::Save::SaveSystem;

void SnowSkipButton::Start() {
  rvActive = SaveSystem::SnowRetest() == 4;
  if (!rvActive && rvShower) rvShower->SetActive(false);
  if (local) local->SetEnabled(false);
  if (tmp) tmp->SetText("PLAY AGAIN");
}

void SnowSkipButton::LoadSnow() {
  auto* ui = ::UIManager::instance.get();
  if (!ui || !ui->isSnow || pressed_) return;
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
  if (!rvActive) {
    Again();
    return;
  }
  // The video's answer can arrive after this button is destroyed, so the callback holds a weak
  // pointer to a flag the button owns. Once the button is gone the lock fails and `this` is not
  // touched.
  std::weak_ptr<bool> alive = alive_;
  MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel::InvokeEvent(kVideo, [this, alive] {
    if (alive.lock()) Again();
  });
}

void SnowSkipButton::Again() {
  // A second press or a late video loads nothing twice.
  if (pressed_) return;
  pressed_ = true;
  const int rolling = SaveSystem::SnowRolling();
  if (rolling == 1 || rolling == 3)
    engine::PlayerPrefs::SetInt("SnowThemeActive", 1);
  else
    engine::PlayerPrefs::SetInt("SnowRestart", 1);
  SaveSystem::SetSnowRace(1);
  Kvh::Core::GameManager::LoadNextScene();
}
