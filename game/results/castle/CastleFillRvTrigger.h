#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"

namespace engine {
class Collider;
}
class EndStageCastleActivator;

// On a castle in the castle map: a runner walking in is offered to fill the
// castle to the end for a video, when its block skin is owned and the
// castle is unfinished. Outside the map it never offers anything.
class CastleFillRvTrigger : public engine::Behaviour {
 public:
  static inline engine::Event<EndStageCastleActivator*> OnFillPanel;

  engine::Ref<EndStageCastleActivator> castle;
  bool castledone = false;
  bool inMap = false;

 protected:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool Complete() const;
  static inline const engine::RunReset reset_{"game.CastleFillRvTrigger", [] { OnFillPanel.Clear(); }};
};
