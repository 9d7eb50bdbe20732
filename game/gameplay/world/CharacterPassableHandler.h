#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/world/ICharacterPassableHandler.h"

struct AtlasHolderSO;
namespace Kvh::Entity::Collectibles {
class ICollectible;
}
namespace Kvh::Entity::Environment {
class ICollectiblePositionHolder;
}

namespace Kvh::Entity::Passables {

// A runner's stage tracking. So far only the stage index and the class-wide
// stage-change event the block spawner listens to; stage passing comes with
// the passables work.
class CharacterPassableHandler : public engine::Behaviour, public ICharacterPassableHandler {
 public:
  // The runner's colour record, the area reached, whether that area is set,
  // the carried blocks and the runner's new stage index.
  static inline engine::Event<std::shared_ptr<AtlasHolderSO>, Environment::ICollectiblePositionHolder*, bool,
                              const std::vector<engine::Ref<Collectibles::ICollectible>>&, int>
      OnCharacterStageChange;

  int stageIndex = 0;
  int StageIndex() const override { return stageIndex; }
};

}  // namespace Kvh::Entity::Passables
