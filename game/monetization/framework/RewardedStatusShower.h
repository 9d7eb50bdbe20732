#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace MorvestaFramework::Monetization::Ads::Rewarded {

// The availability badge of a rewarded button: `loaded` while a video is
// available, a spinning `loading` while not, `consumableMeta` while credit
// can pay. Exactly one of the sprite renderer and the image is used.
class RewardedStatusShower : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  engine::Ref<engine::Image> uIImage;
  std::shared_ptr<engine::Sprite> loading;
  std::shared_ptr<engine::Sprite> loaded;
  std::shared_ptr<engine::Sprite> consumableMeta;
  float loadingRotateSpeed = 1.f;  // turns per second
  int amount = 1;                  // the consumable amount the button needs

  void UpdateSprite(bool available);
  void UpdateSpriteForAmount(int currentAmount);
  // The sprite on show; nullptr before the first update.
  const std::shared_ptr<engine::Sprite>& shown() const { return shown_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Show(const std::shared_ptr<engine::Sprite>& sprite);
  engine::Transform* Visual() const;
  engine::Routine Spin();

  std::shared_ptr<engine::Sprite> shown_;
  engine::EventToken availabilityToken_;
  engine::EventToken amountToken_;
};

}  // namespace MorvestaFramework::Monetization::Ads::Rewarded
