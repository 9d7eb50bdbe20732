#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class CoinManager;

// A coin counter label: shows the scene's CoinManager total as decimal text
// in the text on its own object.
class UICoinCounter : public engine::Behaviour {
 public:
  void Start() override;
  void OnDestroy() override;

 private:
  void Show(int total);

  engine::Ref<CoinManager> coinManager_;
  engine::EventToken token_;
};
