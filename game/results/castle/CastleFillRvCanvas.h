#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace Kvh::Actions::Movement {
class CharacterControllerMovementBase;
}
class EndStageCastleActivator;

// The castle map's offer to fill a castle to the end for the
// "OnCastleBlockMultiply" video; the player stands still while it shows.
class CastleFillRvCanvas : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Panel;
  engine::Ref<EndStageCastleActivator> castle;
  engine::Ref<Kvh::Actions::Movement::CharacterControllerMovementBase> player;

  void OnFillCanvas(EndStageCastleActivator* offered);
  void NoThanks();
  void ClaimRewardButton();
  // The video's success.
  void ClaimAfterRV();

  bool Offering() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void FindPlayer();
  bool subscribed_ = false;
};
