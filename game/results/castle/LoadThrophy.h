#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

struct EndStageThrophyBaseSO;

// A trophy spot of the castle map: shows the pieces of trophy `throphyIndex`.
class LoadThrophy : public engine::Behaviour {
 public:
  int throphyIndex = 0;
  std::shared_ptr<EndStageThrophyBaseSO> throphySO;

 protected:
  void Start() override;
};
