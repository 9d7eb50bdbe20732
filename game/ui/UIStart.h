#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"

namespace engine {
class Text;
}  // namespace engine

class SagaMapUI;

// The start screen's start tap: boosts, the "StartButton" interstitial and
// then the race.
class UIStart : public engine::Behaviour {
 public:
  static constexpr const char* kStartPlacement = "StartButton";

  // Nothing in the game raises it; scene data may. The block spawner listens.
  static inline engine::Event<> OnRainbow;
  // The start boost was earned (its rewarded video ended, or the start tap
  // with "StartWith25" set).
  static inline engine::Event<> OnBoost;
  // A mini-game boost of this many blocks.
  static inline engine::Event<int> OnMinigameBoost;

  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> rewardLevelText;
  engine::Ref<SagaMapUI> sagaMap;
  std::string LevelNumber;

  // The start tap (start control or the saga map's current stage). Only the
  // first tap of a scene counts: a second one before the interstitial covers
  // the screen would start the race twice.
  void ActivateCounter();
  // The after-callback of the start interstitial.
  void NormalGameStart();

  bool startRequested() const { return startRequested_; }
  // Races this screen started (at most one).
  int racesStarted() const { return racesStarted_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool startRequested_ = false;
  // Drops an ad's continuation that lands after this screen is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int racesStarted_ = 0;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.UIStart", [] {
    OnRainbow.Clear();
    OnBoost.Clear();
    OnMinigameBoost.Clear();
  }};
};
