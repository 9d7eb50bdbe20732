#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"
#include "game/results/Reward.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine
class TicketAwareControl;

// The chest room after a won level with three keys: each key opens one
// chest of the grid; each chest gives coins, and the chest counted
// "ChestCollectibleClaimIndex" by opening order gives the next locked
// character. A video or a ticket buys another set of keys.
//
// Everything a chest gives is stored the moment it opens, and the keys
// left are stored with it, so leaving early or a killed process loses
// nothing won and pays nothing twice; the keys-finished step only flies the
// coins and reports them.
class ChestManager : public engine::Behaviour {
 public:
  static constexpr const char* kKeyCountKey = "KeyCount";
  static constexpr const char* kClaimIndexKey = "ChestCollectibleClaimIndex";
  static constexpr int kDefaultClaimIndex = 3;
  static constexpr float kPayoutDelaySeconds = 2.f;

  int maxKeyCount = 3;
  int maxChestCount = 9;
  std::vector<int> coinAmounts;
  int currentKeyCount = 0;
  int currentChestCount = 0;
  int collectibleQueueIndex = kDefaultClaimIndex;
  std::shared_ptr<Kvh::Unlockables::UnlockableObjectBase> collectibleObject;
  bool collectibleGiven = false;
  // Opened since the last keys-finished step.
  std::vector<Reward> rewards;

  engine::Ref<engine::GameObject> adButton;
  engine::Ref<engine::GameObject> noThanksHolder;
  engine::Ref<engine::GameObject> continueButton;
  engine::Ref<engine::Text> cashText;
  engine::Ref<engine::Transform> coinTarget;

  static inline engine::Event<int> OnKeyAmountChanged;
  static inline engine::Event<> OnChestOpened;
  static inline engine::Event<> OnKeysFinished;
  static inline engine::Event<> OnTicketClick;

  // One chest opened: a key and a chest spent, the reward built and stored.
  Reward ChestOpened();
  // The extra-keys control: a ticket, else the "Extra_Keys" video.
  void ShowExtraKeyAdd();
  void AddExtraKeys();
  // The continue and no-thanks controls: on to the next level.
  void NextState();
  bool Leaving() const { return leaving_; }
  // Coins stored by the room in this visit.
  int paidCoins() const { return paidCoins_; }

  // The coins of a chest with base coins at zero-based level L.
  static float CoinAmount(int base, int level);

  ChestManager();
  ~ChestManager() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void KeysFinished();
  void Leave();
  engine::Routine FlyCoins(int total);

  std::unique_ptr<TicketAwareControl> extraKeys_;
  bool leaving_ = false;
  bool left_ = false;
  int paidCoins_ = 0;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.ChestManager", [] {
    OnKeyAmountChanged.Clear();
    OnChestOpened.Clear();
    OnKeysFinished.Clear();
    OnTicketClick.Clear();
  }};
};
