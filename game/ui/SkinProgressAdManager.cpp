/*
 * Runs the two paid actions of the skin progress screen through one ticket control each. Awake
 * builds both controls, and Plus20Ad and ClaimAd press them only while UISkinProgress still allows
 * the action. A ticket runs the control's reward directly, while a video ends in one of the Finish
 * methods, which give the same reward and also send the click.
 */
#include "game/ui/SkinProgressAdManager.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "game/ui/TicketAwareControl.h"
#include "game/ui/UISkinProgress.h"

namespace {
using MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel;
}

SkinProgressAdManager::SkinProgressAdManager() = default;
SkinProgressAdManager::~SkinProgressAdManager() = default;

void SkinProgressAdManager::Awake() {
  if (!skinProgress) skinProgress = GetComponent<UISkinProgress>();
  engine::Ref<SkinProgressAdManager> self(this);
  // The ticket pays the reward alone; the video's success also sends the click.
  plus20_ = std::make_unique<TicketAwareControl>(
      OnTicketClick, kPlus20Placement,
      [self] {
        if (self && self->skinProgress) self->skinProgress->ProgressSkin();
      },
      TicketFeedback::ClickSound);
  // The reward passed in is deliberately left unused: the Finish method pays it instead, so
  // running both would advance the skin twice.
  plus20_->requestVideo = [self](std::function<void()>) {
    RewardedRequestEventChannel::InvokeEvent(kPlus20Placement, [self] {
      // The video can end after this object is gone, so the callback checks the Ref before it
      // touches anything.
      if (self) self->OnSkinProgressionEventFinish();
    });
  };
  claim_ = std::make_unique<TicketAwareControl>(
      OnTicketClick, kClaimPlacement,
      [self] {
        if (self && self->skinProgress) self->skinProgress->SetNewSkinIndex();
      },
      TicketFeedback::ClickSound);
  claim_->requestVideo = [self](std::function<void()>) {
    RewardedRequestEventChannel::InvokeEvent(kClaimPlacement, [self] {
      if (self) self->OnUnlockGiftEventFinish();
    });
  };
}

void SkinProgressAdManager::Plus20Ad() {
  if (plus20_ && skinProgress && !skinProgress->Claimed()) plus20_->Press();
}

void SkinProgressAdManager::ClaimAd() {
  // A claim already granted is not paid for again.
  if (claim_ && skinProgress && skinProgress->Offering()) claim_->Press();
}

void SkinProgressAdManager::OnSkinProgressionEventFinish() {
  AllDesignEvent::Click("SkinProgression", 1);
  if (skinProgress) skinProgress->ProgressSkin();
}

void SkinProgressAdManager::OnUnlockGiftEventFinish() {
  // The offer is checked again because the video ends some time after the press; if the gift was
  // granted meanwhile, neither a second claim nor a click follows.
  if (!skinProgress || !skinProgress->Offering()) return;
  skinProgress->SetNewSkinIndex();
  AllDesignEvent::Click("SkinProgression", 1);
}

void SkinProgressAdManager::Unsub() {
  if (plus20_) plus20_->Unsub();
  if (claim_) claim_->Unsub();
}

void SkinProgressAdManager::OnDestroy() { Unsub(); }
