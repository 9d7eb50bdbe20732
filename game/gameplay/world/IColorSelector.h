#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "game/gameplay/world/AtlasHolderSO.h"

namespace engine {
class Material;
}

namespace Kvh::DataHolders {

// A runner's colour as its parts see it: the current colour record and an
// event each time the runner takes a new one.
class IColorSelector {
 public:
  virtual ~IColorSelector() = default;
  virtual engine::Event<std::shared_ptr<AtlasHolderSO>>& OnColorSet() = 0;
  // The record's colour; clear (0, 0, 0, 0) before the first record.
  virtual engine::Color Color() const = 0;
  virtual std::shared_ptr<AtlasHolderSO> skinSo() const = 0;
  virtual std::shared_ptr<engine::Material> GetMaterial() const = 0;
};

}  // namespace Kvh::DataHolders
