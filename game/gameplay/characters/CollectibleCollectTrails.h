#pragma once
#include "engine/core/Ref.h"
#include "game/core/IColorChanger.h"
#include "game/gameplay/characters/EffectBase.h"

namespace engine {
class TrailRenderer;
}

namespace Kvh::Entity::Effects {

// The streak a block leaves as it flies into a stack; shows for 0.6 s.
class CollectibleCollectTrails : public EffectBase, public Utility::IColorChanger {
 public:
  CollectibleCollectTrails() : EffectBase({true, 0.6f}) {}
  engine::Ref<engine::TrailRenderer> trail;

  void Play() override;
  void Stop() override;
  // The block's colour fading to white over the trail's last part.
  void ChangeColor(engine::Color color) override;

 protected:
  void Awake() override;
};

}  // namespace Kvh::Entity::Effects
