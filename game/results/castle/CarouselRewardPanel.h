#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
namespace Kvh::Unlockables {
struct UnlockableObjectBase;
}
class CarouselContent;
namespace Kvh::Entity::Collectibles::Collectors {
class CharacterCollectibleHandler;
}

// The ten-step reward track of the start screen. A step's reward is stored
// the moment it is claimed, and the step counter moves on in the same
// frame, so a second press, a restart or a kill mid-animation never pays a
// step twice nor loses it; the popup and its slide only show what was paid.
class CarouselRewardPanel : public engine::Behaviour {
 public:
  static constexpr const char* kAllClaimedKey = "AllCarouselRewardClaimed";
  static constexpr const char* kPopupKey = "CarouselPanelPopup";
  static constexpr const char* kAiSkinUnlockKey = "AiSkinUnlock";
  static constexpr const char* kStartWith25Key = "StartWith25";
  static constexpr int kSteps = 10;

  static inline engine::Event<> RewardClaimed;
  static inline engine::Event<> FlyCastle;
  static inline engine::Event<> StartWith25;
  static inline engine::Event<> StartWithNewSkin;
  // 1 from the start of the castle flight until the runner is back.
  static inline int OnCorouselCastle = 0;

  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::GameObject> popupPanel;
  engine::Ref<engine::Animator> popupPanelAnimator;
  engine::Ref<engine::GameObject> confettiObject;
  engine::Ref<engine::ParticleSystem> confettiParticle;
  engine::Ref<engine::GameObject> startCanvas;
  engine::Ref<engine::GameObject> crossPromo;
  bool crossPromoDefaultState = false;
  std::vector<engine::Ref<CarouselContent>> Contents;
  engine::Ref<engine::RectTransform> emptyContent;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::GameObject> cashRow;
  engine::Ref<engine::Text> scct;
  engine::Ref<engine::Transform> coinTarget;
  engine::Ref<engine::Animator> cashTextAnim;
  engine::Ref<Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler> collectibleHandler;
  // The id being claimed.
  int activeIndex = -1;
  engine::Ref<engine::Image> popupColor;
  engine::Ref<engine::GameObject> popupCharacter;
  engine::Ref<engine::Image> popupCharacterImage;
  engine::Ref<engine::GameObject> popupCharacter2;
  engine::Ref<engine::Image> popupCharacter2Image;
  engine::Ref<engine::GameObject> popupGold;
  engine::Ref<engine::GameObject> special250;
  engine::Ref<engine::GameObject> specialOp;
  engine::Ref<engine::GameObject> special25;
  engine::Ref<engine::Text> colorRewardText;
  std::shared_ptr<Kvh::Unlockables::UnlockableObjectBase> unlockableColorReward;
  std::shared_ptr<Kvh::Unlockables::UnlockableObjectBase> unlockableSkinReward;
  engine::Ref<engine::GameObject> carouselButton;
  std::vector<engine::Ref<engine::Image>> Characters1;
  std::vector<engine::Ref<engine::Image>> Characters2;
  std::vector<engine::Ref<engine::Image>> collectibleCastle;
  std::vector<engine::Ref<engine::Image>> updateColor;
  bool allRewardClaimed = false;

  void PanelOpenButton();
  void PanelCloseButton();
  // The popup's continue button (old interface).
  void PopupContinue();
  // A step was claimed.
  void OpenPopUp(int id);
  // The runner is back from the castle.
  void CarouselCastleDone();

  // The coin amount of step id (0 when the step pays no coins).
  static int CoinAmount(int id);
  // The old interface: "NewUi_AB" 0 or 5.
  static bool OldUi();
  // Paid rewards wait for their popup's continue; true while one waits.
  bool PopupWaiting() const { return popupWaiting_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Pay(int id);
  void Continue();
  engine::Routine SlideOut(int slot);
  void AfterClaim();
  engine::Routine FlyToCastleSequence();
  void RefreshPreviews();
  void ShowBalance();

  bool subscribed_ = false;
  bool popupWaiting_ = false;
  bool sliding_ = false;
  bool crossPromoWasShown_ = false;
  int displayedCash_ = 0;
  static inline const engine::RunReset reset_{"game.CarouselRewardPanel", [] {
    RewardClaimed.Clear();
    FlyCastle.Clear();
    StartWith25.Clear();
    StartWithNewSkin.Clear();
    OnCorouselCastle = 0;
  }};
};
