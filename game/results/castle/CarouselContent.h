#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One step of the carousel track. Only the current step can be claimed,
// and only once: the claim is refused from the first press (or the video
// request) until the track has moved on.
class CarouselContent : public engine::Behaviour {
 public:
  // A step was claimed: the panel pays it.
  static inline engine::Event<int> OnCarouselClaim;
  // A claim is under way (from the press to the end of its animation).
  static inline bool claimPending = false;
  static inline const engine::RunReset reset_{"game.CarouselContent", [] {
    OnCarouselClaim.Clear();
    claimPending = false;
  }};

  int contentId = 0;
  int carouselLvl = 0;
  // The claim needs the "RollingOffer" video.
  bool isRv = false;
  bool colorReward = false;
  bool skinReward = false;
  bool coinReward = false;
  bool specialReward = false;
  std::vector<engine::Ref<engine::Image>> panelImages;
  engine::Color panelSelectColor = engine::Color::white();
  engine::Color ContentpanelSelectColor = engine::Color::white();
  engine::Color panelDefaultColor = engine::Color::white();
  engine::Ref<engine::GameObject> contentBlocker;
  engine::Ref<engine::GameObject> lockContent;
  engine::Ref<engine::GameObject> lockImage;
  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::GameObject> rvStatusShower;
  engine::Ref<engine::Text> rewardId;
  engine::Ref<engine::GameObject> coinRewardIcon;
  engine::Ref<engine::GameObject> skinRewardIcon;
  engine::Ref<engine::GameObject> specialRewardIcon;
  engine::Ref<engine::GameObject> glowEffect;
  // The 10000-coin stand-in when the skin or colour is not available.
  engine::Ref<CarouselContent> GoldReward;
  bool isNewUi = false;

  void ClaimButtonClick();

  // The step this content stands for (a stand-in's id less 10).
  int Step() const { return contentId >= 10 ? contentId - 10 : contentId; }
  // Its reward text ("1500", "+250", …; empty for items).
  static const char* RewardText(int id);
  // The item this step gives exists (coin and special steps always).
  bool Available() const;
  // The current step, shown and open to a claim.
  bool Claimable() const;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Claim();
  void CheckAvailability();
  void Refresh();
  engine::Routine RefreshLater();
  bool started_ = false;
};
