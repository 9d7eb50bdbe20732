#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace Kvh::Unlockables {
struct UnlockableObjectBase;
}

// Offers the reward of a completed castle: the next block skin of the
// unlocked worlds and, on every fourth castle, the next character. A claim
// stores the selection before any animation plays, so a second press or a
// scene left mid-animation neither pays twice nor loses the reward.
class CastleRewardCanvas : public engine::Behaviour {
 public:
  static constexpr const char* kStartedKey = "CastleCollectibleRewardIsStarted";
  static constexpr const char* kNotTakenKey = "CastleCollectibleClaimIsNotTaken";
  static constexpr const char* kAllGivenKey = "AllCastleRewardGiven";
  static constexpr const char* kStartWithRewardKey = "StartWithCastleReward";
  static constexpr int kAllCastles = 60;

  // The claim spawner flies the reward blocks.
  static inline engine::Event<> SpawnCollectibles;
  // The character skin spawner swaps the skin.
  static inline engine::Event<> SkinClaimed;
  // The castle waits for it during the carousel flight.
  static inline engine::Event<> OnRewardClaimDone;

  engine::Ref<engine::GameObject> RewardPanel;
  engine::Ref<engine::GameObject> RewardThemePanel;
  engine::Ref<engine::Text> worldName;
  engine::Ref<engine::GameObject> claimRewardText;
  engine::Ref<engine::GameObject> switchRewardText;
  std::shared_ptr<Kvh::Unlockables::UnlockableObjectBase> collectibleObject;
  std::shared_ptr<Kvh::Unlockables::UnlockableObjectBase> skinObject;
  engine::Ref<engine::Image> rewardCollectibleIcon;
  engine::Ref<engine::Image> rewardThemeCollectibleIcon;
  engine::Ref<engine::Image> rewardCharacterIcon;
  engine::Ref<engine::Image> rewardCharacterIcon1;
  engine::Ref<engine::Image> skinClaim;
  engine::Ref<engine::Image> skinClaim2;
  engine::Ref<engine::GameObject> plusImage;
  engine::Ref<engine::GameObject> rvStatusShower;
  engine::Ref<engine::GameObject> rvStatusShowerThemeCanvas;
  engine::Ref<engine::GameObject> startCanvas;
  std::vector<engine::Ref<engine::GameObject>> NoThanksButtons;
  engine::Ref<engine::GameObject> chestCanvas;
  // The offer belongs to a level end.
  bool onLvlEnd = false;
  // The castle map scene.
  bool inMap = false;

  // A castle finished its fill run; `due` tells a reward is owed now.
  void CastleDone(bool due);
  // The claim button (no video; the flag is kept for the button's binding).
  void ClaimRewardButton(bool rv);
  void NoThanks();

  // The offer on screen and not yet answered.
  bool Offering() const { return offering_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void FirstStart();
  void Offer();
  engine::Routine ShowNoThanks();
  engine::Routine SkinClaimRoutine();
  engine::Routine RewardCollectibles();
  void LevelEnd();
  void StopListening();

  bool listening_ = false;
  bool offering_ = false;
  bool levelEnded_ = false;
  static inline const engine::RunReset reset_{"game.CastleRewardCanvas", [] {
    SpawnCollectibles.Clear();
    SkinClaimed.Clear();
    OnRewardClaimDone.Clear();
  }};
};
