/*
 * Start prepares the labels and subscribes to the saga map's tap; ActivateCounter then takes the
 * first tap, raises the boost if one is set and requests the interstitial. NormalGameStart begins
 * the race, called directly or when the ad closes. startRequested_ guards the tap and
 * racesStarted_ guards the race, so the several routes into NormalGameStart start it once.
 */
#include "game/ui/UIStart.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/KvhVib.h"
#include "game/core/LevelLoader.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/monetization/framework/InterstitialRequestEventChannel.h"
#include "game/ui/SagaMapUI.h"

namespace {
constexpr int kBossSceneIndex = 10;
constexpr float kBonusLevelFontSize = 55.f;

bool InBonusScene() { return Kvh::SceneManagement::LevelLoader::GetCurrentScene().name() == "BonusScene"; }

void TapFeedback() {
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
}
}  // namespace

void UIStart::Start() {
  if (sagaMap) sagaMap->OnTapStageEvent.Add(this, &UIStart::ActivateCounter);
  // Levels are saved from 0 and shown from 1: a saved level 0 reads "1".
  LevelNumber = std::to_string(Kvh::Save::SaveSystem::Level() + 1);
  AllDesignEvent::ShowScreenEvent(
      engine::SceneManager::ActiveIndex() == kBossSceneIndex ? "AccelerationUpgrade" : "Bridge10BlockRV", 1);
  if (InBonusScene()) {
    if (levelText) {
      // Auto sizing goes off so that the fixed size below is the one used.
      levelText->enableAutoSizing = false;
      levelText->fontSize = kBonusLevelFontSize;
    }
    if (rewardLevelText) rewardLevelText->gameObject()->SetActive(false);
  } else if (rewardLevelText) {
    // Outside the bonus scene the label shows only while a target level is set.
    rewardLevelText->gameObject()->SetActive(Kvh::Core::GameManager::TargetLevelIndex.has_value());
  }
}

void UIStart::OnDestroy() {
  *alive_ = false;
  if (sagaMap) sagaMap->OnTapStageEvent.Remove(this, &UIStart::ActivateCounter);
}

void UIStart::ActivateCounter() {
  if (startRequested_) return;
  startRequested_ = true;
  TapFeedback();
  // Raised ahead of both routes into NormalGameStart, so listeners hear of the boost before the
  // race starts.
  if (engine::PlayerPrefs::GetInt("StartWith25", 0) == 1) OnBoost();
  const int group = Kvh::Save::SaveSystem::FireAbGroup();
  if (group == 2 || group == 3) NormalGameStart();
  // The shower drops this request in groups 2 and 3, so the race starts once
  // in every group.
  using namespace MorvestaFramework::Monetization::Ads::Interstitials;
  // Without an ad service nothing would ever call back.
  if (!InterstitialRequestEventChannel::OnRequest.HasSubscribers()) {
    // In groups 2 and 3 the race is already running here, and racesStarted_ turns this second call
    // into a no-op.
    NormalGameStart();
    return;
  }
  InterstitialData data;
  data.interstitialName = kStartPlacement;
  std::weak_ptr<bool> alive = alive_;
  // The captured this is touched only after the flag has been checked: OnDestroy sets it to false,
  // and the weak pointer expires once the object is freed.
  data.InterstitialCallbackData.OnInterstitialClose = [this, alive] {
    if (auto a = alive.lock(); a && *a) NormalGameStart();
  };
  InterstitialRequestEventChannel::InvokeEvent(data);
}

void UIStart::NormalGameStart() {
  if (racesStarted_ > 0) return;
  ++racesStarted_;
  // Time runs at normal speed again before the race begins, whatever scale the menu had.
  engine::Time::SetTimeScale(1.f);
  if (auto* ui = ::UIManager::instance.get()) ui->StartToGameCanvas();
  Kvh::Core::GameManager::StartGame();
}
