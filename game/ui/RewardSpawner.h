#pragma once
#include <array>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"
#include "engine/core/Template.h"
#include "game/core/RewardAnimationCallEventChannel.h"
#include "game/core/RewardType.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine

namespace Kvh::UI {

// The reward fly: on every request of the reward-animation channel a burst
// of images scatters over the screen and then flies, one image per frame,
// to the target. Callers pay the reward themselves; they get one arrival
// call per image and one done call after the last.
class RewardSpawner : public engine::Behaviour {
 public:
  struct RewardStat {
    RewardType _type = RewardType::Coin;
    std::shared_ptr<engine::Sprite> rewardSprite;
  };

  // Images per request, copied into CoinCount when the spawner is created.
  int coinCount = 10;
  static inline int CoinCount = 0;
  // The reward type of the running fly; None when idle.
  static inline RewardType currentType = RewardType::None;

  float scatterDuration = 0.2f;
  float goingTargetDuration = 0.5f;
  // Scatter range as fractions of the screen: x min, x max, y min, y max.
  std::array<float, 4> minMaxXY{-0.3f, 0.3f, -0.2f, 0.2f};
  // One flying image; a plain image when the screen sets none.
  engine::Template coinImage;
  std::vector<RewardStat> rewardStats;

  // A UI element's anchored position plus half the screen.
  static glm::vec2 SwitchToRectTransform(engine::RectTransform* from);
  // Fills the pool on the first call, then gives its images the type's sprite.
  void SpawnCoins(RewardType type);
  // The pooled images (tests look at them).
  const std::vector<engine::Ref<engine::RectTransform>>& rewards() const { return rewards_; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnDisable() override;

 private:
  using Callback = EventChannels::RewardAnimationCallEventChannel::Callback;
  void OnRequest(RewardType type, engine::Transform* target, Callback onArrive, Callback onDone);
  engine::Routine Fly(RewardType type, engine::Ref<engine::Transform> target, Callback onArrive, Callback onDone);
  engine::Routine Move(engine::Ref<engine::RectTransform> image, float duration, glm::vec2 to, Callback onArrive,
                       bool hideAtEnd);
  glm::vec2 RandomScatterPoint();

  std::vector<engine::Ref<engine::RectTransform>> rewards_;
  bool coinsSpawned_ = false;
  std::minstd_rand scatterRandom_{1u};
  engine::EventToken token_;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.RewardSpawner", [] {
    CoinCount = 0;
    currentType = RewardType::None;
  }};
};

}  // namespace Kvh::UI
