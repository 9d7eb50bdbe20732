#pragma once
#include <memory>

#include "game/gameplay/world/AtlasHolderSO.h"

namespace Kvh::DataHolders {

// A runner part that follows its runner's colour record: it subscribes this
// handler to its colour selector's OnColorSet.
class IColorReceiver {
 public:
  virtual ~IColorReceiver() = default;
  virtual void ColorSelectorOnOnColorSet(std::shared_ptr<AtlasHolderSO> atlas) = 0;
};

}  // namespace Kvh::DataHolders
