/*
 * Sorts players by rewarded videos per window of accumulated frame time: RvWatched raises a saved
 * counter, and at the window's end UpdateGroup turns it into a saved group, reports the label and
 * clears counter and timer. Nothing is counted before the publisher's ready signal. The timer is
 * stored on quit and restored at ready, so a window can span sessions. With the test off,
 * SceneChanged sets the longest wait by level instead.
 */
#include "game/monetization/framework/InterStitialAbChanger.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/core/SaveSystem.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/monetization/analytics/GAEventHandler.h"
#include "game/monetization/framework/RemoteConfigDefaults.h"
#include "game/monetization/framework/RemoteConfigManager.h"
#include "platform/Platform.h"

using Kvh::Save::SaveSystem;
using MorvestaFramework::Monetization::Ads::Interstitials::InterstitialConfig;
using ZuvidavEzuvediridazEded::Vantorel::RemoteConfigDefaults;
using ZuvidavEzuvediridazEded::Vantorel::RemoteConfigManager;

bool InterStitialAbChanger::IsTestOn() {
  // The stored switch is read first, so a 1 there turns the test on whatever the remote segment
  // says.
  if (engine::PlayerPrefs::GetInt(kFireActiveKey, 0) == 1) return true;
  // Without a manager the remote segment cannot switch the test on.
  auto* remote = RemoteConfigManager::Instance();
  return remote && remote->GetString(RemoteConfigDefaults::kSegmentationAb) == "1";
}

const char* InterStitialAbChanger::GroupLabel(int group) {
  switch (group) {
    case 1: return "PreMedium";
    case 2: return "Medium";
    case 3: return "High";
    default: return "Low";
  }
}

void InterStitialAbChanger::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  platform::Publisher().AddReadyListener([this] { OnSdkReady(); }, this);
}

void InterStitialAbChanger::OnSdkReady() {
  _config = engine::Resources::Load<InterstitialConfig>(InterstitialConfig::kPath);
  platform::Ads().OnRewardedVideoOpened.Add(this, &InterStitialAbChanger::RvWatched);
  timer = engine::PlayerPrefs::GetFloat(kTimerKey, 0);
  // A damaged stored timer would stop the windows for good: start a new one.
  if (!std::isfinite(timer) || timer < 0) timer = 0;
  // Set last, so Update starts counting on the restored timer, and OnDestroy knows that the
  // subscription was made.
  ready_ = true;
}

void InterStitialAbChanger::RvWatched() {
  if (IsTestOn() && SaveSystem::Level() > kFromLevelAbove)
    SaveSystem::SetFireAbRwCounter(SaveSystem::FireAbRwCounter() + 1);
}

void InterStitialAbChanger::Update() {
  if (!ready_) return;
  timer += engine::Time::deltaTime();
  // The timer also runs at lower levels, so a player who reaches level 15 with over 200 seconds
  // gathered closes a window on the next frame.
  if (timer > kWindowSeconds && SaveSystem::Level() > kFromLevelAbove) UpdateGroup();
}

void InterStitialAbChanger::UpdateGroup() {
  if (!IsTestOn()) {
    // A new window rather than a new check, with its remote query, every frame.
    timer = 0;
    return;
  }
  const int count = SaveSystem::FireAbRwCounter();
  int group = SaveSystem::FireAbGroup();
  const char* label = "Low";
  if (count >= 0) {
    // Counts 0, 1 and 2 are their own group and anything higher is capped: 5 videos give group 3,
    // "High".
    group = count > 2 ? 3 : count;
    label = GroupLabel(group);
  }
  SaveSystem::SetFireAbGroup(group);
  SaveSystem::SetFireAbRwCounter(0);
  GAEventHandler::FireRvAb(label);
  AllDesignEvent::FireRvAb(label);
  timer = 0;
}

void InterStitialAbChanger::SetConfig() {
  if (!_config) return;
  const int level = SaveSystem::Level();
  // Tested from the highest level down, so level 12 gets 50 seconds. Level 0 matches no branch and
  // keeps the value already in the shared config.
  if (level >= 20)
    _config->AndroidMaxTimeWithoutInterstitial = 30;
  else if (level >= 10)
    _config->AndroidMaxTimeWithoutInterstitial = 50;
  else if (level >= 1)
    _config->AndroidMaxTimeWithoutInterstitial = 70;
}

void InterStitialAbChanger::SceneChanged(engine::Scene, engine::Scene) {
  if (!IsTestOn()) SetConfig();
}

void InterStitialAbChanger::OnApplicationQuit() { engine::PlayerPrefs::SetFloat(kTimerKey, timer); }

void InterStitialAbChanger::OnDestroy() {
  if (ready_) platform::Ads().OnRewardedVideoOpened.Remove(this, &InterStitialAbChanger::RvWatched);
}
