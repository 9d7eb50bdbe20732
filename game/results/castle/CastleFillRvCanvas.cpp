/*
 * Holds one castle offer at a time. CastleFillRvTrigger::OnFillPanel opens the panel, stops the
 * player and stores the castle; NoThanks or a successful video closes the panel, forgets the
 * castle and lets the player walk again.
 */
#include "game/results/castle/CastleFillRvCanvas.h"

#include "engine/core/GameObject.h"
#include "game/core/KvhVib.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/characters/CharacterControllerMovementBase.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "game/results/castle/CastleFillRvTrigger.h"
#include "game/results/castle/EndStageCastleActivator.h"
#include "game/results/castle/PlayerCastleMovement.h"

namespace {

void Feedback() {
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
}

}  // namespace

void CastleFillRvCanvas::Start() {
  CastleFillRvTrigger::OnFillPanel.Add(this, &CastleFillRvCanvas::OnFillCanvas);
  subscribed_ = true;
  FindPlayer();
}

void CastleFillRvCanvas::OnDestroy() {
  if (subscribed_) CastleFillRvTrigger::OnFillPanel.Remove(this, &CastleFillRvCanvas::OnFillCanvas);
  subscribed_ = false;
}

void CastleFillRvCanvas::FindPlayer() {
  if (player) return;
  if (auto* map = engine::FindObjectOfType<PlayerCastleMovement>()) player = map;
}

// Needs both an open panel and a live castle, so a press after the offer has ended requests no
// video.
bool CastleFillRvCanvas::Offering() const { return Panel && Panel->activeSelf() && castle; }

void CastleFillRvCanvas::OnFillCanvas(EndStageCastleActivator* offered) {
  if (Panel) Panel->SetActive(true);
  // Tried again here because the player may not have existed yet when Start looked for it.
  FindPlayer();
  if (player) player->CancelAction();
  castle = offered;
}

void CastleFillRvCanvas::NoThanks() {
  Feedback();
  if (Panel) Panel->SetActive(false);
  // Forgetting the castle also makes a video success that arrives after the refusal do nothing.
  castle = nullptr;
  if (player) player->StartAction();
}

void CastleFillRvCanvas::ClaimRewardButton() {
  if (!Offering()) return;
  Feedback();
  // The callback can run after this canvas is gone, so it holds a checked reference instead of a
  // bare this.
  engine::Ref<CastleFillRvCanvas> self(this);
  MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel::InvokeEvent("OnCastleBlockMultiply", [self] {
    if (self) self->ClaimAfterRV();
  });
}

void CastleFillRvCanvas::ClaimAfterRV() {
  // One fill per offer: the castle is forgotten as it is filled.
  engine::Ref<EndStageCastleActivator> filled = castle;
  castle = nullptr;
  // A second success for the same offer stops here, before it can fill anything or start the
  // player again.
  if (!filled) return;
  filled->FillCastleWithRv();
  if (Panel) Panel->SetActive(false);
  if (player) player->StartAction();
}
