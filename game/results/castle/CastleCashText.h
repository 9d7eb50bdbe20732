#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The coin balance shown in the castle scenes.
class CastleCashText : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> castleCash;

  void UpdateText();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool subscribed_ = false;
};
