#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/monetization/framework/IInterstitialBlocker.h"

namespace Kvh::Entity::Ads {

// No interstitial during the whole first level, nor during the second until
// its race starts. Sits on a kept object and reacts to every scene load until
// it lets go and destroys its own object.
class FirstLevelInterstitialBlocker : public engine::Behaviour,
                                      public MorvestaFramework::Monetization::Ads::Interstitials::IInterstitialBlocker {
 public:
  bool isBlocked = false;
  bool gameStarted = false;  // set by content; no code writes it

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnGameStart();
  void CheckNeedsBlock(engine::Scene scene, engine::LoadSceneMode mode);
  void SetRegistered(bool on);
  bool registered_ = false;
};

}  // namespace Kvh::Entity::Ads
