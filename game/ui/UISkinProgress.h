#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Kvh::Unlockables {
struct UnlockableObjectBase;
}

class UISkinProgressButton;

// The screen after a won level that fills progress toward the next locked
// character: one step per visit; at 100 % it offers the character, else it
// leaves for the next level at once.
class UISkinProgress : public engine::Behaviour {
 public:
  static constexpr const char* kProgressKey = "CurrentSkinProgression";
  static constexpr const char* kIndexKey = "CurrentSkinIndexToProgress";
  static constexpr const char* kLastUnclaimedKey = "LastUnclaimedIndex";
  static constexpr const char* kInterstitial = "SkinProgress";

  int progressPerLevel = 20;
  int skinProgression = 0;
  int skinIndex = -1;
  int lastUnclaimedIndex = 0;
  std::shared_ptr<Kvh::Unlockables::UnlockableObjectBase> skin;

  engine::Ref<engine::Image> silhoutte, realImage, realImage2;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::GameObject> starsObject;
  engine::Ref<UISkinProgressButton> skinProgressButton;
  engine::Ref<engine::Text> rewardText, youWinText, loseRewardText, noThanksText;
  engine::Ref<engine::GameObject> rewardTextsContainer, youWinContainer;
  engine::Ref<engine::GameObject> skinCanvas;
  engine::Ref<engine::Button> noThanks, claim;

  void AssignProgress();
  void ProgressSkin();
  // Grants the full target (the claim's reward).
  void SetNewSkinIndex();
  void OnClick();
  void NextLevelInterior();
  void NextLevel();
  void SkinProgressNoThanks();
  void LoadLevel();

  // The screen stays up offering the full target.
  bool Offering() const { return skinProgression >= 100 && !leaving_ && !claimed_; }
  bool Claimed() const { return claimed_; }
  // Next-scene loads this screen asked for (at most one).
  int loadsRequested() const { return loads_; }

 protected:
  void Awake() override;

 private:
  engine::Routine CountText(int from, int to);
  engine::Routine LoadNewLevel(float seconds);
  engine::Routine ClaimThenLeave();
  bool ChooseTarget();

  bool leaving_ = false;
  bool claimed_ = false;
  int loads_ = 0;
};
