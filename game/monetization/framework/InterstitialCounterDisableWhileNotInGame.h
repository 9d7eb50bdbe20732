#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/monetization/framework/InterstitialShower.h"

namespace Kvh::Entity::Ads {

// Lets the shower's mid-level timer run only during a race and on the
// castle map (build index 11). Lives on a kept boot object.
class InterstitialCounterDisableWhileNotInGame : public engine::Behaviour {
 public:
  engine::Ref<MorvestaFramework::Monetization::Ads::Interstitials::InterstitialShower> _interstitialShower;

  static constexpr int kCastleMapIndex = 11;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnPlayable();
  void OnLevelFinish(bool won);
  void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
  void OnSceneUnloaded(engine::Scene scene);
  void Switch(bool on);
};

}  // namespace Kvh::Entity::Ads
