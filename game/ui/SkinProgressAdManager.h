#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"

class TicketAwareControl;
class UISkinProgress;

// The skin progress screen's paid actions: one more step ("Skin_Progression")
// and the claim of the full target ("Unlock_Gift"), each a video or a ticket.
class SkinProgressAdManager : public engine::Behaviour {
 public:
  static constexpr const char* kPlus20Placement = "Skin_Progression";
  static constexpr const char* kClaimPlacement = "Unlock_Gift";

  static inline engine::Event<> OnTicketClick;

  engine::Ref<UISkinProgress> skinProgress;

  void Plus20Ad();
  void ClaimAd();
  void OnSkinProgressionEventFinish();
  void OnUnlockGiftEventFinish();
  void Unsub();

  SkinProgressAdManager();
  ~SkinProgressAdManager() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<TicketAwareControl> plus20_;
  std::unique_ptr<TicketAwareControl> claim_;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.SkinProgressAdManager", [] { OnTicketClick.Clear(); }};
};
