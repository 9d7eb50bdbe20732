/*
 * Keeps a button's badge in step with video availability and consumable credit. Awake draws the
 * first state and subscribes to both sources; each change goes through UpdateSprite, which chooses
 * a sprite, and Show, which displays it and starts or stops the spin. shown_ remembers the choice
 * so that OnEnable can resume the spin.
 */
#include "game/monetization/framework/RewardedStatusShower.h"

#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/monetization/framework/ConsumableMetaChangedEventChannel.h"
#include "game/monetization/framework/ConsumableMetaSave.h"
#include "platform/Platform.h"

namespace MorvestaFramework::Monetization::Ads::Rewarded {

using Common::ConsumableMeta::ConsumableMetaChangedEventChannel;
using Common::ConsumableMeta::ConsumableMetaSave;

void RewardedStatusShower::Awake() {
  UpdateSprite(platform::Ads().IsRewardedVideoAvailable());
  availabilityToken_ = platform::Ads().OnRewardedVideoAvailabilityChanged.Add(this, [this](bool a) { UpdateSprite(a); });
  amountToken_ = ConsumableMetaChangedEventChannel::OnConsumableMetaCountChanged.Add(
      this, [this](int n) { UpdateSpriteForAmount(n); });
  // Show and Visual take the renderer first, so with both set the image would never be updated.
  if (_spriteRenderer && uIImage) {
    auto* parent = transform()->parent();
    throw std::runtime_error((parent ? parent->gameObject()->name() : std::string()) + "/" + gameObject()->name() +
                             " uses both Image and Sprite at the same time. If you do that the reward shower wont "
                             "work correctly.");
  }
}

void RewardedStatusShower::OnDestroy() {
  platform::Ads().OnRewardedVideoAvailabilityChanged.Remove(availabilityToken_);
  ConsumableMetaChangedEventChannel::OnConsumableMetaCountChanged.Remove(amountToken_);
}

void RewardedStatusShower::UpdateSprite(bool available) {
  // Usable credit wins over availability, so the button can show the credit sprite even with no
  // video loaded. Without a credit sprite the choice falls through to the video state.
  if (consumableMeta && ConsumableMetaSave::InUsage() && ConsumableMetaSave::IsUsable(amount)) {
    Show(consumableMeta);
    return;
  }
  Show(available ? loaded : loading);
}

// The reported count is not used: UpdateSprite asks the save again, against this button's own
// amount.
void RewardedStatusShower::UpdateSpriteForAmount(int) { UpdateSprite(platform::Ads().IsRewardedVideoAvailable()); }

engine::Transform* RewardedStatusShower::Visual() const {
  if (auto* r = _spriteRenderer.get()) return r->transform();
  if (auto* i = uIImage.get()) return i->transform();
  return nullptr;
}

void RewardedStatusShower::Show(const std::shared_ptr<engine::Sprite>& sprite) {
  shown_ = sprite;
  if (auto* r = _spriteRenderer.get()) {
    r->sprite = sprite;
  } else if (auto* i = uIImage.get()) {
    i->sprite = sprite;
  } else {
    // A badge without a visual shows nothing, but the button still works.
    engine::Log::Warning(gameObject()->name() + ": RewardedStatusShower has neither a sprite renderer nor an image");
    return;
  }
  // The null test keeps an unset loading sprite from matching a null argument and spinning an
  // empty badge.
  if (sprite && sprite == loading) {
    // The old spin is stopped first, so repeated loading reports do not stack routines that write
    // the same rotation.
    StopAllRoutines();
    StartRoutine(Spin());
    return;
  }
  StopAllRoutines();
  // Back to no rotation, since the spin may have stopped at any angle.
  if (auto* v = Visual()) v->SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
}

void RewardedStatusShower::OnEnable() {
  if (shown_ && shown_ == loading && Visual()) StartRoutine(Spin());
}

// Runs until it is stopped from outside. The visual is looked up again each frame, so one that has
// gone is skipped.
engine::Routine RewardedStatusShower::Spin() {
  float p = 0;
  while (true) {
    if (auto* v = Visual()) v->SetLocalRotation(glm::angleAxis(glm::radians(p * 360.f), glm::vec3(0.f, 0.f, 1.f)));
    // p counts turns. At speed 1, a 0.25 s frame takes p from 0.9 to 1.15, which wraps to 0.15, or
    // 54 degrees.
    p += engine::Time::deltaTime() * loadingRotateSpeed;
    while (p > 1.f) p -= 1.f;
    co_await engine::NextFrame();
  }
}

}  // namespace MorvestaFramework::Monetization::Ads::Rewarded
