#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/monetization/framework/InterstitialConfig.h"
#include "game/monetization/framework/InterstitialShower.h"

// The fire-RV test: past level 15 it counts the rewarded videos opened in
// each 200-second window of game time and puts the player in group 0 to 3
// (SaveSystem::FireAbGroup), which shows fewer interstitials to players who
// watch many videos. Lives on a kept boot object.
class InterStitialAbChanger : public engine::Behaviour {
 public:
  static constexpr const char* kFireActiveKey = "FireActive";
  static constexpr const char* kTimerKey = "FireRvAbTimer";
  static constexpr float kWindowSeconds = 200;
  // Counting and grouping start above this saved level.
  static constexpr int kFromLevelAbove = 14;

  std::shared_ptr<MorvestaFramework::Monetization::Ads::Interstitials::InterstitialConfig> _config;
  engine::Ref<MorvestaFramework::Monetization::Ads::Interstitials::InterstitialShower> interstitialShower;
  float timer = 0;

  // On when the developer screen switched it on or the remote segment is "1".
  static bool IsTestOn();
  // The label sent for a group: "Low", "PreMedium", "Medium", "High".
  static const char* GroupLabel(int group);

  void RvWatched();
  void UpdateGroup();
  // The longest stretch without an interstitial, by the saved level.
  void SetConfig();
  void SceneChanged(engine::Scene oldScene, engine::Scene newScene);

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void OnSdkReady();
  bool ready_ = false;
};
